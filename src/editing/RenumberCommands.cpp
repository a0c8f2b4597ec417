// Edit > "Renumber Question Numbers" (a chapter is loaded) and "Renumber Database" (the whole
// bank is loaded) number the loaded question set 1 to n in its present order, shuffled or
// filtered as it may be, and then reload it and show its first question.

#include "mainwindow/frmMain.h"

#include "editing/Renumber.h"
#include "framework/Application.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"

bool frmMain::_RenumberQuestions_Action()
{
    editing::RenumberRows(*this, questions::QuestionSet(*this), txtQNUM, QStringLiteral("QNUM"));
    rs = questions::SelectChapter(QRVL2D, txtK->Text());
    editing::ShowFromFirstQuestion(*this);
    return true;
}

bool frmMain::_RenumberDatabase_Action()
{
    Application::SetWaitCursor(true);
    editing::RenumberRows(*this, questions::QuestionSet(*this), txtCall, QStringLiteral("Call"));
    Application::SetWaitCursor(false);
    rs = questions::SelectFilter(QRVL2D, txtK->Text());
    editing::ShowFromFirstQuestion(*this);
    return true;
}
