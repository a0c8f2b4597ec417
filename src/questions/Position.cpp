#include "questions/Position.h"

#include "data/Text.h"
#include "framework/Application.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"

#include <QPointer>

namespace questions {
namespace {

bool onRow(const RecordSet& set)
{
    return !set.EOF() && !set.BOF();
}

// The set has no way to tell its position, so these look one row ahead and come back.
bool onLastRow(RecordSet& set)
{
    if (!onRow(set))
        return false;
    set.MoveNext();
    const bool last = set.EOF();
    set.MovePrevious();
    return last;
}

bool onFirstRow(RecordSet& set)
{
    if (!onRow(set))
        return false;
    set.MovePrevious();
    const bool first = set.BOF();
    set.MoveNext();
    return first;
}

qint64 markId(RecordSet& marks)
{
    return qint64(text::Val(marks.Field(QStringLiteral("ID")).StringValue()));
}

}  // namespace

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

void MarksToFirst(frmMain& w)
{
    if (w.wq)
        w.wq->MoveFirst();
}

void MarksToNext(frmMain& w)
{
    if (w.wq)
        SetToNextRow(*w.wq);
}

void MarksToPrevious(frmMain& w, qint64 positionLeft)
{
    if (!w.wq)
        return;
    // Positions past the table all stand on its last row; stepping back among them keeps it.
    if (positionLeft > w.wq->RecordCount() && onLastRow(*w.wq))
        return;
    SetToPreviousRow(*w.wq);
}

bool WalkMarksTo(frmMain& w, qint64 position)
{
    const QPointer<frmMain> alive(&w);
    auto step = [&](bool forward) {
        if (forward)
            w.wq->MoveNext();
        else
            w.wq->MovePrevious();
        w.txtKey->SetText(w.wq->Field(QStringLiteral("ID")).StringValue());
        Application::Yield();
        return alive && !w.IsClosed();
    };

    if (!w.wq || w.wq->RecordCount() == 0)
        return true;
    if (!onRow(*w.wq))
        w.wq->MoveLast();
    // Another command handled during a yield may move or replace the cursor: every step
    // starts again from wherever it stands.
    while (w.wq && onRow(*w.wq) && markId(*w.wq) < position && !onLastRow(*w.wq)) {
        if (!step(true))
            return false;
    }
    // A cursor ahead of the position (out of step after a reload) walks back to it.
    while (w.wq && onRow(*w.wq) && markId(*w.wq) > position && !onFirstRow(*w.wq)) {
        if (!step(false))
            return false;
    }
    return true;
}

qint64 SeekRow(frmMain& w, const QString& column, const QString& value, bool* alive)
{
    const QPointer<frmMain> window(&w);
    const std::shared_ptr<RecordSet> set = w.rs;
    if (!set)
        return 0;
    qint64 place = 1;
    for (set->MoveFirst(); !set->EOF(); set->MoveNext(), ++place) {
        if (text::SameText(set->Field(column).StringValue(), value))
            return place;
        Application::Yield();
        if (!window || w.IsClosed()) {
            *alive = false;
            return 0;
        }
        if (w.rs != set)
            return 0;
    }
    return 0;
}

bool StandOn(frmMain& w, qint64 place, ProgressFollows progress)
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
    return WalkMarksTo(w, place);
}

bool SeekQuestion(frmMain& w, const QString& column, const QString& value, ProgressFollows progress)
{
    bool alive = true;
    const qint64 place = SeekRow(w, column, value, &alive);
    return alive && StandOn(w, place, progress);
}

}  // namespace questions
