#pragma once
// Clicks as the window system gives them. Each press and release is queued where the window
// system's events enter Qt (the window's QPA entry, delivered asynchronously, as a desktop gives them), on the
// window under the pointer, stamped with the time the user gives it; Qt then tells a double-click
// from those stamps as it does on a desktop (a second press at one spot within the double-click
// time), and the command gate sees the stamps the window system would give. Between the clicks of
// a series the event loop runs for the time between them, so the program's timers fire as they
// would. As a click-to-focus window manager does, a press into a window that is not active
// activates it first.
//
// QTest::mouseClick on a widget invents its own stamps instead, and pads them so that no two of
// its clicks ever make a double-click: it cannot give a quick series.

#include <QPoint>
#include <QSize>
#include <Qt>
#include <QString>

#include <functional>

class Control;
class QAbstractButton;
class QTimer;
class QWidget;
class Window;

namespace real {

// Lets the program take what is pending, as its loop does: inside a command's yield, the
// user's input stays in the window system's queue, as it does for the program.
void Pump();
// What a click-to-focus window manager does at a press into the window `top`: brings it forward
// unless it is in front already, or a popup takes the press; a window a modal box blocks brings
// the box forward instead.
void ActivateAsAWindowManagerDoes(QWidget* top);
// The window the window manager has in front: while a command yields, the one it brought forward
// last, which the program hears of only later.
QWidget* InFrontForTheWindowManager();
// Lets the program run for `ms` milliseconds of its own clock, pumping as Pump does.
void Wait(int ms);

// A key pressed and released, queued where the window system's keys enter, to the window of
// `widget` (which gives it to its focus, its shortcuts, its menus as a desktop does). Pressed
// `afterMs` after the input before it (a key or a press), as the user pauses between keys: the
// event loop runs for that time first, for the widgets that time keys by the clock (a search as
// letters are typed), and the stamps tell it too.
void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString(),
         int afterMs = 0);
// A key pressed as Key presses it, whose release the window manager takes for itself (Alt at
// Alt+Tab, the Super key): the program hears its press alone.
void KeyDownTakenByTheWindowManager(QWidget* widget, int key, Qt::KeyboardModifiers modifiers);
// The key that types `c`: a letter's (Shift makes it upper-case), the space bar, or a sign's own.
int KeyOf(QChar c);
// Characters typed to the widget's window, one key each.
void Type(QWidget* widget, const QString& text);

// From the press of one click to the press of the next, for a click on its own: past any
// double-click time, so it starts a series of its own.
constexpr int kOnItsOwn = 1000;

// A left click at `at` in the widget (its centre when null), pressed `afterMs` after the press of
// the click before. The event loop runs for `afterMs` before a click of a series (less than
// kOnItsOwn); a click on its own only lets what is pending run first.
void Click(QWidget* widget, int afterMs = kOnItsOwn, QPoint at = QPoint());
void Click(Control* control, int afterMs = kOnItsOwn);
// `count` clicks at the control's centre, `apartMs` from press to press.
void Clicks(Control* control, int count, int apartMs);
// A click where the pointer stands on the screen (`global`), delivered to the window on top there
// (`windowOnTop`), `afterMs` after the click before: the second click of a double-click when the
// first has opened a window under the pointer.
void ClickAtScreen(QWidget* windowOnTop, QPoint global, int afterMs);
// Half a click at `at` in the widget (its centre when null), for input whose press and release come at different
// moments (one while a command works, the other after it): the press stamped `afterMs` after the
// press before, the release a moment after the last press. Unlike Click, neither lets the event
// loop run for the time between: the caller decides what runs meanwhile.
void Press(QWidget* widget, int afterMs = kOnItsOwn, QPoint at = QPoint());
void Release(QWidget* widget, QPoint at = QPoint());
// The rest of a drag begun with Press, given apart from it: the pointer moved with the button down
// from `from` to `to` (both in the widget), and let up there where `letUp`. Stamped after the
// user's pause before it (Pause), else right after the press.
void DragOn(QWidget* widget, QPoint from, QPoint to, bool letUp);
// The window system's stamp of the last press given: tells the events of one click from another's.
int LastPressStamp();
// The user's time goes by as up to a press `afterMs` after the press before, though nothing is
// pressed (a press a run leaves out, its window gone, or a pause between keys): the next press or
// key is timed from it.
void TimeGoesBy(int afterMs = kOnItsOwn);
// The user's pause before the next press, key or wheel turn: its stamp comes `ms` after the
// start of the input before it (pauses with nothing given between add up), whatever `afterMs` the
// input is given with; the event loop runs until that long has passed since that input was given,
// unless the pauses pass in the stamps only (UserPauses).
void Pause(int ms);
// The user's pauses of a run of input. Where they pass in the stamps only, the input is given at
// once and the program gives it at the user's pace itself, as it gives back input held for a
// command; nor does a step wait for held input to be given back before it, as the user gives
// input meanwhile. A pause before input never given is forgotten at its end.
class UserPauses {
public:
    enum class PassIn { TheLoop, TheStampsOnly };
    explicit UserPauses(PassIn passIn);
    ~UserPauses();
    UserPauses(const UserPauses&) = delete;
    UserPauses& operator=(const UserPauses&) = delete;
};
// The screen point at the centre of a control, where the pointer stands while it clicks it.
QPoint CentreOnScreen(Control* control);

// A contextual click (the secondary button) at `at` in the widget, `afterMs` after the press of
// the click before, as Click gives a left one; the window system's contextual-menu request
// follows its press.
void RightClick(QWidget* widget, int afterMs = kOnItsOwn, QPoint at = QPoint());
// A drag with the left button: pressed at `from`, the pointer moved in a few steps to `to` with
// the button down, and let up there (both in the widget), the press `afterMs` after the press
// before, as Click gives it.
void Drag(QWidget* widget, QPoint from, QPoint to, int afterMs = kOnItsOwn);
// One notch of the wheel at `at` in the widget (its centre when null): away from the user for a
// positive `notches`.
void Wheel(QWidget* widget, int notches, QPoint at = QPoint());

// A point of the window's background, where no control lies, in its frame's coordinates.
QPoint BackgroundOf(Window* window);

// Chooses an item of a window's menu bar with two clicks: on the menu's title, then on the item
// in the menu that drops down.
void ChooseFromMenuBar(Window* window, const QString& menuName, const QString& itemName);

// Drops the list of a pop-up menu or a combo box down with a click on its arrow, `afterMs` after
// the click before, as Click gives it.
void DropDown(Control* popup, int afterMs = kOnItsOwn);

// Chooses the row that reads `row` in a pop-up menu or a combo box with two clicks: on its
// arrow, which drops its list down, then on the row in the list, scrolled to it first as the user
// scrolls.
void ChooseInPopup(Control* popup, const QString& row);

// The window system's request to close the window (its close box).
void CloseBox(Window* window);
// The user drags the window `by` that far by its title bar: the window manager moves it, and the
// program hears of its new place as the window system tells it (not as input, which a command
// holds), while the input given before keeps the points it was given at.
void DragTitleBar(Window* window, QPoint by);
// The user drags the window's lower right corner `by` that far, or maximises the window by its
// title bar: the window manager resizes it, and the program hears of its new size (and state) as
// the window system tells it, not as input, as DragTitleBar moves it.
void DragCorner(Window* window, QSize by);
void MaximiseByTitleBar(Window* window);

// Answers the next modal dialog that shows (a message box, a Yes/No question) with a real click
// on one of its buttons, as a user does once it is up: OK, or the button `pick` chooses. Records
// the dialog's text and whether it closed on the click; one that stays is closed afterwards, so
// that the test goes on and fails instead of hanging.
class ClickInDialog {
public:
    using Pick = std::function<QAbstractButton*(QWidget* dialog)>;
    explicit ClickInDialog(Pick pick = {});
    ~ClickInDialog();
    ClickInDialog(const ClickInDialog&) = delete;
    ClickInDialog& operator=(const ClickInDialog&) = delete;

    bool Shown() const { return shown_; }
    QString Text() const { return text_; }
    bool ClosedOnClick() const { return closedOnClick_; }

private:
    void poll();

    Pick pick_;
    QTimer* poller_;
    bool shown_ = false;
    bool closedOnClick_ = false;
    QString text_;
};

}  // namespace real
