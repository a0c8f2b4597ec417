#include "framework/Buttons.h"

#include "framework/FocusRing.h"
#include "framework/RadioGroup.h"
#include "framework/TextFit.h"
#include "framework/Window.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

// ---- ButtonControl

QAbstractButton* ButtonControl::button() const
{
    return qobject_cast<QAbstractButton*>(widget());
}

void ButtonControl::SetCaption(const QString& caption)
{
    caption_ = caption;
    fitCaption();
}

QString ButtonControl::ShownCaption() const
{
    return button() ? button()->text() : QString();
}

void ButtonControl::applyFont()
{
    fitCaption();
}

int ButtonControl::CaptionRoom() const
{
    QAbstractButton* shown = button();
    if (!shown)
        return 0;
    QStyleOptionButton option;
    option.initFrom(shown);
    option.rect = QRect(QPoint(0, 0), shown->size());
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(shown))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(shown))
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = shown->style()->subElementRect(contents, &option, shown);
    // A push button's caption also keeps the style's margin clear on either side.
    const int margin = contents == QStyle::SE_PushButtonContents
        ? shown->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, shown) / 2 : 0;
    return qMax(0, room.width() - 2 * margin);
}

void ButtonControl::fitCaption()
{
    QAbstractButton* shown = button();
    if (!shown)
        return;
    // The caption may overhang the contents vertically, as the style draws it centred in the box.
    const QSize room(CaptionRoom(), shown->height());
    const textfit::Fitted fitted = textfit::Fit(styledFont(), caption_, room, textfit::Lines::One);
    shown->setFont(fitted.font);
    shown->setText(fitted.shown);
    showWholeTextTip(caption_, fitted.shown);
}

// ---- PushButton

namespace {

// A focused button takes Return and the keypad's Enter as it takes Space: it presses itself. The
// window's default button answers them only from a control that does not take them.
class FocusedPushButton : public QPushButton {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

}  // namespace

QWidget* PushButton::makeWidget()
{
    auto* button = new FocusedPushButton();
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this] { Push(); });
    return button;
}

void PushButton::Push()
{
    if (Owner() && Owner()->RefusesWhileHeld())
        return;
    NoteCommand();
    if (Action)
        Action();
}

void PushButton::SetDefault(bool on)
{
    default_ = on;
    if (auto* b = qobject_cast<QPushButton*>(widget()))
        b->setDefault(on);
    focusring::Show(widget(), on);
    if (Owner())
        Owner()->RegisterDefaultButton(this, on);
}

void PushButton::SetCancel(bool on)
{
    cancel_ = on;
    if (Owner())
        Owner()->RegisterCancelButton(this, on);
}

// ---- RadioButton

namespace {

// The arrow keys move the focus within the button's group and never out of it; they choose
// nothing (see RadioGroup.h). The group's Tab stop follows the focus.
class GroupedRadioButton : public QRadioButton {
public:
    explicit GroupedRadioButton(RadioButton* control)
        : control_(control)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        event->accept();
        if (!control_)
            return;
        if (RadioButton* next = radiogroup::Neighbour(*control_, key == Qt::Key_Down || key == Qt::Key_Right))
            next->widget()->setFocus(key == Qt::Key_Up || key == Qt::Key_Left ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QRadioButton::focusInEvent(event);
        if (control_)
            radiogroup::UpdateTabStop(*control_);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QRadioButton::focusOutEvent(event);
        if (control_)
            radiogroup::UpdateTabStop(*control_);
    }

private:
    QPointer<RadioButton> control_;
};

}  // namespace

QWidget* RadioButton::makeWidget()
{
    auto* radio = new GroupedRadioButton(this);
    // Grouping is ours: Qt's exclusive groups cannot be all off. Without Qt's grouping a click
    // would turn the chosen button off; it stays on, and nothing is raised a second time.
    radio->setAutoExclusive(false);
    // The style marks a focused radio button with a faint outline of its small circle only.
    focusring::Show(radio, true);
    connect(radio, &QRadioButton::clicked, this, [this](bool on) {
        if (on)
            turnOn();
        else
            button()->setChecked(true);
    });
    return radio;
}

bool RadioButton::Value() const
{
    return button() && button()->isChecked();
}

void RadioButton::SetValue(bool on)
{
    if (!button() || on == Value())
        return;
    if (on)
        turnOn();
    else
        button()->setChecked(false);
    updateGroupTabStop();
}

void RadioButton::SetVisible(bool on)
{
    ButtonControl::SetVisible(on);
    updateGroupTabStop();
}

void RadioButton::SetEnabled(bool on)
{
    ButtonControl::SetEnabled(on);
    updateGroupTabStop();
}

void RadioButton::updateGroupTabStop() const
{
    if (widget())
        radiogroup::UpdateTabStop(*this);
}

void RadioButton::turnOn()
{
    if (!button())
        return;
    button()->setChecked(true);
    if (Owner()) {
        for (Control* other : Owner()->Controls()) {
            auto* sibling = qobject_cast<RadioButton*>(other);
            if (sibling && sibling != this && sibling->Parent() == Parent() && sibling->button())
                sibling->button()->setChecked(false);
        }
    }
    updateGroupTabStop();
    NoteCommand();
    if (Action)
        Action();
}

// ---- CheckBox

QWidget* CheckBox::makeWidget()
{
    auto* box = new QCheckBox();
    // Scaled down with its window, the box keeps room for its whole square and the square's frame.
    box->setMinimumSize(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box),
                        box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box));
    connect(box, &QCheckBox::toggled, this, [this] {
        NoteCommand();
        if (Action)
            Action();
    });
    return box;
}

bool CheckBox::Value() const
{
    return button() && button()->isChecked();
}

void CheckBox::SetValue(bool on)
{
    if (button())
        button()->setChecked(on);
}
