/*
 * Measures what the last column needs and shares a list's width out by it. Fit starts from the
 * given widths, lets the widest column before the last give up what is lacking, and only then
 * applies them all.
 */
#include "framework/ListColumns.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace listcolumns {

int CellNeed(const QWidget* view, const QFontMetrics& metrics, const QString& text)
{
    // The style draws a cell's text inside a margin on either side.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return metrics.horizontalAdvance(text) + 2 * margin;
}

int LastColumnNeed(const QTreeWidget& tree)
{
    const int last = tree.columnCount() - 1;
    int need = tree.isHeaderHidden() ? 0 : tree.header()->sectionSizeHint(last);
    const QFontMetrics metrics(tree.font());
    for (int row = 0; row < tree.topLevelItemCount(); ++row)
        need = std::max(need, CellNeed(&tree, metrics, tree.topLevelItem(row)->text(last)));
    return need;
}

void Fit(QTreeWidget& tree, const QList<int>& widths)
{
    const int last = tree.columnCount() - 1;
    if (last < 1)
        return;
    // The widths are the program's: the header neither stretches nor shrinks them.
    tree.header()->setStretchLastSection(false);
    tree.header()->setMinimumSectionSize(0);
    // Surplus widths are dropped; missing ones take the header's default.
    QList<int> before(widths.mid(0, last));
    while (before.size() < last)
        before.append(tree.header()->defaultSectionSize());
    const int room = tree.viewport()->width();
    const int need = LastColumnNeed(tree);
    int rest = room;
    for (const int width : std::as_const(before))
        rest -= width;
    // With room 300, widths 120 and 100 and a need of 110, rest is 80: the widest gives 30,
    // leaving 90, 100 and 110.
    if (rest < need) {
        int& widest = *std::max_element(before.begin(), before.end());
        const int taken = std::min(widest, need - rest);
        widest -= taken;
        rest += taken;
    }
    for (int column = 0; column < last; ++column)
        tree.setColumnWidth(column, before[column]);
    // If the widest column shrinks to 0 and that is still too little, the last keeps its need and
    // runs past the viewport.
    tree.setColumnWidth(last, std::max(rest, need));
}

}  // namespace listcolumns
