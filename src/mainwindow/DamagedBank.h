#pragma once
// The main window's status bar says that the bank takes no more writes once it is found damaged
// (Database::Damaged()): from the window's opening when it already was, and the moment it is
// found while the window is open. The user is told why once, in a message (shell/BankWrites.h);
// the bar keeps saying it while every later write is refused without a word.

#include "mainwindow/frmMain.h"

namespace mainwindow {

// What the bar shows in place of the maker's name.
inline const QString kBankReadOnly = QStringLiteral("Bank read-only");

// Call once the window has its connection.
void WatchBankDamage(frmMain& w);

}  // namespace mainwindow
