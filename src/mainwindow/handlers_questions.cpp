// Question sets and navigation still to come: reloading and filtering the question set,
// searching, random tests, and the commands that switch to other windows. Opening the window,
// showing the current question and moving through the set live in src/questions/.
//
// Until their work lands each handler is bound and does nothing, and a key or mouse handler
// passes its event on.

#include "mainwindow/frmMain.h"

#include "shell/frmAbout.h"

void frmMain::ReloadChapter() {}
void frmMain::ReloadDatabase() {}
void frmMain::CallRandomChapter() {}
void frmMain::CallRandomAll() {}

QString frmMain::EscapeSQLData(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('\''), QLatin1String("''"));
}

void frmMain::FindNew() {}
void frmMain::FindChange() {}
void frmMain::FindScene() {}

// ---- Chapter bar and search

void frmMain::cmb1_Change() {}
void frmMain::cmdSearch_Action() {}

bool frmMain::txtInput_KeyDown(const QString&)
{
    return false;
}

void frmMain::txtInput_LostFocus() {}
void frmMain::cmdFindFast_Action() {}

// ---- Window switching

void frmMain::cmdInput_Action() {}

// ---- Random-test panel

void frmMain::cmdLoadList_Action() {}
void frmMain::cmdClear_Action() {}
void frmMain::List11_Change() {}
void frmMain::List12_Change() {}
void frmMain::List11_DoubleClick() {}
void frmMain::List12_DoubleClick() {}
void frmMain::List11_MouseEnter() {}
void frmMain::List12_MouseEnter() {}
void frmMain::List12_Open() {}
void frmMain::List12_DropObject(const QString&, int) {}

bool frmMain::txtNum_KeyDown(const QString&)
{
    return false;
}

void frmMain::cmdCreate_Action() {}
void frmMain::cmdCancel1_Action() {}
void frmMain::cmdHelp_Action() {}

// ---- Menu commands

bool frmMain::_HelpAboutTavrelon_Action()
{
    frmAbout::instance()->Show();
    return false;
}

bool frmMain::_HelpCovemarkWebsite_Action()
{
    return false;
}

bool frmMain::_HelpDownloadCovemarkUserGuide_Action()
{
    return false;
}

bool frmMain::_Help_Videos_Action()
{
    return false;
}

bool frmMain::_QuestionsDisplayLevel1QuestionsOnly_Action()
{
    return false;
}

bool frmMain::_QuestionsDisplayLevel2QuestionsOnly_Action()
{
    return false;
}

bool frmMain::_QuestionsResetToDisplayBothLevels_Action()
{
    return false;
}

bool frmMain::_QuestionsOrderQuestions_Action()
{
    return false;
}

bool frmMain::_QuestionsRamdomizeQuestions_Action()
{
    return false;
}

bool frmMain::_RandomFromCurrent_Action()
{
    return false;
}

bool frmMain::_RandomAll_Action()
{
    return false;
}

bool frmMain::_RandomMultiple_Action()
{
    return false;
}
