#pragma once
// The columns of a list of several columns span its box, and its last column reads whole: the
// columns before it keep the widths the window gives them, the last takes the rest of the list's
// width, and what the last lacks for its heading and its cells is taken from the widest column
// before it, whose longer texts are then cut short ("...", the whole text as the cell's tip).

#include <QList>
#include <QString>

class QFontMetrics;
class QTreeWidget;
class QWidget;

namespace listcolumns {

// The width a cell needs to show its text whole in the view, the style's margins included.
int CellNeed(const QWidget* view, const QFontMetrics& metrics, const QString& text);

// Lays the tree's columns out: widths gives every column before the last its width.
void Fit(QTreeWidget& tree, const QList<int>& widths);

// The width the tree's last column needs for its heading and its cells.
int LastColumnNeed(const QTreeWidget& tree);

}  // namespace listcolumns
