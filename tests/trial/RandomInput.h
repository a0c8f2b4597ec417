#pragma once
// Random input as a user gives it: a click, double-click or contextual click at a random point
// of a visible, enabled control (now and then of a window's background), a key to the focused
// control (Return, Escape, Tab, arrows, letters, digits, a Ctrl shortcut), a click on a menu bar
// title or on an item of the open menu, a close request on a window, a click that brings a window
// to the front, the end of the text being spoken, a click into a text field with a few characters
// typed at once, or a double-click on a button that closes its window over another. Only what a
// user could reach is chosen: the open popup when one is up, else the modal window when one is
// up, else every window on screen. A dialog shown for real gets a click or double-click on one of
// its buttons, a click anywhere in it, or a key (Return, Escape, Space on the focused button, Tab
// moving the focus); after input that presses a button nothing is sent until the check that it
// closed the dialog is done.
// Inputs come every few milliseconds, now and then two or three at once, and some from inside a
// command's yield: a command that yields is mostly given a burst of input while it works. Each is
// logged before it is sent. Inputs that end the program are mostly drawn again, and controls whose
// command yields are drawn more often, now and then in any window within reach (Leanings.h).
// Inputs aimed as a
// `shunned` one is are mostly drawn again too: a seed that lingers passes the inputs that ended
// its earlier sessions.

#include "trial/Gesture.h"
#include "trial/InputSource.h"

#include <QElapsedTimer>
#include <QStringList>

#include <optional>

class Rng;
class SpeechRecorder;
class QWidget;
class Window;

namespace trial {

struct Gesture;

class RandomInput : public InputSource {
public:
    RandomInput(Rng& rng, SpeechRecorder& speech, QStringList shunned = {});
    int PauseMs() override;
    void Step() override;
    void AtYield() override;

private:
    void sendOne();
    std::optional<Gesture> draw();
    std::optional<Gesture> drawUnshunned();
    bool kept(const Gesture& g);
    std::optional<Gesture> forPopup(QWidget* popup);
    Gesture forDialog(QWidget* dialog);
    std::optional<Gesture> click(Window* window, int kind);
    std::optional<Gesture> commandStart(const QList<Window*>& windows);
    Gesture key(Window* window);
    std::optional<Gesture> fieldGesture(Window* window, Gesture::Kind kind);
    std::optional<Gesture> twoWindowClicks(Window* window, const QList<Window*>& windows);
    std::optional<Gesture> closingDoubleClick(Window* window);
    std::optional<Gesture> menuTitle(Window* window);

    Rng& rng_;
    SpeechRecorder& speech_;
    QElapsedTimer sinceYieldInput_;
    // The inputs still to come in the burst of the command working now; none drawn yet outside one.
    std::optional<int> burst_;
    QStringList shunned_;
};

}  // namespace trial
