// The main window's "Print": shows the printing centre, with the main window open behind it.
// A second press brings the same printing centre to the front.

#include "mainwindow/frmMain.h"
#include "printing/frmBuild.h"

void frmMain::cmdBuild_Action()
{
    frmBuild::instance()->Show();
}
