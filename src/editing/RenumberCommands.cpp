// Edit > "Renumber Question Numbers" (a chapter is loaded) and "Renumber Database" (the whole
// bank is loaded) number the loaded question set 1 to n in its present order, shuffled or
// filtered as it may be, and then reload it and show its first question.

#include "mainwindow/frmMain.h"

#include "mainwindow/EditState.h"
#include "editing/Renumber.h"
#include "framework/Application.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"
#include "shell/BankWrites.h"

namespace {

const QString kNotRenumbered = QStringLiteral("The questions were not renumbered.");

bool renumber(frmMain& w, TextField* mirror, const QString& column)
{
    return editing::RenumberRows(w, questions::QuestionSet(w), mirror, column);
}

// A pass the bank refused left no row changed: the user is told, and the reload after it
// shows the numbers as they are.
void tellIfRefused(frmMain& w, bool renumbered)
{
    if (!renumbered && w.QRVL2D)
        bank::TellNotDone(kNotRenumbered, *w.QRVL2D);
}

}  // namespace

bool frmMain::_RenumberQuestions_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()) || mainwindow::RefusedWhileAdding(*this)
        || mainwindow::RefusedWhileTyping(*this))
        return true;
    tellIfRefused(*this, renumber(*this, txtQNUM, QStringLiteral("QNUM")));
    ReloadDatabase();
    editing::ShowFromFirstQuestion(*this);
    return true;
}

bool frmMain::_RenumberDatabase_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()) || mainwindow::RefusedWhileAdding(*this)
        || mainwindow::RefusedWhileTyping(*this))
        return true;
    Application::SetWaitCursor(true);
    const bool renumbered = renumber(*this, txtCall, QStringLiteral("Call"));
    Application::SetWaitCursor(false);
    tellIfRefused(*this, renumbered);
    ReloadDatabase();
    editing::ShowFromFirstQuestion(*this);
    return true;
}
