#pragma once
// The drill in progress of the main window (frmMain::drilledChapter, the score panel's counters
// and the loaded set). A report or a print of another window reads it and leaves it as it was;
// a launch from the hub over it first ends it as "Exit" does.

#include "mainwindow/frmMain.h"

namespace mainwindow {

inline const QString& DrilledChapter(const frmMain& w)
{
    return w.drilledChapter;
}

// The window now drills this chapter ("All": the whole bank); txtK shows it.
inline void SetDrilledChapter(frmMain& w, const QString& chapter)
{
    w.drilledChapter = chapter;
    w.txtK->SetText(chapter);
}

}  // namespace mainwindow
