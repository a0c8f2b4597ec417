#pragma once
// Push buttons, radio buttons and check boxes.

#include "framework/Control.h"

class QAbstractButton;

// Buttons and group boxes: their text is a caption.
class CaptionControl : public Control {
    Q_OBJECT
public:
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& caption) = 0;
    QString Text() const override { return Caption(); }
    void SetText(const QString& text) override { SetCaption(text); }
};

// A control over one of Qt's buttons. Its caption fits the room its box leaves for it, as a
// label's text does (see TextFit.h).
class ButtonControl : public CaptionControl {
    Q_OBJECT
public:
    QString Caption() const override { return caption_; }
    void SetCaption(const QString& caption) override;
    // The caption as drawn: whole, or cut short to fit.
    QString ShownCaption() const;
    // The width the platform's style leaves for the caption in the box.
    int CaptionRoom() const;

protected:
    QAbstractButton* button() const;
    void applyFont() override;
    void boxResized() override { fitCaption(); }

private:
    void fitCaption();
    QString caption_;
};

class PushButton : public ButtonControl {
    Q_OBJECT
public:
    // Runs the Action handler to its end before returning, also on a hidden or disabled button.
    void Push();

    bool Default() const { return default_; }
    void SetDefault(bool on);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool on);

protected:
    QWidget* makeWidget() override;

private:
    bool default_ = false;
    bool cancel_ = false;
};

// Radio buttons with the same container form one group: turning one on turns the others off
// and raises its Action, in code as on a click. Turning on the one already on, by a click, a
// double-click or in code, changes nothing and raises nothing. A group may have none turned on.
// Radio buttons and check boxes are opaque, as the platform's own are: their captions stand on
// the window's colour, not on the pictures under them. A group meets the keyboard as
// RadioGroup.h describes.
class RadioButton : public ButtonControl {
    Q_OBJECT
public:
    bool Value() const;
    void SetValue(bool on);
    void SetVisible(bool on) override;
    void SetEnabled(bool on) override;

protected:
    QWidget* makeWidget() override;
    void applyBackground() override { fillBox(true); }

private:
    void turnOn();
    void updateGroupTabStop() const;
};

class CheckBox : public ButtonControl {
    Q_OBJECT
public:
    bool Value() const;
    void SetValue(bool on);   // raises Action when the value changes

protected:
    QWidget* makeWidget() override;
    void applyBackground() override { fillBox(true); }
};
