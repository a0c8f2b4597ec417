/*
 * Builds a bar of three menus once and hands out the same object from then on. The first call of
 * instance() runs the constructor, which calls the three Untitled methods in turn. Each of them
 * adds one menu and then hangs its entries on the MenuItem that AddMenu returned, so a menu has to
 * exist before its items.
 */
#include "shell/MenuBar1.h"

MenuBar1* MenuBar1::instance()
{
    // The static is a plain pointer, so the end of the program does not delete the bar through it.
    static MenuBar1* bar = new MenuBar1();
    return bar;
}

MenuBar1::MenuBar1()
    : MenuBar(QStringLiteral("MenuBar1"))
{
    // The order of these calls is the order in which the menus are added.
    Untitled0();
    Untitled1();
    Untitled2();
}

void MenuBar1::Untitled0()
{
    MenuItem* file = AddMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    // This item alone gets a shortcut and the quit mark; FileEnd below is added with neither.
    AddItem(file, QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Ctrl+Q"))->SetQuitItem(true);
    AddItem(file, QStringLiteral("FileEnd"), QStringLiteral("End"));
}

void MenuBar1::Untitled1()
{
    MenuItem* options = AddMenu(QStringLiteral("OptionsMenu"), QStringLiteral("&Options"));
    AddItem(options, QStringLiteral("mnuMax"), QStringLiteral("Maximize Window"));
    AddItem(options, QStringLiteral("mnuNormal"), QStringLiteral("Normal Window Size"));
    AddSeparator(options, QStringLiteral("UntitledSeparator1"));
    AddItem(options, QStringLiteral("Options_Upgrade"), QStringLiteral("Replace Datebase With New Copy"));
}

void MenuBar1::Untitled2()
{
    MenuItem* help = AddMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    AddItem(help, QStringLiteral("AccessC"), QStringLiteral("Access Covemark Website"));
    AddItem(help, QStringLiteral("Help_User_Guide"), QStringLiteral("Download Covemark User Guide"));
    AddItem(help, QStringLiteral("HelpAccessInstructionVideos"), QStringLiteral("Access Instruction Videos"));
    AddSeparator(help, QStringLiteral("UntitledSeparator"));
    AddItem(help, QStringLiteral("HelpAboutHalvercrest"), QStringLiteral("About QRVL 2.0"));
}
