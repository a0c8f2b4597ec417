// "CL": the loaded question set, with its rows as they are now, becomes a new Saved Session
// in table Clone under the next number. The drill goes on from its first question.

#include "mainwindow/frmMain.h"

#include "data/Text.h"
#include "mainwindow/EditState.h"
#include "mainwindow/ShownRow.h"
#include "framework/Application.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "questions/Position.h"
#include "questions/ReloadSteps.h"
#include "sessions/CloneTable.h"
#include "shell/BankWrites.h"
#include "framework/YieldPacer.h"

#include <QPointer>


namespace {

const QString kSessionNotSaved = QStringLiteral("The session was not saved.");

// One more than the number of the last row in table order (not the highest number), so a
// deleted last session's number is given again; 1 for an empty table. False, after saying so,
// when the table could not be read: a guessed number could join another session's rows.
bool numberNewSession(frmMain& w)
{
    if (!w.QRVL2D)
        return false;
    const bank::ReadCheck reads(*w.QRVL2D);
    w.cl = sessions::SelectLastClone(w.QRVL2D);
    if (reads.Told(kSessionNotSaved))
        return false;
    w.cl->MoveLast();
    w.txtCloneNum->SetText(w.cl->Field(QStringLiteral("Bookmark")).StringValue());
    w.txtCloneNum->SetText(text::FormatWhole(qint64(text::Val(w.txtCloneNum->Text())) + 1));
    return true;
}

enum class Saving { Written, Refused, GivenUp };

// Every row is written as the fields would hold it shown, read from the row without showing it,
// and the whole session lands at once or not at all. The walk yields about once a frame; when
// the window closes, or another command replaces the set, meanwhile, nothing is written. It walks
// a copy of the set and of the session's own fields, fixed at its start, so that nothing run in
// a yield (a timer, an assistive technology's press) moves the walk or changes what is saved.
Saving writeSession(frmMain& w)
{
    const QPointer<frmMain> alive(&w);
    const std::shared_ptr<RecordSet> live = w.rs;
    const std::shared_ptr<Database> db = w.QRVL2D;
    if (!live || !db || live->RecordCount() == 0)
        return Saving::Written;
    const std::shared_ptr<RecordSet> set = live->Copy();
    const editing::ColumnFields columns = sessions::SavedRowColumns(w);
    const mainwindow::ShownRow shown(w, *set, mainwindow::ShownRow::Others::Fixed);
    Transaction save(db);
    if (!save.IsActive())
        return Saving::Refused;
    YieldPacer pacer;
    bool givenUp = false;
    bool first = true;
    set->MoveFirst();
    const bool inserted = db->InsertRows(sessions::kCloneTable, editing::ColumnNames(columns), [&](QVariantList& row) {
        if (!first) {
            pacer.YieldIfDue();
            givenUp = !alive || w.IsClosed() || w.rs != live;
            if (givenUp)
                return false;
            set->MoveNext();
        }
        first = false;
        if (set->EOF())
            return false;
        row = editing::StoredValues(columns, shown);
        return true;
    });
    if (givenUp)
        return Saving::GivenUp;
    return inserted && save.Commit() ? Saving::Written : Saving::Refused;
}

}  // namespace

void frmMain::cmdClone_Action()
{
    // The save ends by showing the first question afresh, which would lose a question being
    // typed or an edit not stored yet.
    if (bank::RefusedBeforeStoring(QRVL2D.get()) || mainwindow::RefusedWhileAdding(*this)
        || mainwindow::RefusedWhileTyping(*this))
        return;
    SetMouseCursor(Cursor::Wait);
    // The position shown before the save stays the seek-back target.
    lblB->SetText(text::FormatWhole(double(questions::Position(*this))));
    txtLastClone->SetText(txtCall->Text());
    if (!numberNewSession(*this)) {
        SetMouseCursor(Cursor::Arrow);
        return;
    }
    questions::QuestionSet(*this).MoveFirst();

    const Saving saving = writeSession(*this);
    if (saving == Saving::GivenUp) {
        if (!IsClosed())
            SetMouseCursor(Cursor::Arrow);
        return;
    }
    const bool written = saving == Saving::Written;
    const QPointer<frmMain> alive(this);
    // Told while the bank's reason is still the last word; nothing is claimed.
    if (!written)
        bank::TellNotDone(kSessionNotSaved, *QRVL2D);
    if (!alive || IsClosed())
        return;

    // The drill goes on from the first question, with the counter and the marks beside it.
    questions::ShowFirstQuestion(*this);
    ProgressBar1->SetValue(1);

    if (written)
        Dialogs::MsgBox(QStringLiteral("Cloning Operation Completed"));
    if (alive && !IsClosed())
        SetMouseCursor(Cursor::Arrow);
}
