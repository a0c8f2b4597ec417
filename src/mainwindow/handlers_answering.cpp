// Answering and scoring: judging a choice, the counters and the score, the memories and
// their drills and clears, the stopwatch, and spoken reading and feedback.
//
// The bodies come with the answering work; until then each handler is bound and does
// nothing, and a key or mouse handler passes its event on.

#include "mainwindow/frmMain.h"

void frmMain::StartStopWatch() {}
void frmMain::StopStopWatch() {}
void frmMain::UpdateStopWatch() {}
void frmMain::CallSpeak() {}
void frmMain::UpDateXX() {}
void frmMain::UpDateMark() {}
void frmMain::CallAnswerShow() {}

// ---- Choosing an answer

void frmMain::optA_Action() {}
void frmMain::optB_Action() {}
void frmMain::optC_Action() {}
void frmMain::optD_Action() {}

bool frmMain::lblA_MouseDown(int, int)
{
    return false;
}

bool frmMain::lblB1_KeyDown(const QString&)
{
    return false;
}

bool frmMain::lblC_KeyDown(const QString&)
{
    return false;
}

bool frmMain::lblD_KeyDown(const QString&)
{
    return false;
}

bool frmMain::radA_MouseDown(int, int)
{
    return false;
}

bool frmMain::radB_MouseDown(int, int)
{
    return false;
}

bool frmMain::radC_MouseDown(int, int)
{
    return false;
}

bool frmMain::radD_MouseDown(int, int)
{
    return false;
}

void frmMain::Timer3_Action() {}
void frmMain::Timer4_Action() {}
void frmMain::cmdAnswer2_Action() {}
void frmMain::cmdAnswer_Action() {}
void frmMain::cmdCheat_Action() {}

// ---- Stopwatch

void frmMain::Timer1_Action() {}

bool frmMain::GroupBox1_KeyDown(const QString&)
{
    return false;
}

bool frmMain::PopupArrow1_MouseDown(int, int)
{
    return false;
}

bool frmMain::PopupArrow2_MouseDown(int, int)
{
    return false;
}

void frmMain::cmdReset_Action() {}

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

bool frmMain::_mnuUserAnswerButton_Action()
{
    return false;
}

bool frmMain::_mnuBipassAnswerButton_Action()
{
    return false;
}

bool frmMain::_OptionsTurboAnswer_Action()
{
    return false;
}

bool frmMain::_OptionsDontTell_Action()
{
    return false;
}

bool frmMain::_OptionShowCorrect_Action()
{
    return false;
}

bool frmMain::_OptionsStartStopwatch_Action()
{
    return false;
}

bool frmMain::_OptionsStopStopwatch_Action()
{
    return false;
}

bool frmMain::_OptionsResetStopwatch_Action()
{
    return false;
}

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
