#pragma once
// Mouse and key gestures sent as real input, queued where the window system's input enters Qt
// (to the widget's window, at the widget's spot; keys to the window, which gives them to its
// focus), each step only while its window is still on screen.

#include <QPoint>
#include <Qt>

class QWidget;

namespace trial {

void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// Press, release, double-click, release, as the window system sends a double-click.
void DoubleClick(QWidget* widget, QPoint at);
// A press at `from`, the pointer moved with the button down and let up at `to`, as one gesture.
void Drag(QWidget* widget, QPoint from, QPoint to);
// A click, then a key (with its modifiers) typed at once to the window, as one gesture.
void ClickThenKey(QWidget* widget, QPoint at, Qt::Key key, Qt::KeyboardModifiers modifiers);
// A right click, then the request for a contextual menu that the window system sends with it.
void ContextClick(QWidget* widget, QPoint at);
void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void TypeCharacter(QWidget* widget, char character);

// Whether the trial's hand holds a mouse button or key down now: between a press it sent and its
// release (a press's handler can run a loop in which more input comes).
bool HoldsSomethingDown();

// Marks the hand down from a press sent to its release sent (or left out, as its widget has gone).
class HandDown {
public:
    HandDown();
    ~HandDown();
    HandDown(const HandDown&) = delete;
    HandDown& operator=(const HandDown&) = delete;
};

// A gesture of several inputs under way (a double-click, a click and typing): no other input is
// drawn meanwhile, as one hand gives one gesture at a time, unless a dialog or popup came up in
// it, which would otherwise wait for ever.
class OneGesture {
public:
    OneGesture();
    ~OneGesture();
    OneGesture(const OneGesture&) = delete;
    OneGesture& operator=(const OneGesture&) = delete;
    // The gesture's last input goes next: once it is queued the hand is free, and while the
    // command it starts works, more input may come, as a user's next click does.
    void LastInputNext();

private:
    bool finished_ = false;
};
bool HandBusy();
// Lets what is pending run in the middle of a gesture (between the clicks of a double-click).
void LetPendingRun();

// The innermost widget under `at` (in `widget`'s coordinates), and the point in its own.
QWidget* WidgetAt(QWidget* widget, QPoint at, QPoint* local);

}  // namespace trial
