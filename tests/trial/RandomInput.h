#pragma once
// Sends one random piece of input as a user gives it: a click, double-click or contextual click
// at a random point of a visible, enabled control, a key to the focused control (Return, Escape,
// Tab, arrows, letters, digits, a Ctrl shortcut), a click on a menu bar title or on an item of the
// open menu, a close request on a window, or a click that brings a window to the front. Only
// what a user could reach is chosen: the open menu when one is up, else the modal window when
// one is up, else every window on screen. Each input is logged before it is sent.

class Rng;
class SpeechRecorder;
class QString;
class QWidget;
class Window;

class RandomInput {
public:
    RandomInput(Rng& rng, SpeechRecorder& speech);
    // `atYield`: sent from inside a command's yield, noted in the log.
    void SendOne(bool atYield);

private:
    void sendToPopup(QWidget* popup, const QString& when);
    void clickControl(Window* window, const QString& when, int kind);
    void sendKey(Window* window, const QString& when);
    void clickMenuBar(Window* window, const QString& when);

    Rng& rng_;
    SpeechRecorder& speech_;
};
