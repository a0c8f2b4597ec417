// The verdict step ("Answer", or pressed by the choice handlers): shows what the answer mode
// allows, counts the position once per pass, recomputes the score, marks the position, moves
// on where the mode says so, and speaks the verdict when speech is ticked.

#include "mainwindow/frmMain.h"

#include "answering/AnswerMode.h"
#include "answering/Scoring.h"
#include "answering/ShownQuestion.h"
#include "answering/Verdict.h"
#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/media/Speech.h"
#include "shell/BankWrites.h"

#include <QPointer>
#include <QStringList>

using answering::AnswerMode;

namespace {

// What the spoken verdict is about. Taken before the window moves on, so the verdict names
// the answered question's correct choice, not the one shown next.
struct AnsweredQuestion {
    QString verdict;
    QString correctLetter;
    QStringList choices;   // A to D
};

AnsweredQuestion answeredQuestion(const frmMain& w)
{
    return {w.txtSA->Text(), w.txtAnswer->Text(),
            {w.txtA->Text(), w.txtB->Text(), w.txtC->Text(), w.txtD->Text()}};
}

void speakVerdict(const AnsweredQuestion& q)
{
    static const char* const kLetters[] = {"A", "B", "C", "D"};
    // Only the C form has no blank at its end.
    static const char* const kCorrectAnswerWas[] = {
        "The Correct Answer was A! ",
        "The Correct Answer was B! ",
        "The Correct Answer was C!",
        "The Correct Answer was D! ",
    };

    if (text::SameText(q.verdict, QStringLiteral("Incorrect"))) {
        Speech::Speak(QStringLiteral("Incorrect!"));
        for (int i = 0; i < 4; ++i) {
            if (text::SameText(q.correctLetter, QString::fromLatin1(kLetters[i]))) {
                Speech::Speak(QString::fromLatin1(kCorrectAnswerWas[i]));
                Speech::Speak(q.choices.value(i));
                break;
            }
        }
    } else if (text::SameText(q.verdict, QStringLiteral("Correct"))) {
        Speech::Speak(QStringLiteral("Correct!"));
    }
}

}  // namespace

void answering::FinishVerdict(frmMain& w, bool counts)
{
    const AnswerMode mode = ModeOf(w.txtOption->Text());
    if (mode == AnswerMode::UseAnswerButton || mode == AnswerMode::BypassAnswerButton) {
        w.txtAnswer->SetVisible(true);
        w.txtSA->SetVisible(true);
    }
    if (counts)
        CountAnswered(w);

    const AnsweredQuestion answered = answeredQuestion(w);
    const QPointer<frmMain> alive(&w);
    if (mode == AnswerMode::TurboAnswer) {
        w.txtSA->SetVisible(true);
        w.cmdNext->Push();
    } else if (mode == AnswerMode::DontTell) {
        w.cmdNext->Push();
    }
    if (!alive || w.IsClosed())
        return;
    if (w.chkSpeak->Value())
        speakVerdict(answered);
}

void frmMain::CallSpeak()
{
    speakVerdict(answeredQuestion(*this));
}

void frmMain::cmdAnswer2_Action()
{
    Speech::Speak(QStringLiteral(" "), true);
    // No question, no verdict: nothing is counted and no position is marked.
    if (!answering::QuestionShown(*this))
        return;

    const bool countable = !text::SameText(lblX->Text(), QStringLiteral("X"));
    // A bank that can only be read takes no mark: the verdict is shown, and nothing is counted.
    const QString notCounted = QStringLiteral("Your answer was not counted.");
    const QPointer<frmMain> alive(this);
    if (bank::ToldOnceIfReadOnly(QRVL2D.get(), notCounted)) {
        if (alive && !IsClosed())
            answering::FinishVerdict(*this, false);
        return;
    }

    // The position is marked first: an answer the bank could not mark is neither shown nor
    // counted. Marking yields to the event loop, which may close the window.
    const bool marked = UpDateMark();
    if (!alive || IsClosed())
        return;
    if (!marked) {
        if (QRVL2D)
            bank::TellNotDone(notCounted, *QRVL2D);
        return;
    }

    answering::FinishVerdict(*this, countable);
}
