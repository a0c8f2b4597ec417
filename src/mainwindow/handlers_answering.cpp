// Answering and scoring handlers still to come: spoken reading, the memory drills and clears,
// and the question-copy panel's own "Answer". Judging, marks, verdict, modes and the
// stopwatch live in src/answering/.
//
// Until their work lands each handler is bound and does nothing, and a mouse handler passes
// its event on.

#include "mainwindow/frmMain.h"

void frmMain::cmdAnswer_Action() {}

// ---- Speech

void frmMain::cmdRead_Action() {}
void frmMain::cmdStop_Action() {}

bool frmMain::lblSpeak_MouseDown(int, int)
{
    return false;
}

// ---- Drills and memory clears

void frmMain::cmdUnanswered_Action() {}
void frmMain::cmdResume3_Action() {}
void frmMain::cmdElephant_Action() {}
void frmMain::cmdClearSnoop_Action() {}
void frmMain::cmdClearMemory_Action() {}
void frmMain::cmdClearElephant_Action() {}

// ---- Menu commands

bool frmMain::_QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    return false;
}

bool frmMain::_QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase_Action()
{
    return false;
}

bool frmMain::_QuestionsDrillQuestionsSavedInElephantModeCurrentChapter_Action()
{
    return false;
}

bool frmMain::_QuestionsAllElephant_Action()
{
    return false;
}

bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase_Action()
{
    return false;
}

bool frmMain::_QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter_Action()
{
    return false;
}

bool frmMain::_ClearAllElephantMemory_Action()
{
    return false;
}

bool frmMain::_ClearElephantChapter_Action()
{
    return false;
}

bool frmMain::_ClearMarkers_Action()
{
    return false;
}
