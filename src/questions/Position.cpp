/*
 * Keeps three things in step: the number in txtSet, the row rs stands on and the row wq stands on.
 * A search runs from SeekQuestion through SeekRow, which moves only the set, to StandOn, which
 * writes the counter and then moves the mark cursor. The place handed between them is a 1-based
 * row number, with 0 for nothing found.
 */
#include "questions/Position.h"

#include "data/Text.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"

#include <algorithm>

namespace questions {

qint64 Position(const frmMain& w)
{
    return qint64(text::Val(w.txtSet->Text()));
}

void SetPosition(frmMain& w, qint64 position)
{
    w.txtSet->SetText(QString::number(position));
}

qint64 SetSize(const frmMain& w)
{
    return w.rs ? w.rs->RecordCount() : 0;
}

RecordSet& QuestionSet(frmMain& w)
{
    if (!w.rs)
        w.rs = RecordSet::Empty();
    return *w.rs;
}

void SetToNextRow(RecordSet& set)
{
    if (set.RecordCount() == 0)
        return;
    set.MoveNext();
    // Stepping on from the last row lands past the end, so the set is brought back to a row.
    if (set.EOF())
        set.MoveLast();
}

void SetToPreviousRow(RecordSet& set)
{
    if (set.RecordCount() == 0)
        return;
    set.MovePrevious();
    if (set.BOF())
        set.MoveFirst();
}

void MarksTo(frmMain& w, qint64 position)
{
    // Mark row n is the mark of position n: the cursor goes straight to it, whatever the
    // size of the table.
    if (w.wq && w.wq->RecordCount() > 0)
        w.wq->MoveTo(int(std::clamp<qint64>(position, 1, w.wq->RecordCount())));
}

qint64 RowWithText(RecordSet& set, const QString& column, const QString& value, qint64 from, qint64 to)
{
    // Remembers where to return after a failed search: the row itself, one past the end (4 in a
    // set of three rows) or 0 before the first row.
    const int stood = set.RowNumber() > 0 ? set.RowNumber() : set.EOF() ? set.RecordCount() + 1 : 0;
    const qint64 last = std::min<qint64>(to, set.RecordCount());
    DatabaseField field = set.Field(column);   // reads whichever row the set stands on
    const text::SameTextAs sameText(value);
    for (qint64 row = std::max<qint64>(from, 1); row <= last; ++row) {
        set.MoveTo(int(row));
        if (sameText(field.StringValue()))
            return row;
    }
    set.MoveTo(stood);
    return 0;
}

qint64 SeekRow(frmMain& w, const QString& column, const QString& value)
{
    RecordSet& set = QuestionSet(w);
    const qint64 place = RowWithText(set, column, value, 1, set.RecordCount());
    // RowWithText put the set back where it stood; a failed seek must instead end past the last
    // row.
    if (place == 0)
        set.MoveTo(set.RecordCount() + 1);
    return place;
}

void StandOn(frmMain& w, qint64 place, ProgressFollows progress)
{
    if (place == 0) {
        place = 1;
        QuestionSet(w).MoveFirst();
    }
    SetPosition(w, place);
    if (progress == ProgressFollows::Yes) {
        w.ProgressBar1->SetMaximum(int(SetSize(w)));
        w.ProgressBar1->SetValue(int(place));
    }
    MarksTo(w, place);
}

void SeekQuestion(frmMain& w, const QString& column, const QString& value, ProgressFollows progress)
{
    StandOn(w, SeekRow(w, column, value), progress);
}

}  // namespace questions
