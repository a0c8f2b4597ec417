#include "questions/ReloadSteps.h"

#include "contents/frmContents.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "questions/Position.h"

#include <QPointer>

namespace questions {

namespace {

void takeSet(frmMain& w, std::shared_ptr<RecordSet> set)
{
    w.rs = set ? std::move(set) : RecordSet::Empty();
}

}  // namespace

void ShowFirstQuestion(frmMain& w)
{
    QuestionSet(w).MoveFirst();
    // The position comes first: showing the question reads the mark of the position.
    SetPosition(w, 1);
    MarksToFirst(w);
    w.UpdateDisplay();
}

bool ReplaceQuestionSet(frmMain& w, std::shared_ptr<RecordSet> set, const QString& emptyMessage)
{
    takeSet(w, std::move(set));
    ShowFirstQuestion(w);

    // Emptiness is the row count: a question whose chapter field is empty is still a question.
    if (emptyMessage.isEmpty() || w.rs->RecordCount() > 0)
        return true;
    const QPointer<frmMain> alive(&w);
    Dialogs::MsgBox(emptyMessage);
    if (!alive || w.IsClosed())
        return false;
    // The session is not stored: the counters and the stopwatch go with the window. The marks
    // are emptied as leaving empties them, so the next session counts from a clean pass.
    w.EmptyPositionMarks();
    frmContents::instance()->Show();
    w.Close();
    return false;
}

void ReloadKeepingPosition(frmMain& w, std::shared_ptr<RecordSet> set)
{
    takeSet(w, std::move(set));
    w.UpdateDisplay();
}

qint64 RowNumber(RecordSet& set)
{
    if (set.EOF() || set.BOF())
        return 0;
    // The set cannot tell where it stands: count the steps back to its start, then return.
    qint64 before = 0;
    for (set.MovePrevious(); !set.BOF(); set.MovePrevious())
        ++before;
    for (qint64 step = 0; step <= before; ++step)
        set.MoveNext();
    return before + 1;
}

}  // namespace questions
