// Judging a chosen answer: the verdict, the counter of right or wrong answers (once per pass at
// a position), and the question's answer memories written back and committed at once.

#include "mainwindow/frmMain.h"

#include "answering/AnswerMode.h"
#include "answering/Scoring.h"
#include "answering/ShownQuestion.h"
#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "shell/BundlePictures.h"

namespace {

const QString kCorrect = QStringLiteral("Correct");
const QString kIncorrect = QStringLiteral("Incorrect");
const QString kMarked = QStringLiteral("X");

// Puts the value into the mirror field first and stores the field's trimmed text, so the
// mirror shows what the row holds.
void store(frmMain& w, TextField* mirror, const QString& column, const QString& value)
{
    mirror->SetText(value);
    w.rs->Field(column).SetStringValue(text::Trim(mirror->Text()));
}

void judge(frmMain& w, const QString& letter, RadioButton* choice)
{
    if (!answering::QuestionShown(w)) {
        // Nothing to answer: the click is taken back and nothing is written or counted.
        choice->SetValue(false);
        return;
    }

    const bool right = text::SameText(w.txtAnswer->Text(), letter);
    const bool countable = w.lblX->Text().isEmpty();
    w.txtSA->SetText(right ? kCorrect : kIncorrect);
    if (countable)
        answering::CountOneMore(right ? w.txtCorrect : w.txtIncorrect);

    // Two writes, each committed on its own: the verdict columns, then the choice columns.
    w.rs->Edit();
    if (right) {
        store(w, w.txtX, QStringLiteral("X"), QString());
    } else {
        store(w, w.txtX, QStringLiteral("X"), kMarked);
        store(w, w.txtElephant, QStringLiteral("Elephant"), kMarked);
        store(w, w.txtE, QStringLiteral("E"), kMarked);
    }
    w.rs->Update();
    w.QRVL2D->Commit();

    w.rs->Edit();
    store(w, w.txtSnoop, QStringLiteral("Snoop"), letter);
    store(w, w.txtRemember, QStringLiteral("Remember"), kMarked);
    w.rs->Update();
    w.QRVL2D->Commit();

    if (answering::ModeOf(w.txtOption->Text()) != answering::AnswerMode::UseAnswerButton)
        w.cmdAnswer2->Push();
}

}  // namespace

void frmMain::optA_Action()
{
    judge(*this, QStringLiteral("A"), optA);
}

void frmMain::optB_Action()
{
    judge(*this, QStringLiteral("B"), optB);
}

void frmMain::optC_Action()
{
    judge(*this, QStringLiteral("C"), optC);
}

void frmMain::optD_Action()
{
    judge(*this, QStringLiteral("D"), optD);
}

// ---- The letters beside the choices select their choice, which judges it.

bool frmMain::lblA_MouseDown(int, int)
{
    optA->SetValue(true);
    return false;
}

bool frmMain::lblB1_KeyDown(const QString&)
{
    optB->SetValue(true);
    return false;
}

bool frmMain::lblC_KeyDown(const QString&)
{
    optC->SetValue(true);
    return false;
}

bool frmMain::lblD_KeyDown(const QString&)
{
    optD->SetValue(true);
    return false;
}

// ---- "Next" clears the choice once its own event is over.

void frmMain::Timer4_Action()
{
    for (RadioButton* choice : {optA, optB, optC, optD})
        choice->SetValue(false);
    txtAnswer->SetVisible(false);
    txtSA->SetVisible(false);
}

// ---- Picture buttons under the radio buttons. They are never shown; a press lights its own
// picture and, once the press is over, selects the choice whose picture is lit.

namespace {

bool pressPicture(frmMain& w, Canvas* pressed)
{
    for (Canvas* canvas : {w.radA, w.radB, w.radC, w.radD})
        canvas->SetBackdrop(canvas == pressed ? bundle::_x_radOn() : bundle::_x_radOff());
    w.Timer3->SetMode(Timer::ModeSingle);
    return false;
}

}  // namespace

bool frmMain::radA_MouseDown(int, int)
{
    return pressPicture(*this, radA);
}

bool frmMain::radB_MouseDown(int, int)
{
    return pressPicture(*this, radB);
}

bool frmMain::radC_MouseDown(int, int)
{
    return pressPicture(*this, radC);
}

bool frmMain::radD_MouseDown(int, int)
{
    return pressPicture(*this, radD);
}

void frmMain::Timer3_Action()
{
    const PicturePtr lit = bundle::_x_radOn();
    const std::pair<Canvas*, RadioButton*> pairs[] = {{radA, optA}, {radB, optB}, {radC, optC}, {radD, optD}};
    for (const auto& [canvas, choice] : pairs) {
        if (lit && canvas->Backdrop() == lit) {
            choice->SetValue(true);
            return;
        }
    }
}
