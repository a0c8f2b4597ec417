#include "framework/TextBacking.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace textbacking {

namespace {

// A label lays its plain text out in its contents rectangle, as the style draws an item's text.
QRect labelText(const QLabel* label)
{
    if (label->text().isEmpty())
        return QRect();
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    return label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(), flags, label->isEnabled(),
                                        label->text());
}

// A radio button's or check box's caption stands beside its indicator, centred in the room the
// style leaves it.
QRect captionText(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return QRect();
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(button) ? QStyle::SE_CheckBoxContents
                                                                                : QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return button->style()->itemTextRect(button->fontMetrics(), room,
                                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                         button->isEnabled(), button->text());
}

// The text's line runs from the font's ascent to its descent; its letters mostly fill less. The
// patch keeps to the letters' own height, so a frame line the line's top or foot crosses (a
// group box's, beside its title) stays whole.
QRect inkHeight(const QRect& text, const QFontMetrics& metrics, const QString& shown)
{
    const QStringList lines = shown.split(QLatin1Char('\n'));
    const int above = metrics.ascent() + metrics.tightBoundingRect(lines.first()).top();
    const int below = metrics.descent() - metrics.tightBoundingRect(lines.last()).bottom() - 1;
    return text.adjusted(0, qMax(0, above), 0, -qMax(0, below));
}

}  // namespace

int LineMargin(const QFontMetrics& metrics)
{
    return qMax(kLineMargin, metrics.height() / 10);
}

QRect TextRect(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return labelText(label);
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (button && (qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button)))
        return captionText(button);
    return QRect();
}

void Paint(QWidget* widget, const QColor& colour)
{
    const QRect text = TextRect(widget);
    if (text.isEmpty())
        return;
    // A label that wraps its text is a reading panel: its text runs across the whole box, which
    // stays whole behind it. Other patches stay inside the box, as the text does.
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label && label->wordWrap()) {
        QPainter(widget).fillRect(widget->rect(), colour);
        return;
    }
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const QFontMetrics metrics = widget->fontMetrics();
    const QRect ink = inkHeight(text, metrics, label ? label->text() : button->text());
    const int line = LineMargin(metrics);
    const QRect patch = ink.adjusted(-kSideMargin, -line, kSideMargin, line) & widget->rect();
    QPainter(widget).fillRect(patch, colour);
}

}  // namespace textbacking
