// The main window's own chapter prints. Nothing presses their buttons; they are bound all
// the same.
//
// The bodies come with the printing work; until then each handler does nothing.

#include "mainwindow/frmMain.h"

void frmMain::cmdPrint_Action() {}
void frmMain::cmdPrint2_Action() {}
void frmMain::PushButton2_Action() {}
