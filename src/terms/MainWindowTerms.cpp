// The main window's "Terminology": the glossary opens over the main window, which stays as it is.

#include "mainwindow/frmMain.h"

#include "terms/frmTerms.h"

void frmMain::cmdTerms_Action()
{
    frmTerms::instance()->Show();
}
