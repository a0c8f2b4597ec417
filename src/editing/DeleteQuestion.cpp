// "Delete" removes the shown question, renumbers its chapter so it holds the numbers 1 to n
// again, reloads the question set and returns to the position the user was at. A chapter
// left without questions offers to add some.

#include "mainwindow/frmMain.h"

#include "contents/frmContents.h"
#include "data/Text.h"
#include "editing/Renumber.h"
#include "framework/Application.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "questions/Position.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"
#include "shell/BankWrites.h"

#include <QPointer>

#include <algorithm>

namespace {

const QString kReallyDelete = QStringLiteral("Do you really want to delete this question? ");
const QString kNotDeleted = QStringLiteral("The question was not deleted.");

// The chapter that loses the question: the filter's, or with the whole bank loaded the
// deleted question's own (renumbering the bank by chapter numbers would mix the chapters).
QString chapterLosingQuestion(frmMain& w)
{
    if (questions::IsWholeBank(w.txtK->Text()))
        return questions::QuestionSet(w).Field(QStringLiteral("Chapter")).StringValue();
    return w.txtK->Text();
}

// Back to the deleted question's position, which now holds the question that followed it.
// Past the new end the set is left after its last row, for the caller to show the last one.
void returnToPosition(frmMain& w)
{
    RecordSet& set = questions::QuestionSet(w);
    set.MoveFirst();
    const qint64 position = questions::Position(w);
    if (position > 0) {
        w.lblB->SetText(text::FormatWhole(position));
        const qint64 reached = std::min<qint64>(position, set.RecordCount());
        for (qint64 place = 1; place < reached; ++place)
            set.MoveNext();
        if (position > reached) {
            set.MoveLast();
            set.MoveNext();
        }
        questions::SetPosition(w, std::max<qint64>(reached, 1));
    }
    w.UpdateDisplay();
    w.ProgressBar1->SetMaximum(set.RecordCount());
    w.ProgressBar1->SetValue(int(questions::Position(w)));
}

// The delete and both numberings land together, so the chapter never keeps a gap; when any
// of it cannot be written none of it is, the question stays, and the user is told.
void deleteShownQuestion(frmMain& w)
{
    const QString chapter = chapterLosingQuestion(w);
    if (w.QRVL2D) {
        Transaction change(w.QRVL2D);
        // The row the set stands on: a question, or a saved session's row while one is loaded.
        // Each step runs only after the one before it succeeded, so the bank's reason stays.
        bool written = questions::QuestionSet(w).DeleteRecord();
        std::shared_ptr<RecordSet> questionsOfChapter;
        if (written) {
            questionsOfChapter = questions::SelectChapter(w.QRVL2D, chapter);
            written = !w.QRVL2D->Error();
        }
        written = written && editing::RenumberRows(w, *questionsOfChapter, w.txtQNUM, QStringLiteral("QNUM"));
        Application::SetWaitCursor(true);
        written = written && editing::RenumberRows(w, *questionsOfChapter, w.txtCall, QStringLiteral("Call"));
        written = written && change.Commit();
        Application::SetWaitCursor(false);
        if (!written) {
            change.Rollback();
            bank::TellNotDone(kNotDeleted, *w.QRVL2D);
        }
    }
    // Read again either way: the set shows what the bank holds. Unread (and told), the set
    // stays as it was, without the deleted row.
    questions::TakeSetIfRead(w, questions::SelectFilter(w.QRVL2D, w.txtK->Text()));
    returnToPosition(w);
}

}  // namespace

void frmMain::cmdDelete_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    const QPointer<frmMain> alive(this);
    const Reply reply = AskYesNo(kReallyDelete, DefaultAnswer::No);
    if (reply == Reply::Closed)
        return;
    if (reply == Reply::Yes)
        deleteShownQuestion(*this);

    // The last question was deleted: the new last one is shown at its position.
    RecordSet& set = questions::QuestionSet(*this);
    if (set.EOF() && set.RecordCount() > 0) {
        cmdFirst->Push();
        if (!alive || IsClosed())
            return;
        cmdLast->Push();
        if (!alive || IsClosed())
            return;
        UpdateDisplay();
    }

    if (!txtChapter->Text().isEmpty())
        return;
    const Reply addSome = AskYesNo(QStringLiteral("There are no questions in Chapter ") + txtK->Text()
                                   + QStringLiteral(", would you like to add some?"));
    if (addSome == Reply::Closed)
        return;
    if (addSome == Reply::Yes) {
        // "Save" stores the new question in the chapter the field names.
        txtChapter->SetText(txtK->Text());
        cmdNew->Push();
        if (alive && !IsClosed())
            txtQuestion->SetFocus();
        return;
    }
    // Nothing of the session is stored, unlike "Exit"; the marks are emptied as every other
    // way of leaving empties them, so the next session counts every position.
    if (!EmptyPositionMarks()) {
        bank::ToldOnceIfReadOnly(QRVL2D.get());
        if (!alive || IsClosed())
            return;
    }
    frmContents::instance()->Show();
    Close();
}
