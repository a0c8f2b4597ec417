#pragma once
// The main window's status bar says that the bank takes no more writes once it is found damaged,
// gone or replaced (shell/ReadOnlyBank.h): the bar keeps saying it while later answers are judged
// and shown without a word, and every command that would store says so in one line.

#include "mainwindow/frmMain.h"

namespace mainwindow {

// Call once the window has its connection.
void WatchBankDamage(frmMain& w);

}  // namespace mainwindow
