#pragma once
// The main window's status bar says that the bank takes no more writes once it is found damaged
// (shell/ReadOnlyBank.h): the bar keeps saying it while later answers are refused without a word.

#include "mainwindow/frmMain.h"

namespace mainwindow {

// Call once the window has its connection.
void WatchBankDamage(frmMain& w);

}  // namespace mainwindow
