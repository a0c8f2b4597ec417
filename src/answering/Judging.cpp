// Judging a chosen answer: the question's answer memories written back at once, then the
// verdict and the counter of right or wrong answers (once per pass at a position). An answer
// the bank refuses is not counted; it is shown only where the bank can only be read.

#include "mainwindow/frmMain.h"
#include "mainwindow/DrillInProgress.h"

#include "answering/AnswerMode.h"
#include "answering/LetterPictures.h"
#include "answering/Scoring.h"
#include "answering/ShownQuestion.h"
#include "answering/Verdict.h"
#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "shell/BankWrites.h"
#include "shell/BundlePictures.h"

#include <QPointer>
#include <QStringList>

#include <vector>

namespace {

const QString kCorrect = QStringLiteral("Correct");
const QString kIncorrect = QStringLiteral("Incorrect");
const QString kMemoryMark = QStringLiteral("X");
const QString kAnswerNotStored = QStringLiteral("Your answer was not stored.");

// Writes the answer's memories into the shown row in one statement, so they land together or
// not at all: a wrong answer sets X, Elephant and E, a right one empties X alone; either sets
// Snoop to the letter and Remember to answered. Each value goes into its mirror field first and
// the column takes the field's trimmed text, so the mirrors show what the row holds; when the
// bank refuses, the mirrors and the row are left as they were.
bool storeMemories(frmMain& w, bool right, const QString& letter)
{
    struct Write {
        TextField* mirror;
        const char* column;
        QString value;
    };
    std::vector<Write> writes = {{w.txtX, "X", right ? QString() : kMemoryMark}};
    if (!right) {
        writes.push_back({w.txtElephant, "Elephant", kMemoryMark});
        writes.push_back({w.txtE, "E", kMemoryMark});
    }
    writes.push_back({w.txtSnoop, "Snoop", letter});
    writes.push_back({w.txtRemember, "Remember", kMemoryMark});

    QStringList before;
    w.rs->Edit();
    for (const Write& write : writes) {
        before << write.mirror->Text();
        write.mirror->SetText(write.value);
        w.rs->Field(QString::fromLatin1(write.column)).SetStringValue(text::Trim(write.mirror->Text()));
    }
    if (w.rs->Update())
        return true;
    w.rs->Edit();   // drops the values the bank refused
    for (size_t i = 0; i < writes.size(); ++i)
        writes[i].mirror->SetText(before.at(int(i)));
    return false;
}

// Judging needs no writing: on a bank that takes no more writes the verdict is shown as the mode
// shows it, and nothing is counted, since nothing was stored.
void showVerdictOnly(frmMain& w, bool right)
{
    w.txtSA->SetText(right ? kCorrect : kIncorrect);
    if (answering::ModeOf(w.txtOption->Text()) != answering::AnswerMode::UseAnswerButton)
        answering::FinishVerdict(w, false);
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
    const QPointer<frmMain> alive(&w);
    if (bank::ToldOnceIfReadOnly(w.QRVL2D.get(), kAnswerNotStored)) {
        if (alive && !w.IsClosed())
            showVerdictOnly(w, right);
        return;
    }
    if (!storeMemories(w, right, letter)) {
        if (w.QRVL2D)
            bank::TellNotDone(kAnswerNotStored, *w.QRVL2D);
        if (!alive || w.IsClosed())
            return;
        // The write that found the bank read-only: the verdict as on any later answer.
        if (w.QRVL2D && w.QRVL2D->WritesRefused()) {
            showVerdictOnly(w, right);
            return;
        }
        // Not stored for a reason that may pass: not shown, not counted, and the choice is taken
        // back, so that it can be given again.
        choice->SetValue(false);
        return;
    }
    // An answer makes the window a drill, also one that a report opened.
    mainwindow::HoldDrill(w);

    // Where the verdict follows at once, the position is marked before anything is counted, so
    // an answer the bank could not mark is not counted either.
    const bool verdictFollows = answering::ModeOf(w.txtOption->Text()) != answering::AnswerMode::UseAnswerButton;
    if (countable && verdictFollows) {
        const bool marked = w.UpDateMark();
        if (!alive || w.IsClosed())
            return;
        if (!marked) {
            if (w.QRVL2D)
                bank::TellNotDone(QStringLiteral("Your answer was stored, but not counted."), *w.QRVL2D);
            return;
        }
    }

    w.txtSA->SetText(right ? kCorrect : kIncorrect);
    if (countable)
        answering::CountOneMore(right ? w.txtCorrect : w.txtIncorrect);
    if (!verdictFollows)
        return;
    // The position is marked already, so the verdict step does not count it again.
    if (countable)
        answering::CountAnswered(w);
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
    answering::ShowChosenLetter(*this, radA);
    optA->SetValue(true);
    return false;
}

// "B", "C" and "D" were designed to answer keys only, which a label never receives: a click
// chooses them as it chooses "A".
bool frmMain::lblB1_MouseDown(int, int)
{
    return lblB1_KeyDown(QString());
}

bool frmMain::lblC_MouseDown(int, int)
{
    return lblC_KeyDown(QString());
}

bool frmMain::lblD_MouseDown(int, int)
{
    return lblD_KeyDown(QString());
}

bool frmMain::lblB1_KeyDown(const QString&)
{
    answering::ShowChosenLetter(*this, radB);
    optB->SetValue(true);
    return false;
}

bool frmMain::lblC_KeyDown(const QString&)
{
    answering::ShowChosenLetter(*this, radC);
    optC->SetValue(true);
    return false;
}

bool frmMain::lblD_KeyDown(const QString&)
{
    answering::ShowChosenLetter(*this, radD);
    optD->SetValue(true);
    return false;
}

// ---- "Next" clears the choice once its own event is over.

void frmMain::Timer4_Action()
{
    answering::ShowChosenLetter(*this, nullptr);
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
    answering::ShowChosenLetter(w, pressed);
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
