#pragma once
// Framework use only: input held where the window system hands it to a window (a QWindow), and
// handed back there when it is delivered, so that Qt routes it as input that comes then: a click
// to what lies under it (a popup the input before it opened takes it), a key to the focus the
// input before it left.

#include "framework/CommandGate.h"

#include <optional>

class QEvent;
class QObject;
class QWidget;

namespace routed {

// What the command the input waited for changed of its aim: the control under a click, the focus
// a key was typed to (`routedThen`, where Qt would have routed it when it came). A release follows
// its press; the user's own input before it changes what it meets, which is that input's due.
std::optional<commands::DropReason> ChangedByCommand(QObject* window, const QEvent* event, const QObject* routedThen);

// Hands the input back to its window.
void HandBack(QObject* window, QEvent* event);

// The window system tells the program at once which window the user activated, though the input
// given before, to the window active then, is still held. While held input is delivered, the
// window that was active when it came is made the active one again (a focus that comes by Tab
// selects its field, a shortcut runs in its own window); once delivery is over, the window the
// user activated last is active again, unless the delivered input itself activated another (a
// window it opened).
void ActivateAsWhenItCame(QWidget* activeThen);
void EndActivationsOfTheHeld();

}  // namespace routed
