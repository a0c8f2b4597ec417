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

}  // namespace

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
    const QRect patch = label && label->wordWrap()
        ? widget->rect()
        : text.adjusted(-kSideMargin, -kLineMargin, kSideMargin, kLineMargin) & widget->rect();
    QPainter(widget).fillRect(patch, colour);
}

}  // namespace textbacking
