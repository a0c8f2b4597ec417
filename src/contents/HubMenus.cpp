// The hub's handlers for the application menu bar. Every handler returns false: none marks
// its command as consumed, but for a quit item whose quitting was refused: the menu bar would
// otherwise quit on its own. The quit items end an open drill first, as the hub's "Exit" does.

#include "contents/frmContents.h"

#include "contents/HubWebPages.h"
#include "mainwindow/DrillInProgress.h"
#include "shell/frmAbout.h"

void frmContents::AddMenuHandlers()
{
    struct Entry {
        const char* item;
        bool (frmContents::*handler)();
    };
    static const Entry entries[] = {
        {"Quit", &frmContents::_Quit_Action},
        {"AboutC", &frmContents::_AboutC_Action},
        {"AccessC", &frmContents::_AccessC_Action},
        {"ClearClearChpterScoreMemory", &frmContents::_ClearClearChpterScoreMemory_Action},
        {"HelpAccessInstructionVideos", &frmContents::_HelpAccessInstructionVideos_Action},
        {"Help_User_Guide", &frmContents::_Help_User_Guide_Action},
        {"mnuMax", &frmContents::_mnuMax_Action},
        {"mnuNormal", &frmContents::_mnuNormal_Action},
        {"FileQuit", &frmContents::_FileQuit_Action},
        {"FileEnd", &frmContents::_FileEnd_Action},
        {"Options_Upgrade", &frmContents::_Options_Upgrade_Action},
        {"HelpAboutHalvercrest", &frmContents::_HelpAboutHalvercrest_Action},
    };
    for (const Entry& e : entries) {
        const auto handler = e.handler;
        AddMenuHandler(QString::fromLatin1(e.item), [this, handler] { return (this->*handler)(); });
    }
}

bool frmContents::_Quit_Action()
{
    return !mainwindow::QuitEndingTheDrill();
}

bool frmContents::_FileQuit_Action()
{
    return !mainwindow::QuitEndingTheDrill();
}

bool frmContents::_FileEnd_Action()
{
    return !mainwindow::QuitEndingTheDrill();
}

bool frmContents::_AboutC_Action()
{
    frmAbout::instance()->Show();
    return false;
}

bool frmContents::_HelpAboutHalvercrest_Action()
{
    frmAbout::instance()->Show();
    return false;
}

bool frmContents::_AccessC_Action()
{
    hub::OpenWebPage(hub::kHomePage);
    return false;
}

bool frmContents::_HelpAccessInstructionVideos_Action()
{
    hub::OpenWebPage(hub::kInstructionVideos);
    return false;
}

bool frmContents::_Help_User_Guide_Action()
{
    hub::OpenWebPage(hub::kUserGuide);
    return false;
}

bool frmContents::_ClearClearChpterScoreMemory_Action()
{
    return false;
}

// ---- Menu items of the hub's bar, by name

MenuItem* frmContents::menuItem(const char* name) const
{
    // Every item is found by its name, separators included: the bar indexes names as items are added.
    MenuBar* bar = MenuBarModel();
    return bar ? bar->Item(QString::fromLatin1(name)) : nullptr;
}

MenuItem* frmContents::mnuHelp() const { return menuItem("mnuHelp"); }
MenuItem* frmContents::HelpAboutHalvercrest() const { return menuItem("HelpAboutHalvercrest"); }
MenuItem* frmContents::UntitledSeparator() const { return menuItem("UntitledSeparator"); }
MenuItem* frmContents::HelpAccessInstructionVideos() const { return menuItem("HelpAccessInstructionVideos"); }
MenuItem* frmContents::Help_User_Guide() const { return menuItem("Help_User_Guide"); }
MenuItem* frmContents::AccessC() const { return menuItem("AccessC"); }
MenuItem* frmContents::OptionsMenu() const { return menuItem("OptionsMenu"); }
MenuItem* frmContents::Options_Upgrade() const { return menuItem("Options_Upgrade"); }
MenuItem* frmContents::UntitledSeparator1() const { return menuItem("UntitledSeparator1"); }
MenuItem* frmContents::mnuNormal() const { return menuItem("mnuNormal"); }
MenuItem* frmContents::mnuMax() const { return menuItem("mnuMax"); }
MenuItem* frmContents::FileMenu() const { return menuItem("FileMenu"); }
MenuItem* frmContents::FileEnd() const { return menuItem("FileEnd"); }
MenuItem* frmContents::FileQuit() const { return menuItem("FileQuit"); }
