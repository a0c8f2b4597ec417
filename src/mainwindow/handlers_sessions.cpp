// Saved sessions and session reports: leaving the window with the session stored, resuming
// the last session, saving, reloading and deleting whole sessions, and the printed reports.
//
// The bodies come with the sessions work; until then each handler is bound and does nothing.

#include "mainwindow/frmMain.h"

void frmMain::cmdExit_Action() {}
void frmMain::Timer6_Action() {}
void frmMain::Timer7_Action() {}

bool frmMain::_FileExit_Action()
{
    return false;
}

// ---- Resuming the last session

void frmMain::cmdResume2_Action() {}
void frmMain::cmdResume_Action() {}

// ---- Saved-session panel

void frmMain::cmdClone_Action() {}
void frmMain::cmdRecall_Action() {}
void frmMain::List2_Change() {}
void frmMain::List2_DoubleClick() {}
void frmMain::List2_MouseEnter() {}
void frmMain::CanRecall_MouseEnter() {}
void frmMain::cmdLoad_Action() {}
void frmMain::cmdDelete2_Action() {}
void frmMain::cmdDeleteAll_Action() {}
void frmMain::cmdCancel2_Action() {}
void frmMain::cmdOldLoad_Action() {}

// ---- Session reports

void frmMain::cmdReport_Action() {}
void frmMain::cmdReport2_Action() {}
