#pragma once
// The backing an opaque label, radio button or check box draws behind its text: a patch of its
// window's colour fitted to the text with a small margin, so the text reads on any picture while
// the rest of the box (a radio button's circle, the room beside a short caption) shows what lies
// under it. A control without text draws none; a label that wraps its text, a reading panel,
// backs its whole box.

#include <QColor>
#include <QFontMetrics>
#include <QRect>

class QWidget;

namespace textbacking {

// Room kept around the text, in pixels: sideways, and above and below the text's line.
constexpr int kSideMargin = 3;
constexpr int kLineMargin = 1;
// The room above and below a text of these metrics: large letters (the answer letters' tiles)
// keep a tenth of their line's height, clear of their smoothed edges.
int LineMargin(const QFontMetrics& metrics);

// Where the widget draws its text, in its own coordinates, as its style lays it out; empty for
// a widget that shows no text.
QRect TextRect(const QWidget* widget);

// Paints the backing behind the widget's text; called as the widget is about to paint itself.
void Paint(QWidget* widget, const QColor& colour);

}  // namespace textbacking
