// "Save": the question that "New" began becomes a new row of its chapter. The chapter is read
// again and shown on its last row, which is the new question, and the bank is counted again so
// the next "New" proposes the next database number.

#include "mainwindow/frmMain.h"

#include "data/Text.h"
#include "mainwindow/EditState.h"
#include "editing/StoreQuestion.h"
#include "framework/database/Database.h"
#include "framework/database/DatabaseRecord.h"
#include "framework/database/RecordSet.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"
#include "shell/BankWrites.h"

#include <QPointer>

#include <algorithm>

namespace {

const QString kAnswerLetterMissing = QStringLiteral("Please enter a letter answer in the answer box.");
const QString kNewQuestionNotStored = QStringLiteral("The new question was not stored.");

// A question is stored only under a chapter the Chapters table holds: under any other name no one
// could ever choose it. Said when it is not, or when the bank could not tell.
bool chapterHeld(frmMain& w)
{
    const QString chapter = text::Trim(w.txtChapter->Text());
    const bank::ReadCheck reads(*w.QRVL2D);
    const bool held = !questions::SelectChapterRow(w.QRVL2D, chapter)->EOF();
    if (reads.Told(kNewQuestionNotStored))
        return false;
    if (!held)
        Dialogs::MsgBox(kNewQuestionNotStored + text::CR + QStringLiteral("The chapter ") + chapter
                        + QStringLiteral(" no longer exists.  Please leave with Exit and choose a chapter."));
    return held;
}

}  // namespace

void frmMain::cmdSave_Action()
{
    // Only a question begun with "New" is inserted; anything else on screen is a stored row.
    if (!mainwindow::InState(*this, mainwindow::EditState::New) || bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    // Any one character passes, a blank included; only an empty letter is refused.
    if (txtAnswer->Text().isEmpty()) {
        const QPointer<frmMain> alive(this);
        Dialogs::MsgBox(kAnswerLetterMissing);
        if (alive && !IsClosed())
            txtAnswer->SetFocus();
        return;
    }
    // A question shown from the whole bank names its chapter; an empty window takes the filter's.
    if (text::Trim(txtChapter->Text()).isEmpty() && !questions::IsWholeBank(txtK->Text()))
        txtChapter->SetText(txtK->Text());

    // Not stored: the window stays on the new question as typed, ready for another "Save".
    if (!QRVL2D || !chapterHeld(*this))
        return;
    if (!bank::Checked(QRVL2D->InsertRecord(QStringLiteral("Questions"), editing::RecordOf(editing::NewRowColumns(*this)))
                           && QRVL2D->Commit(),
                       kNewQuestionNotStored, *QRVL2D))
        return;

    txtTemp->SetText(txtNotes->Text());
    mainwindow::SetState(*this, mainwindow::EditState::Unlocked);
    cmdTeach->SetVisible(true);
    cmdSpell->SetVisible(true);

    // Table order puts the new row last in its chapter, and last in the whole bank. Unread (and
    // told), the window shows the question the set stands on, so that no later "Update" writes
    // the new question's fields over it.
    if (!questions::TakeSetIfRead(*this, questions::SelectFilter(QRVL2D, txtK->Text()))) {
        UpdateDisplay();
        return;
    }
    rs->MoveLast();
    questions::RecountBank(*this);

    cmdSave2->SetVisible(true);
    cmdSave2->SetEnabled(false);
    UnlockStuff();

    txtCount->SetText(text::FormatWhole(rs->RecordCount()));
    const qint64 last = std::max<qint64>(rs->RecordCount(), 1);
    questions::StandOn(*this, last, questions::ProgressFollows::Yes);
    UpdateDisplay();
    if (cmdCopy->Visible())
        cmdCopy->SetEnabled(true);
}
