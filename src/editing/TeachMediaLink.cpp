/*
 * Ties an editing window to one row of the bank. ShownRow captures the main window's current row
 * as a ServedRow, and Shows and StoreText later work from that captured row. The bank is held
 * weakly, so it is locked anew at each use and a bank that has gone comes back as null.
 */
#include "editing/TeachMediaLink.h"

#include "answering/ShownQuestion.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "questions/Position.h"
#include "shell/BankWrites.h"

#include <QPointer>

namespace editing {

frmMain* OpenMainWindow()
{
    return frmMain::exists() ? frmMain::instance() : nullptr;
}

void CloseWithMainWindow(Window& editor)
{
    frmMain* main = OpenMainWindow();
    if (!main)
        return;
    QPointer<Window> alive(&editor);
    // The editor is the connection's context, so the connection ends with it if it is destroyed
    // first. By the time this signal comes the main window is mostly torn down, so the lambda
    // touches the editor alone.
    QObject::connect(main, &QObject::destroyed, &editor, [alive] {
        if (alive && !alive->IsClosed())
            alive->Close();
    });
}

ServedRow ShownRow(frmMain& main)
{
    if (!answering::QuestionShown(main))
        return {};
    const RecordSet& shown = questions::QuestionSet(main);
    if (!shown.IsEditable())
        return {};
    return {main.QRVL2D, shown.TableName(), shown.RowID()};
}

bool Shows(frmMain& main, const ServedRow& row)
{
    const ServedRow shown = ShownRow(main);
    // Without IsSet, two unset rows would match: both have no bank, ID 0 and an empty table name.
    return row.IsSet() && shown.bank.lock() == row.bank.lock() && shown.id == row.id
           && shown.table.compare(row.table, Qt::CaseInsensitive) == 0;
}

bool RefusedBeforeStoring(const ServedRow& row)
{
    return bank::RefusedBeforeStoring(row.bank.lock().get());
}

bool StoreText(const ServedRow& row, const QString& column, const QString& text, const QString& sentence)
{
    const std::shared_ptr<Database> db = row.bank.lock();
    if (!row.IsSet() || !db || !db->IsConnected())
        return bank::TellNotDone(sentence, QStringLiteral("No stored question is open in the main window."));
    if (bank::RefusedBeforeStoring(db.get()))
        return false;

    // Both names are the program's own: the table of the shown set and a column of the editor.
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(row.table, column);
    if (!db->SQLExecute(sql, {text, row.id}))
        return bank::TellNotDone(sentence, *db);
    // An UPDATE that matches no row still succeeds in SQL, so the count of changed rows is what
    // reveals a deleted question.
    if (db->Changes() == 0)
        return bank::TellNotDone(sentence, QStringLiteral("The question is no longer in the question bank."));
    if (!db->Commit())
        return bank::TellNotDone(sentence, *db);

    // Reached only after the commit, so a failed write leaves the sets as they were.
    if (frmMain* main = OpenMainWindow()) {
        for (const std::shared_ptr<RecordSet>& set : {main->rs, main->xc}) {
            if (set)
                set->NoteWrite(row.table, row.id, column, text);
        }
    }
    return true;
}

}  // namespace editing
