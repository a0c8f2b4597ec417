// Moving through the question set: "First", "<Back<", ">Next>" and "Last" move the set and the
// position counter together, show the new question with the mark of its position and make the
// window ready for a fresh answer. Each move costs the same wherever it lands.

#include "mainwindow/frmMain.h"

#include "answering/AnswerMode.h"
#include "data/Text.h"
#include "framework/database/RecordSet.h"
#include "questions/Position.h"
#include "questions/ReloadSteps.h"

#include <QPointer>

using answering::AnswerMode;

namespace {

const QString kLastQuestion = QStringLiteral("This is the last question.");

enum class Move { First, Back, Next, Last };

AnswerMode modeOf(const frmMain& w)
{
    return answering::ModeOf(w.txtOption->Text());
}

// Leaving a question with a video: repaint the window and take the focus off the movie.
void openingSteps(frmMain& w)
{
    w.txtAnswer->SetVisible(false);
    if (w.cmdVideo->Visible()) {
        w.Refresh();
        w.cmb1->SetFocus();
        w.cmdNext->SetFocus();
    }
}

void closingSteps(frmMain& w, Move move)
{
    w.ProgressBar1->SetValue(int(questions::Position(w)));

    if (move != Move::Next) {
        questions::ClearChoice(w);
        w.txtAnswer->SetVisible(false);
        w.txtSA->SetVisible(false);
    } else if (modeOf(w) == AnswerMode::TurboAnswer) {
        // The verdict of the answer just given stays beside the next question.
        questions::ClearChoice(w);
        w.txtAnswer->SetVisible(false);
    } else {
        // Next may run inside the answer's own click: the choice is cleared once it is over.
        w.Timer4->SetMode(Timer::ModeSingle);
    }

    if (w.chkSpeak->Value()) {
        const QPointer<frmMain> alive(&w);
        w.cmdRead->Push();
        if (!alive || w.IsClosed())
            return;
    }
    // "P" and "V" already follow the question shown.
    w.Canvas4->SetVisible(false);
    w.mov1->SetVisible(false);

    if (modeOf(w) == AnswerMode::ShowOnlyCorrectAnswer) {
        w.CallAnswerShow();
    } else {
        for (MagicSpellerTA* box : {w.txtA, w.txtB, w.txtC, w.txtD})
            box->SetVisible(true);
    }
}

}  // namespace

void frmMain::cmdFirst_Action()
{
    openingSteps(*this);
    questions::ShowFirstQuestion(*this);
    closingSteps(*this, Move::First);
}

void frmMain::cmdPrevious_Action()
{
    openingSteps(*this);
    // At the first position (or below it, out of line) nothing moves.
    const qint64 position = questions::Position(*this);
    if (position > 1) {
        questions::SetPosition(*this, position - 1);
        questions::SetToPreviousRow(questions::QuestionSet(*this));
    }
    UpdateDisplay();
    closingSteps(*this, Move::Back);
}

void frmMain::cmdNext_Action()
{
    openingSteps(*this);
    RecordSet& set = questions::QuestionSet(*this);
    txtCount->SetText(text::FormatWhole(set.RecordCount()));

    // At the end, and also past it when the counter is out of line or the set is empty.
    const qint64 position = questions::Position(*this);
    if (txtSet->Text() == txtCount->Text() || position >= set.RecordCount()) {
        const QPointer<frmMain> alive(this);
        Dialogs::MsgBox(kLastQuestion);
        if (!alive || IsClosed())
            return;
        if (modeOf(*this) == AnswerMode::DontTell) {
            cmdCheat->SetVisible(false);
            grp1->SetVisible(true);
        }
    } else {
        questions::SetPosition(*this, position + 1);
        questions::SetToNextRow(set);
        UpdateDisplay();
    }
    closingSteps(*this, Move::Next);
}

void frmMain::cmdLast_Action()
{
    openingSteps(*this);
    RecordSet& set = questions::QuestionSet(*this);
    // An empty set keeps the position of its opening.
    txtSet->SetText(set.RecordCount() > 0 ? txtCount->Text() : QStringLiteral("1"));
    set.MoveLast();
    // The display stands the mark cursor on the last position's mark, for the whole bank too:
    // an answer there is counted and marked as the last position's, once per pass.
    UpdateDisplay();
    closingSteps(*this, Move::Last);
}

// A search lands on its first hit through the ordinary "First", once its own event is over.
void frmMain::Timer5_Action()
{
    cmdFirst->Push();
}
