#pragma once
// Framework use only: what an event the command gate sees is, and what it acts on.

#include "framework/CommandGate.h"

#include <qpa/qwindowsysteminterface_p.h>

class QEvent;
class QObject;
class QWidget;
class Window;

namespace input {

// Presses, releases, keys, wheel turns, contextual-menu requests, shortcuts of menu items, and
// the user's requests to close a window (the program closes its windows without one).
bool IsInput(QObject* receiver, const QEvent* event);
// A press, or the second press of a double-click.
bool IsPress(const QEvent* event);
// Input at a point of the screen: a press, a release, a wheel turn, a contextual-menu request.
bool IsPointed(const QEvent* event);
// Its point in the widget it reaches. Qt delivers it there by its place in its window; the screen
// point the window system gave with it is out of date once the window has moved since (input held
// while a command worked, the window dragged meanwhile).
QPoint PointIn(const QEvent* event);
bool InPopup(QObject* target);
// The top-level widget the input lands in; for a menu item's shortcut, the front window's.
QWidget* TopOf(QObject* target);
// A window activated between a press and its release has let the button up: the release still
// makes the click that press and release make.
void KeepPressedThroughTheHold(QObject* target, const QEvent* event);

// The window whose item the input acts on (its control or menu item says; Return presses the
// default button, Escape the cancel button, and in a menu only choosing an item acts), or null.
const Window* ItemActedOn(QObject* target, const QEvent* event);

// Whether a key goes to the focus widget for what it does: typed into it, or moving the focus on
// from it. A shortcut goes to its action (or the menu bar, for Alt+letter), a key in an open menu
// to the menu, and Return or Escape that the focus leaves to its window to the default or cancel
// button they press.
bool ReachesTheFocus(QObject* target, const QEvent* event);

// The widget a press on `target` gives the focus to, as Qt gives it: the first on the way out to
// its window that takes the focus by a click (through its focus proxy), or the one on the way that
// has it already; null when the press leaves the focus where it is.
QWidget* FocusAPressGives(QObject* target);
// Whether a key would go to `focus` for what it does, had it the focus: one the widget takes before
// any shortcut, any other key but a shortcut (Qt delivers `event` as one) that it does not leave to
// its window's default or cancel button.
bool WouldReach(QWidget* focus, const QEvent* event);

// The program's window the window system gave a press, wheel turn, key or close request to.
QWidget* WindowGiven(const QWindowSystemInterfacePrivate::WindowSystemEvent& event);

// Tells the drop watcher, if one watches, that the gate dropped the input and why.
void TellDropped(QObject* target, const QEvent* event, commands::DropReason reason);
// The same for input the window system gave that no widget was given: a press (or wheel turn) at
// `global` on the window, a key typed to it, a close request.
void TellDropped(const QWindowSystemInterfacePrivate::WindowSystemEvent& event, commands::DropReason reason);

}  // namespace input
