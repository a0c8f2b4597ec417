#pragma once
// Framework use only: what an event the command gate sees is, and what it lands on.

#include "framework/CommandGate.h"
#include "framework/Scene.h"

class QEvent;
class QObject;
class QWidget;
class Window;

namespace input {

// Presses, releases, keys, wheel turns, contextual-menu requests, shortcuts of menu items, and
// the user's requests to close a window (the program closes its windows without one).
bool IsInput(QObject* receiver, const QEvent* event);
// A press, or the second press of a double-click, which reaches its control as a double-click alone.
bool IsPress(const QEvent* event);
// Input as the window system hands it to one of the program's windows (a QWindow), before Qt
// routes it to a control: the mouse's presses, releases and wheel, keys, and contextual-menu
// requests. A key's shortcut pass is not: a shortcut is matched when it is typed, in the window it
// is typed to, and its menu item's action is held as input of its own.
bool IsWindowInput(QObject* receiver, const QEvent* event);
// The top-level widget a window of the window system shows.
QWidget* WidgetOfWindow(QObject* window);
// Where Qt would route that window input now: the control under the pointer (or the popup that
// is up), the focus for a key.
QObject* RoutedReceiver(QObject* window, const QEvent* event);
// A window the program shows or closes: input given before it came or went was not aimed at what
// the screen shows now. Popup menus and tips come and go with the pointer; a widget drawn off
// screen (to be printed) is never seen.
bool IsWindowShownOrClosed(QObject* receiver, const QEvent* event);

// Whether the control can take the input at all: shown and enabled (a held window is disabled).
// A close request comes through the window's frame, which a hold leaves usable: it needs only its
// window on screen.
bool Takes(QObject* target, const QEvent* event);
// Whether the control can still take the release of a press it took: a disabled one would leave
// its button down. What was held meanwhile needs the control on screen as well.
bool StillTakes(QObject* target, const QEvent* event, bool held);
bool InPopup(QObject* target);
// A window activated between a press and its release has let the button up: the release still
// makes the click that press and release make.
void KeepPressedThroughTheHold(QObject* target, const QEvent* event);

// Brings a window shown (if still on screen) back to the front, over the one the window manager
// raised for a press dropped because that window came.
void BringForward(QWidget* shown);

// The program's window the control lies in (for a menu item, the front window, whose handler it
// runs); null for a dialog.
Window* OwnWindow(QObject* target);
// Whether the control's own window shows another item than in `seen`. One that was not on screen
// then has been shown since, which the gate's count of windows shown tells.
bool ItsItemMovedOn(QObject* target, const scene::Scene& seen);
// Whether the input acts on the item its window shows: judged by the control or menu item it
// presses (Return the default button, Escape the cancel button, a click in a menu its item).
bool ActsOnItem(QObject* target, const QEvent* event);

// Tells the drop watcher, if one watches, that the gate dropped the input and why.
void TellDropped(QObject* target, const QEvent* event, commands::DropReason reason);

// A control (or a container of it within its window) whose input is never held.
void MarkActsAtOnce(QObject* widget, bool on);
bool ActsAtOnce(QObject* receiver);

}  // namespace input
