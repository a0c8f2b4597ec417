#pragma once
// Framework use only: what an event the command gate sees is, and what it lands on.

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
// A window the program shows, which input given before it came was not aimed at. Popup menus
// and tips come and go with the pointer; a widget drawn off screen (to be printed) is never seen.
bool IsWindowShown(QObject* receiver, const QEvent* event);

// Whether the control can take the input at all: shown and enabled (a held window is disabled).
// A close request comes through the window's frame, which a hold leaves usable: it needs only its
// window on screen.
bool Takes(QObject* target, const QEvent* event);
// Whether the control can still take the release of a press it took: a disabled one would leave
// its button down. What was held meanwhile needs the control on screen as well.
bool StillTakes(QObject* target, const QEvent* event, bool held);
bool InPopup(QObject* target);

// The program's window the control lies in; null for a dialog, or a menu's shortcut.
Window* OwnWindow(QObject* target);
// Whether the control's own window shows another item than in `seen`. One that was not on screen
// then has been shown since, which the gate's count of windows shown tells.
bool ItsItemMovedOn(QObject* target, const scene::Scene& seen);
// Whether the control moves its window on from whatever item it shows.
bool Navigates(QObject* target);

// A control (or a container of it within its window) whose input is never held.
void MarkActsAtOnce(QObject* widget, bool on);
bool ActsAtOnce(QObject* receiver);

}  // namespace input
