#pragma once
// Where the trial leans its random choices so that its time is spent in the program: the input
// that ends the program at once comes seldom, so a session lasts tens of seconds, and the controls
// that start a command that yields (a chapter's statistics, a print, "CL") come often, so input
// is given while a command works.

#include <QString>

namespace trial {

struct Gesture;

// Whether the gesture ends the program when it acts: the splash's or the hub's "Exit" (Escape
// presses the hub's), the File menu's "Quit" and "End", "Replace Datebase With New Copy", Ctrl+Q,
// or a close request to the only window on screen.
bool EndsTheProgram(const Gesture& gesture, int windowsOnScreen);

// Of such gestures drawn, how many in a thousand are kept; the others are drawn again.
constexpr int kEndingsKeptPerMille = 15;

// How many times a control ("frmMain.cmdClone") counts when a click picks one of its window's.
int ClickWeight(const QString& control);

}  // namespace trial
