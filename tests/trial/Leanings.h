#pragma once
// Where the trial leans its random choices so that its time is spent in the program: the input
// that ends the program at once comes seldom, so a session lasts tens of seconds; the controls
// that start a command that yields (a chapter's statistics, a print, "CL", the review, the
// glossary) come often, and a command that yields is given a burst of input while it works, so
// that a real share of the input is given while a command works.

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

// Of the inputs drawn while no popup or dialog is up, how many in a hundred go straight for a
// control whose command yields, in any window within reach, picked by its weight.
constexpr int kCommandStartsPercent = 4;
// Zero for a control whose command does not yield.
int YieldingWeight(const QString& control);

// Of the commands that yield, how many in a hundred get a burst of input while they work: the
// user clicks and types on without waiting. A burst is of kBurstLeast .. kBurstMost inputs, up to
// kBurstAtOnce of them at one yield.
constexpr int kBurstPercent = 60;
constexpr int kBurstLeast = 2;
constexpr int kBurstMost = 10;
constexpr int kBurstAtOnce = 3;

}  // namespace trial
