// The main window's Help menu: the maker's documents open in the browser and the about box
// over the window. The main window stays as it is behind them.

#include "mainwindow/frmMain.h"

#include "contents/HubWebPages.h"
#include "shell/frmAbout.h"

// The website item has always led to the user guide, as the download item does.
bool frmMain::_HelpCovemarkWebsite_Action()
{
    hub::OpenWebPage(hub::kUserGuide);
    return false;
}

bool frmMain::_HelpDownloadCovemarkUserGuide_Action()
{
    hub::OpenWebPage(hub::kUserGuide);
    return false;
}

bool frmMain::_Help_Videos_Action()
{
    hub::OpenWebPage(hub::kInstructionVideos);
    return false;
}

bool frmMain::_HelpAboutTavrelon_Action()
{
    frmAbout::instance()->Show();
    return false;
}
