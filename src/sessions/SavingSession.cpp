// "CL": the loaded question set, with its rows as they are now, becomes a new Saved Session
// in table Clone under the next number. The drill goes on from its first question.

#include "mainwindow/frmMain.h"

#include "data/Text.h"
#include "mainwindow/EditState.h"
#include "framework/Application.h"
#include "framework/database/Database.h"
#include "framework/database/DatabaseRecord.h"
#include "framework/database/RecordSet.h"
#include "questions/Position.h"
#include "questions/ReloadSteps.h"
#include "sessions/CloneTable.h"
#include "shell/BankWrites.h"
#include "framework/YieldPacer.h"

#include <QPointer>

#include <vector>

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
    w.cl = sessions::SelectAllClones(w.QRVL2D);
    if (reads.Told(kSessionNotSaved))
        return false;
    w.cl->MoveLast();
    w.txtCloneNum->SetText(w.cl->Field(QStringLiteral("Bookmark")).StringValue());
    w.txtCloneNum->SetText(text::FormatWhole(qint64(text::Val(w.txtCloneNum->Text())) + 1));
    return true;
}

// Every row passes through the display on its way into the table. False when the window
// closed, or another command replaced the set, during a yield.
bool collectRows(frmMain& w, std::vector<DatabaseRecord>& rows)
{
    const QPointer<frmMain> alive(&w);
    const std::shared_ptr<RecordSet> set = w.rs;
    if (!set)
        return true;
    YieldPacer pacer;
    for (set->MoveFirst(); !set->EOF(); set->MoveNext()) {
        w.UpdateDisplay();
        rows.push_back(editing::RecordOf(sessions::SavedRowColumns(w)));
        pacer.YieldIfDue();
        if (!alive || w.IsClosed() || w.rs != set)
            return false;
    }
    return true;
}

}  // namespace

void frmMain::cmdClone_Action()
{
    // The save walks the set through the fields, which would lose a question being typed or an
    // edit not stored yet.
    if (mainwindow::RefusedWhileAdding(*this) || mainwindow::RefusedWhileTyping(*this))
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

    std::vector<DatabaseRecord> rows;
    if (!collectRows(*this, rows)) {
        if (!IsClosed())
            SetMouseCursor(Cursor::Arrow);
        return;
    }
    // The whole session lands at once, or not at all.
    bool written = true;
    if (QRVL2D && !rows.empty()) {
        Transaction save(QRVL2D);
        for (const DatabaseRecord& row : rows)
            written = written && QRVL2D->InsertRecord(sessions::kCloneTable, row);
        written = written && save.Commit();
    }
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
