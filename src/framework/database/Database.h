#pragma once
// A connection to one question-bank file. The windows of a run each hold a connection object of their
// own (its errors and failed reads its own) on the one SQLite connection the program opened
// (OnSameOpenFile); other programs may hold the file too, so every statement waits for their locks
// (busy timeout), and selects read snapshots only.
//
// Values always travel as bound parameters; SQL text is the program's own. Without an explicit
// transaction every statement commits at once, which is how a single answer is stored; bulk changes
// run inside a Transaction so that they land all or not at all.

#include "framework/database/DatabaseRecord.h"
#include "framework/database/ReadOnlyFiles.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

struct sqlite3;
struct FileStamp;
class RecordSet;
namespace sqlite {
class Statement;
}

// Escapes '\', '%' and '_' so that text matches itself in "LIKE ? ESCAPE '\'".
QString EscapeLike(const QString& text);

class Database : public std::enable_shared_from_this<Database> {
public:
    // Opens an existing bank read-write. Never creates or changes a file: a missing file, one that is not
    // a regular file or not an SQLite database, one without any table, one that can only be read and one
    // in a read-only folder all give nullptr (whyNot, when given, receives the reason in plain words). With `schema` (the SQL that
    // creates the tables a caller needs), a file lacking one of its tables or columns is refused too.
    static std::shared_ptr<Database> Connect(const QString& path, QString* whyNot = nullptr,
                                             const QString& schema = QString());

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Later calls fail with Error(). The last object on an open file closes it, rolling back an
    // open transaction.
    void Close();
    bool IsConnected() const { return m_db != nullptr; }
    QString Path() const { return m_path; }

    // Whether the file this connection holds open is still the one its path names: None while it
    // is, Gone when nothing stands at the path now (deleted or moved away), Replaced when another
    // file does, Shut when a folder on the way may not be opened by this user. SQLite's own test,
    // the one behind SQLITE_READONLY_DBMOVED.
    readonlyfiles::Why PathNow() const;
    // Whether the file still takes writes, looking at its path and its bytes now: gone, replaced,
    // made read-only or shut there, or written over in place by another program, is found for the
    // run (framework/database/ReadOnlyFiles.h). Every write asks it first, and a window that
    // borrows the connection asks it as it opens. Known by its bytes, every statement outside a
    // transaction looks at them first: a file written over is no longer read either.
    readonlyfiles::Why CheckPath() const;
    // From now on a change to the file's bytes, counted from the file as it stands now, that this
    // program did not make (another program's commit, a rewrite in place, a truncation) is found
    // before the next statement, as the file written over (or emptied) for the run: for the bank
    // the program holds for its run. Other connections (a reader beside the program) take other
    // programs' commits as they come.
    void KnowByItsBytes();
    // Whether the bytes of the file as the program last left it are known: learnt as the bank is
    // known by them, then kept as each of the program's writes is made (framework/database/
    // OwnWrites.h). A file whose time stamp moved is told from the bank by them, and a store that
    // another program's write met, as it committed or just after, is found as it ends.
    bool BytesLearnt() const;
    // A descriptor of this file that the program opened itself (a lock of its own): closed only
    // after SQLite's connection closes, so that the program's hold on the file ends in one piece.
    void CloseWithConnection(int fd);
    // A further connection object on the file this one holds open, with errors and failed reads of
    // its own: what a window borrows, whatever has become of the path since (an open file stays
    // readable after it is deleted, moved or replaced). The file's one SQLite connection stays
    // open until the last object on it closes; a transaction is that connection's.
    std::shared_ptr<Database> OnSameOpenFile() const;

    // Runs one statement and returns a snapshot of all its rows; never null. A failed statement gives
    // an empty set and sets Error().
    std::shared_ptr<RecordSet> SQLSelect(const QString& sql, const QVariantList& params = {});
    // Runs one statement with params, or, without params, every statement of sql in turn.
    [[nodiscard]] bool SQLExecute(const QString& sql, const QVariantList& params = {});
    // INSERT INTO table (columns of record) VALUES (their values, bound).
    [[nodiscard]] bool InsertRecord(const QString& table, const DatabaseRecord& record);
    // The same for each row of values, in the order of `columns`, with the statement compiled once;
    // stops at the first row that fails. `next` gives the rows one at a time: it fills the values
    // of the next row, or returns false when there is none.
    [[nodiscard]] bool InsertRows(const QString& table, const QStringList& columns,
                                  const std::function<bool(QVariantList&)>& next);

    // Runs every statement of sql only if no other program holds a lock on the bank now: it never
    // waits, and leaves Error() as it was. For work the program can do without (an index).
    bool ExecuteIfFree(const QString& sql);

    bool BeginTransaction();
    // Commits the open transaction; without one it does nothing (each statement has committed itself).
    // Inside a Transaction scope it does nothing either: the scope decides.
    [[nodiscard]] bool Commit();
    bool Rollback();  // rolls back the open transaction, scopes included
    bool InTransaction() const;

    // The engine here has no encryption: reports that it is not available and changes nothing.
    bool Encrypt(const QString& key);

    qint64 LastRowID() const;  // rowid of the last inserted row
    int Changes() const;       // rows changed by the last INSERT, UPDATE or DELETE

    bool Error() const { return m_errorCode != 0; }  // the last call failed
    int ErrorCode() const { return m_errorCode; }
    QString ErrorMessage() const { return m_errorMessage; }
    // The last error in words a user understands (the bank in use by another program, read-only, ...).
    QString ErrorReason() const;
    static QString PlainReason(int code, const QString& message);
    // Why a file takes no more writes in this run, in plain words: damaged (SQLITE_CORRUPT,
    // SQLITE_NOTADB), or deleted, moved away or replaced while a connection held it open
    // (SQLITE_READONLY_DBMOVED).
    static QString ReadOnlyReason(readonlyfiles::Why why, const QString& detail = QString());
    // ReadOnlyReason() of this connection's file, with what was found at its path.
    QString ReadOnlyReasonNow() const;
    static QString DamagedReason() { return ReadOnlyReason(readonlyfiles::Why::Damaged); }
    // This connection's file takes no more writes in this run, found on this connection or another
    // (framework/database/ReadOnlyFiles.h): every write is refused before it reaches the file, with
    // ReadOnlyReasonNow(), until the program is started again; reads go on.
    bool WritesRefused() const { return WhyReadOnly() != readonlyfiles::Why::None; }
    readonlyfiles::Why WhyReadOnly() const;
    // Unicode upper() and lower(), as every connection of the program has them; for a connection the
    // program did not open (the benchmark's raw one), so it runs the same statements alike.
    static bool RegisterTextFunctions(sqlite3* db);
    // Why the last select that failed on this connection failed, kept until the connection closes; empty
    // while every select has succeeded. A window checks it once its opening reads are done, so that a
    // failed read is never taken for an empty table.
    QString FailedReadReason() const { return m_failedReadReason; }
    // How many selects have failed on this connection; a user action compares it before and after
    // its reads (bank::ReadCheck).
    int FailedReads() const { return m_failedReads; }

    // How long a statement waits for another program's lock before it fails as busy. The wait shows the
    // wait cursor; it stays short so that a window never looks dead.
    static void SetBusyTimeout(int milliseconds);
    static int BusyTimeout();

private:
    friend class RecordSet;
    friend class Transaction;
    struct TableInfo {
        bool hasRowId = false;
        QString rowIdAlias;  // the INTEGER PRIMARY KEY column, which is the rowid itself
    };

    struct Handle;
    Database(std::shared_ptr<Handle> handle, const QString& path);
    bool execute(const QString& sql, const QVariantList& params);
    std::shared_ptr<RecordSet> select(const QString& sql, const QVariantList& params);
    bool runSimple(const char* sql);
    bool needsOwnTransaction(sqlite::Statement& stmt, const QByteArray& sql) const;
    bool beginOwnTransaction();
    void rollBackKeepingError();
    bool prepare(sqlite::Statement& stmt, const QByteArray& sql, QByteArray* tail);
    bool fail(int code, const QString& message);
    bool failFromConnection(int code);
    void clearError();
    TableInfo tableInfo(const QString& table);
    static int waitForLock(void* handle, int attempt);
    void endWait();
    bool hasMoved() const;   // PathNow() != None, asked of SQLite alone
    FileStamp stampNow() const;
    static FileStamp stampOf(Handle& handle, const QString& path);
    void noteStamp() const;   // the file as the program's own last write left it
    bool sameBytes() const;
    // Another program's change to the file's bytes since the program's own last write, found for the run.
    bool findWrittenOver() const;
    void foundWrittenOver() const;   // written over, or emptied where the file stays empty
    void noteOwnWrites();
    bool committedWhole();

    friend class WaitScope;

    std::shared_ptr<Handle> m_handle;
    sqlite3* m_db = nullptr;    // the handle's, while this object is connected
    QString m_path;
    int m_errorCode = 0;
    QString m_errorMessage;
    QString m_failedReadReason;
    int m_failedReads = 0;
    QHash<QString, TableInfo> m_tables;  // by upper-cased table name
};

// A bulk change: begins a transaction (or, inside one, a savepoint), commits on Commit(), and rolls back
// when it goes out of scope without Commit(), for instance after an error or an early return.
class Transaction {
public:
    explicit Transaction(std::shared_ptr<Database> db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool IsActive() const { return m_active; }  // began and not yet committed or rolled back
    [[nodiscard]] bool Commit();
    void Rollback();

private:
    void end(bool commit);

    std::shared_ptr<Database> m_db;
    std::shared_ptr<Database::Handle> m_handle;   // the SQLite connection the scope began on
    QString m_savepoint;  // empty for the outermost scope
    bool m_active = false;
    bool m_ok = false;
};
