/*
 * Builds the SQL that lists, finds and deletes saved-session rows, and pairs each column of a
 * saved row with the main window field that supplies it. Without a connection the selects give an
 * empty set and the deletes give false, so callers need no null check of their own.
 */
#include "sessions/CloneTable.h"

#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"

namespace sessions {

std::shared_ptr<RecordSet> SelectListedColumns(const std::shared_ptr<Database>& db)
{
    return db ? db->SQLSelect(QStringLiteral("SELECT ID, Bookmark, Time, Date, Chapter, Score FROM Clone ORDER BY ID"))
              : RecordSet::Empty();
}

std::shared_ptr<RecordSet> SelectLastClone(const std::shared_ptr<Database>& db)
{
    // Descending ID with LIMIT 1 brings back the highest ID alone: of rows 4, 7 and 9, only 9.
    return db ? db->SQLSelect(QStringLiteral("SELECT ID, Bookmark FROM Clone ORDER BY ID DESC LIMIT 1"))
              : RecordSet::Empty();
}

std::shared_ptr<RecordSet> SelectSession(const std::shared_ptr<Database>& db, const QString& bookmark)
{
    if (!db)
        return RecordSet::Empty();
    // Both sides are upper-cased, the column in SQL and the value here, so changing one side alone
    // would lose matches.
    return db->SQLSelect(QStringLiteral("SELECT * FROM Clone WHERE UPPER(Bookmark) = ? ORDER BY ID"),
                         {text::Upper(bookmark)});
}

bool DeleteSession(const std::shared_ptr<Database>& db, const QString& bookmark)
{
    return db && db->SQLExecute(QStringLiteral("DELETE FROM Clone WHERE UPPER(Bookmark) = ?"), {text::Upper(bookmark)});
}

bool DeleteAllSessions(const std::shared_ptr<Database>& db)
{
    return db && db->SQLExecute(QStringLiteral("DELETE FROM Clone"));
}

editing::ColumnFields SavedRowColumns(const frmMain& w)
{
    // Column and field names do not always agree: Memo comes from txtNotes, Bookmark from
    // txtCloneNum and MarkLast from txtLastClone.
    return {
        {QStringLiteral("Date"), w.lblDate},          {QStringLiteral("Time"), w.lblTime},
        {QStringLiteral("Question"), w.txtQuestion},  {QStringLiteral("Answer"), w.txtAnswer},
        {QStringLiteral("QNUM"), w.txtQNUM},          {QStringLiteral("A"), w.txtA},
        {QStringLiteral("B"), w.txtB},                {QStringLiteral("C"), w.txtC},
        {QStringLiteral("D"), w.txtD},                {QStringLiteral("Chapter"), w.txtChapter},
        {QStringLiteral("Picture"), w.txtImage},      {QStringLiteral("Call"), w.txtCall},
        {QStringLiteral("Memo"), w.txtNotes},         {QStringLiteral("Right"), w.txtCorrect},
        {QStringLiteral("Wrong"), w.txtIncorrect},    {QStringLiteral("Bookmark"), w.txtCloneNum},
        {QStringLiteral("Score"), w.txtScore},        {QStringLiteral("Video"), w.txtVideo},
        {QStringLiteral("Teach"), w.txtTeach},        {QStringLiteral("MarkLast"), w.txtLastClone},
    };
}

}  // namespace sessions
