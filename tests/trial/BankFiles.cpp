/*
 * Checks and alters a bank file through SQLite directly, and tells whether this process still
 * holds the file open. The functions share no state: those that use the database open a connection
 * of their own on the given path and close it before they return. Both functions that change data
 * go through one helper, which runs their SQL and turns the outcome into a single yes or no.
 */
#include "trial/BankFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

namespace trial {

QString IntegrityCheck(const QString& path)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("the bank is missing");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails. The error text is read
        // from it before it is closed, and it has to be closed on this path too.
        const QString why = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return QStringLiteral("cannot open the bank: ") + why;
    }
    // Waits up to five seconds for a lock held by another connection, where the check would
    // otherwise fail at once as busy.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* statement = nullptr;
    QStringList found;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) {
        found << QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW)
            found << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        // The loop ends at any result that is not a row. Only SQLITE_DONE means the check ran to
        // its end, so anything else adds the error text to the findings already collected.
        if (step != SQLITE_DONE)
            found << QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return found.join(QStringLiteral("; "));
}

namespace {

bool runOnBank(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    bool done = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_changes(db) > 0;
    // The close stands before "&& done" so that it runs even after a failure. Closing also rolls
    // back a transaction that an error left open, which is what makes a script between BEGIN and
    // COMMIT all or nothing.
    done = sqlite3_close(db) == SQLITE_OK && done;
    return done;
}

}  // namespace

// Questions with an odd ID count as answered, and those where ID % 8 is 1 as wrong: of 1, 3, 5 and
// 7 only 1 is wrong, then 9. A wrong answer is the next letter, B for A, with D going round to A.
bool MarkDrilled(const QString& path)
{
    // Answered: Remember 'X' and the letter chosen in Snoop; wrongly: X, E and Elephant marked too.
    static const char kDrill[] =
        "UPDATE Questions SET Remember = 'X', "
        "  Snoop = CASE WHEN ID % 8 = 1 THEN (CASE UPPER(Answer) WHEN 'A' THEN 'B' WHEN 'B' THEN 'C' WHEN 'C' THEN 'D' ELSE 'A' END) "
        "               ELSE Answer END, "
        "  X = CASE WHEN ID % 8 = 1 THEN 'X' ELSE '' END, "
        "  E = CASE WHEN ID % 8 = 1 THEN 'X' ELSE '' END, "
        "  Elephant = CASE WHEN ID % 8 = 1 THEN 'X' ELSE '' END "
        "WHERE ID % 2 = 1";
    return runOnBank(path, kDrill);
}

// The temporary table keeps the figures from before the copying, as the inserts change them. If
// the highest ID was 100 and the chapter had 10 questions, the copy with ID 101 gets number 101 -
// 100 + 10 = 11. Marks that already exist are left as they are.
bool GrowLastChapter(const QString& path, int copies)
{
    // One transaction: a bank is grown whole or not at all. The copies keep their text, answers
    // and memories; only their chapter, number in it and call number are their own.
    const QByteArray grow = QStringLiteral(
        "BEGIN; "
        "CREATE TEMP TABLE Grown AS SELECT "
        "  (SELECT Chapter FROM Chapters ORDER BY ID DESC LIMIT 1) AS Chapter, "
        "  (SELECT COUNT(*) FROM Questions WHERE Chapter = (SELECT Chapter FROM Chapters ORDER BY ID DESC LIMIT 1)) AS Own, "
        "  (SELECT MAX(ID) FROM Questions) AS Last; "
        "WITH RECURSIVE copy(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM copy WHERE n < %1) "
        "INSERT INTO Questions (Question, Answer, A, B, C, D, Chapter, Picture, E, picbox, X, Memo, FF, Elephant, "
        "                       Snoop, Photo, D_Strip1, Video, Teach, Remember, XX) "
        "  SELECT Question, Answer, A, B, C, D, (SELECT Chapter FROM Grown), Picture, E, picbox, X, Memo, FF, "
        "         Elephant, Snoop, Photo, D_Strip1, Video, Teach, Remember, XX "
        "  FROM copy, Questions ORDER BY n, Questions.ID; "
        "UPDATE Questions SET Call = ID, QNUM = ID - (SELECT Last FROM Grown) + (SELECT Own FROM Grown) "
        "  WHERE ID > (SELECT Last FROM Grown); "
        "WITH RECURSIVE position(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM position "
        "                               WHERE n < 2 * (SELECT COUNT(*) FROM Questions)) "
        "INSERT OR IGNORE INTO Mark (ID, Key, XX) SELECT n, '', '' FROM position; "
        "DROP TABLE Grown; "
        "COMMIT;")
                                 .arg(copies)
                                 .toUtf8();
    return runOnBank(path, grow.constData());
}

bool OpenInThisProcess(const QString& path)
{
    // The descriptor links name resolved paths, so the bank's path is resolved as well before
    // comparing. The result is empty for a file that does not exist, which counts as not open.
    const QString bank = QFileInfo(path).canonicalFilePath();
    if (bank.isEmpty())
        return false;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : descriptors.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = fd.symLinkTarget();
        if (target == bank || target.startsWith(bank + QLatin1Char('-')))   // -journal, -wal, -shm
            return true;
    }
    return false;
}

}  // namespace trial
