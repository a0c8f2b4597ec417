// Saved sessions and session reports still to come: resuming the last session, saving,
// reloading and deleting whole sessions, and the printed reports. Leaving the window lives in
// src/sessions/.
//
// Until their work lands each handler is bound and does nothing.

#include "mainwindow/frmMain.h"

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
