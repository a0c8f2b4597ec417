#include "framework/Buttons.h"

#include "framework/Window.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

// ---- ButtonControl

QAbstractButton* ButtonControl::button() const
{
    return qobject_cast<QAbstractButton*>(widget());
}

QString ButtonControl::Caption() const
{
    return button() ? button()->text() : QString();
}

void ButtonControl::SetCaption(const QString& caption)
{
    if (button())
        button()->setText(caption);
}

// ---- PushButton

QWidget* PushButton::makeWidget()
{
    auto* button = new QPushButton();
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

QWidget* RadioButton::makeWidget()
{
    auto* radio = new QRadioButton();
    // Grouping is ours: Qt's exclusive groups cannot be all off.
    radio->setAutoExclusive(false);
    connect(radio, &QRadioButton::clicked, this, [this] { turnOn(); });
    return radio;
}

bool RadioButton::Value() const
{
    return button() && button()->isChecked();
}

void RadioButton::SetValue(bool on)
{
    if (on)
        turnOn();
    else if (button())
        button()->setChecked(false);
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
    NoteCommand();
    if (Action)
        Action();
}

// ---- CheckBox

QWidget* CheckBox::makeWidget()
{
    auto* box = new QCheckBox();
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
