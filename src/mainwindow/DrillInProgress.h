#pragma once
// The drill in progress of the main window (frmMain::drilledChapter, the score panel's counters
// and the loaded set). A report or a print of another window reads it and leaves it as it was;
// a launch from the hub over it, and leaving the program, first end it as "Exit" does.

#include "mainwindow/frmMain.h"

namespace mainwindow {

inline const QString& DrilledChapter(const frmMain& w)
{
    return w.drilledChapter;
}

// Only a drill is stored as the last session, with its high score.
inline bool HoldsDrill(const frmMain& w)
{
    return w.holding == frmMain::Holding::Drill;
}

inline void HoldDrill(frmMain& w)
{
    w.holding = frmMain::Holding::Drill;
}

// A report opened the window: what it shows is no drill of the student's.
inline void HoldNoDrill(frmMain& w)
{
    w.holding = frmMain::Holding::NoDrill;
}

// The window now drills this chapter ("All": the whole bank); txtK shows it.
inline void SetDrilledChapter(frmMain& w, const QString& chapter)
{
    w.drilledChapter = chapter;
    w.txtK->SetText(chapter);
    HoldDrill(w);
}

// Every way out of the program passes here first: an open main window is left as its "Exit"
// leaves it (its drill stored with a better high score; a window that holds no drill stores
// nothing). False when it stays open: typing not stored yet (the user is told, as by every
// command that would lose it) or a session the bank refused, unless the bank is damaged.
bool EndDrillBeforeQuitting();

// The program ends once the drill is ended; nothing happens while it stays open. True when the
// program ends.
bool QuitEndingTheDrill();

}  // namespace mainwindow
