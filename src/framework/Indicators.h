#pragma once
// The progress bar and the small pop-up arrow.

#include "framework/Control.h"

class ProgressBar : public Control {
    Q_OBJECT
public:
    // The value is kept as given, even above the maximum; the bar shows it clamped.
    int Value() const { return value_; }
    void SetValue(int value);
    int Maximum() const { return maximum_; }
    void SetMaximum(int maximum);

protected:
    QWidget* makeWidget() override;

private:
    void show();
    int value_ = 0;
    int maximum_ = 100;
};

class PopupArrow : public Control {
    Q_OBJECT
public:
    enum class Facing { Up, Down, Left, Right };
    Facing Direction() const { return facing_; }
    void SetFacing(Facing facing);

protected:
    QWidget* makeWidget() override;

private:
    friend class ArrowWidget;
    Facing facing_ = Facing::Right;
};
