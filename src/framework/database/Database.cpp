#include "framework/database/Database.h"

#include "framework/database/BankFile.h"
#include "framework/database/FileBytes.h"
#include "framework/database/OwnLocks.h"
#include "framework/database/OwnWrites.h"

#include "data/Text.h"
#include "framework/database/RecordSet.h"
#include "framework/database/SqlText.h"
#include "framework/database/Statement.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QSet>
#include <QThread>
#include <QStringList>
#include <QVector>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace {

int busyTimeoutMs = 3000;

using readonlyfiles::Why;

// What stands at a bank's path in place of the file the program holds, as the end of "replaced
// by ...". Only looked at, never opened as a bank: the program keeps the file it opened, `held`.
QString whatStandsAt(const QString& path, const filebytes::FileId& held)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("a folder");
    if (!info.isFile())
        return QStringLiteral("something that is not a file");
    static const QByteArray sqliteHeader("SQLite format 3", 16);   // with its closing zero byte
    const std::optional<QByteArray> head = filebytes::HeadApart(path, held, sqliteHeader.size());
    if (!head)
        return QStringLiteral("a file this user cannot read");
    if (head->isEmpty())
        return QStringLiteral("an empty file");
    if (*head == sqliteHeader)
        return QStringLiteral("another database file");
    return QStringLiteral("a file that is not a question bank");
}

// A file that left its path while a connection held it: what stands there now tells which way. A
// path that cannot be looked at, because a folder on its way is shut to this user, is no file gone.
Why leftPath(const QString& path, const filebytes::FileId& held, QString* detail)
{
    if (QFileInfo::exists(path)) {
        *detail = whatStandsAt(path, held);
        return Why::Replaced;
    }
    const bankfile::Finding now = bankfile::Check(path);
    if (now.kind != bankfile::Kind::Shut)
        return Why::Gone;
    *detail = now.words;
    return Why::Shut;
}

void foundLeft(const QString& path, const filebytes::FileId& held)
{
    QString detail;
    const Why why = leftPath(path, held, &detail);
    readonlyfiles::Found(path, why, detail);
}

// A copy empties the file it copies over before it writes: a file is emptied only when it stays
// empty for a few looks, half a second in all.
bool staysEmpty(const QString& path)
{
    constexpr int kLooks = 25;
    for (int look = 0; look < kLooks; ++look) {
        if (filebytes::DiskStampAt(path).size != 0)
            return false;
        QThread::msleep(20);
    }
    return filebytes::DiskStampAt(path).size == 0;
}

// The file still at its path, but no longer fit to be written, in start-up's own words.
void foundUnfit(const QString& path, const filebytes::FileId& held)
{
    const bankfile::Finding now = bankfile::Check(path);
    switch (now.kind) {
    case bankfile::Kind::Sound:
        return;
    case bankfile::Kind::Shut:
        readonlyfiles::Found(path, Why::Shut, now.words);
        return;
    case bankfile::Kind::Empty:
        readonlyfiles::Found(path, staysEmpty(path) ? Why::Emptied : Why::WrittenOver);
        return;
    case bankfile::Kind::Missing:
    case bankfile::Kind::NotAFile:
        foundLeft(path, held);
        return;
    case bankfile::Kind::ReadOnlyFile:
    case bankfile::Kind::ReadOnlyFolder:
        readonlyfiles::Found(path, Why::ReadOnly, now.words);
        return;
    }
}

bool isDamage(int code)
{
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// A failure that bytes another program put in the file give as well: pages that are no bank's,
// or a schema that is gone ("no such table" from a file emptied as a statement read it).
bool mayBeAnotherProgramsBytes(int code)
{
    return isDamage(code) || (code & 0xff) == SQLITE_ERROR || (code & 0xff) == SQLITE_SCHEMA;
}

// SQLite's own upper() and lower() fold ASCII only; chapter names are compared upper-cased.
void foldCase(sqlite3_context* context, sqlite3_value** argv, bool upper)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int size = sqlite3_value_bytes(argv[0]);
    QByteArray folded(text, size);
    // Most names are plain ASCII: fold those bytes in place, which a full scan over a large bank feels.
    if (std::all_of(folded.cbegin(), folded.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        folded = upper ? folded.toUpper() : folded.toLower();
    } else {
        const QString value = QString::fromUtf8(text, size);
        folded = (upper ? text::Upper(value) : value.toLower()).toUtf8();
    }
    sqlite3_result_text64(context, folded.constData(), sqlite3_uint64(folded.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void unicodeUpper(sqlite3_context* context, int, sqlite3_value** argv)
{
    foldCase(context, argv, true);
}

void unicodeLower(sqlite3_context* context, int, sqlite3_value** argv)
{
    foldCase(context, argv, false);
}

bool registerTextFunctions(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    return sqlite3_create_function_v2(db, "upper", 1, flags, nullptr, unicodeUpper, nullptr, nullptr, nullptr)
               == SQLITE_OK
        && sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, unicodeLower, nullptr, nullptr, nullptr)
               == SQLITE_OK;
}

// SQLite's reason for a failed open or probe, in the words a user reads.
QString openFailure(int code, sqlite3* db)
{
    if ((code & 0xff) == SQLITE_NOTADB)
        return QStringLiteral("The file is not a question bank (it is not an SQLite database).");
    return Database::PlainReason(code, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
}

using TableColumns = QVector<QPair<QString, QStringList>>;  // tables in creation order, each with its columns

TableColumns readTableColumns(sqlite3* db, int* rc)
{
    TableColumns tables;
    sqlite::Statement query;
    *rc = query.Prepare(db, "SELECT m.name, p.name FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS p "
                            "WHERE m.type = 'table' ORDER BY m.rowid, p.cid");
    if (*rc != SQLITE_OK)
        return tables;
    while ((*rc = query.Step()) == SQLITE_ROW) {
        const QString table = query.Value(0).toString();
        if (tables.isEmpty() || tables.last().first != table)
            tables.append({table, {}});
        tables.last().second.append(query.Value(1).toString());
    }
    if (*rc == SQLITE_DONE)
        *rc = SQLITE_OK;
    return tables;
}

// The tables and columns `schema` creates, read back by SQLite itself from a database in memory.
// The schema is the program's own; it is worked out once.
const TableColumns& expectedTables(const QString& schema)
{
    static QString knownSchema;
    static TableColumns known;
    if (schema == knownSchema)
        return known;
    known.clear();
    knownSchema = schema;
    sqlite3* memory = nullptr;
    int rc = sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(memory, schema.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        known = readTableColumns(memory, &rc);
    Q_ASSERT(rc == SQLITE_OK);
    sqlite3_close_v2(memory);
    return known;
}

QString listed(const QStringList& names)
{
    if (names.size() < 2)
        return names.value(0);
    return QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + names.last();
}

// What the file lacks of the tables and columns `schema` creates, in words; empty when nothing.
QString missingFromSchema(sqlite3* db, const QString& schema, int* rc)
{
    QHash<QString, QSet<QString>> present;  // upper-cased, as SQLite compares names
    for (const auto& table : readTableColumns(db, rc)) {
        QSet<QString>& columns = present[table.first.toUpper()];
        for (const QString& column : table.second)
            columns.insert(column.toUpper());
    }
    if (*rc != SQLITE_OK)
        return QString();

    QStringList tables;
    QStringList columns;
    for (const auto& table : expectedTables(schema)) {
        const auto found = present.constFind(table.first.toUpper());
        if (found == present.cend()) {
            tables << table.first;
            continue;
        }
        for (const QString& column : table.second) {
            if (!found->contains(column.toUpper()))
                columns << table.first + QLatin1Char('.') + column;
        }
    }
    QStringList sentences;
    if (!tables.isEmpty())
        sentences << (tables.size() == 1 ? QStringLiteral("The table %1 is missing.")
                                         : QStringLiteral("The tables %1 are missing."))
                         .arg(listed(tables));
    if (!columns.isEmpty())
        sentences << (columns.size() == 1 ? QStringLiteral("The column %1 is missing.")
                                          : QStringLiteral("The columns %1 are missing."))
                         .arg(listed(columns));
    return sentences.join(QLatin1Char(' '));
}

// A read that fails here counts as any other: a file found damaged takes no more writes. Pages
// another program was writing as they were read (the stamp found before the opening moved) are
// that program's work, no damage.
QString readFailure(int code, sqlite3* db, const QString& path, const filebytes::DiskStamp& found)
{
    if (isDamage(code) && filebytes::DiskStampAt(path) != found)
        return QStringLiteral("Another program was writing the file as this one opened it. Start the program again "
                              "once that program is done.");
    if (isDamage(code))
        readonlyfiles::Found(path, readonlyfiles::Why::Damaged);
    return openFailure(code, db);
}

// The connection is usable only if a real query succeeds: opening alone reads nothing from the file.
QString checkBank(sqlite3* db, const QString& path, const QString& schema, const filebytes::DiskStamp& found)
{
    sqlite::Statement probe;
    int rc = probe.Prepare(db, "SELECT count(*) FROM sqlite_master");
    if (rc == SQLITE_OK)
        rc = probe.Step();
    if (rc != SQLITE_ROW)
        return readFailure(rc, db, path, found);
    if (probe.Value(0).toLongLong() == 0)
        return QStringLiteral("The file holds no tables.");
    if (sqlite3_db_readonly(db, "main") == 1)
        return QStringLiteral("The file can only be read.");
    if (schema.isEmpty())
        return QString();
    const QString missing = missingFromSchema(db, schema, &rc);
    return rc == SQLITE_OK ? missing : readFailure(rc, db, path, found);
}

}  // namespace

// What the program left in its file: SQLite's count of the commits other connections made (another
// program's, or any rewrite of the file's header), and the file's size and time of change after
// the program's own last write. Any other change to the file was made by another program.
struct FileStamp {
    qint64 dataVersion = -1;   // -1 when it could not be read
    qint64 size = -1;          // -1 when the file could not be looked at
    qint64 modified = -1;      // nanoseconds
};

// The SQLite connection, with the state of a wait for another program's lock; closed when the
// last connection object on it goes.
struct Database::Handle {
    explicit Handle(sqlite3* opened) : db(opened) {}
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    sqlite3* db;
    // Transactions are the SQLite connection's, whichever connection object of a window began them.
    int scopeDepth = 0;         // Transaction scopes alive on the connection
    int savepointSerial = 0;
    qint64 waitStarted = 0;   // ms since the epoch when the current statement began to wait for a lock
    bool waitCursorShown = false;
    bool waitForLocks = true;     // false: a statement that finds the file locked fails at once
    bool knownByBytes = false;    // the bank of the run: another program's change is found
    FileStamp left;               // after the program's own last write
    bool wrote = false;           // a write, or a transaction, since `left` was taken
    sqlite::Statement dataVersion;   // compiled once: it is asked before every statement
    FileStamp leftWal;               // the -wal beside the file, after the program's own last write
    filebytes::FileId fileId;        // the file SQLite opened: never opened and closed beside it
    // The file by the name SQLite resolved, links followed: its -wal and journal stand beside it.
    QString file;
    // Descriptors of the file the program opened itself, closed only once SQLite's connection is:
    // closing one drops every lock of this process on the file, SQLite's own included.
    std::vector<int> closedAfter;
};

bool Database::RegisterTextFunctions(sqlite3* db)
{
    return registerTextFunctions(db);
}

QString EscapeLike(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

std::shared_ptr<Database> Database::Connect(const QString& path, QString* whyNot, const QString& schema)
{
    auto refuse = [whyNot](const QString& reason) {
        if (whyNot)
            *whyNot = reason;
        return std::shared_ptr<Database>();
    };
    if (path.isEmpty())
        return refuse(QStringLiteral("No file was named."));
    const QString fault = bankfile::Fault(path);
    if (!fault.isEmpty())
        return refuse(fault);

    const filebytes::DiskStamp found = filebytes::DiskStampAt(path);
    ownlocks::Install();
    sqlite3* db = nullptr;
    // READWRITE without CREATE: a missing bank must never be created as an empty file.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, ownwrites::VfsName());
    if (rc != SQLITE_OK) {
        const QString reason = openFailure(rc, db);
        sqlite3_close_v2(db);
        return refuse(reason);
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    QString reason = checkBank(db, path, schema, found);
    if (reason.isEmpty() && !Database::RegisterTextFunctions(db))
        reason = QString::fromUtf8(sqlite3_errmsg(db));
    if (!reason.isEmpty()) {
        sqlite3_close_v2(db);
        return refuse(reason);
    }
    auto handle = std::make_shared<Handle>(db);
    handle->fileId = filebytes::IdAt(path).value_or(filebytes::FileId());
    handle->file = QString::fromUtf8(sqlite3_db_filename(db, "main"));
    sqlite3_busy_handler(db, &Database::waitForLock, handle.get());
    return std::shared_ptr<Database>(new Database(std::move(handle), path));
}

void Database::KnowByItsBytes()
{
    if (!m_handle)
        return;
    m_handle->knownByBytes = true;
    // The program's pages stay out of the file until its transaction commits: the file is then
    // the one it checked until the very COMMIT, and a rollback writes nothing into it.
    sqlite3_exec(m_db, "PRAGMA cache_spill = OFF", nullptr, nullptr, nullptr);
    ownwrites::Learn(m_db);
    noteStamp();
}

readonlyfiles::Why Database::CheckPath() const
{
    if (!m_db)
        return Why::None;
    const Why why = WhyReadOnly();
    if (why != Why::None)
        return why;
    if (hasMoved())
        foundLeft(m_path, m_handle->fileId);
    else if (!findWrittenOver())
        foundUnfit(m_path, m_handle->fileId);
    return WhyReadOnly();
}

readonlyfiles::Why Database::PathNow() const
{
    QString detail;
    return hasMoved() ? leftPath(m_path, m_handle->fileId, &detail) : Why::None;
}

bool Database::hasMoved() const
{
    int moved = 0;
    return m_db && sqlite3_file_control(m_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved;
}

namespace {

// What the file system says of the file: its size and time of change.
FileStamp onDisk(const QString& path)
{
    const filebytes::DiskStamp disk = filebytes::DiskStampAt(path);
    FileStamp stamp;
    stamp.size = disk.size;
    stamp.modified = disk.modified;
    return stamp;
}

bool sameOnDisk(const FileStamp& a, const FileStamp& b)
{
    return a.size == b.size && a.modified == b.modified;
}

bool sameStamp(const FileStamp& now, const FileStamp& left)
{
    return sameOnDisk(now, left)
        && (now.dataVersion == left.dataVersion || now.dataVersion < 0 || left.dataVersion < 0);
}

}  // namespace

FileStamp Database::stampOf(Handle& handle, const QString& path)
{
    FileStamp stamp = onDisk(path);
    // Without waiting: a program that holds the lock has not committed yet.
    const bool waited = std::exchange(handle.waitForLocks, false);
    sqlite::Statement& version = handle.dataVersion;
    if (version.IsEmpty() && version.Prepare(handle.db, "PRAGMA data_version") != SQLITE_OK)
        version = sqlite::Statement();
    if (!version.IsEmpty() && version.Step() == SQLITE_ROW)
        stamp.dataVersion = version.Value(0).toLongLong();
    if (!version.IsEmpty())
        version.Reset();
    handle.waitForLocks = waited;
    return stamp;
}

FileStamp Database::stampNow() const
{
    return stampOf(*m_handle, m_path);
}

// The file as the program left it: the stamp its own last write left, taken in that very moment
// (ownwrites), so that whatever came after it, a touch or a copy just after a COMMIT, is looked
// at; and SQLite's count of other connections' commits now.
void Database::noteStamp() const
{
    m_handle->left = stampNow();
    if (const std::optional<filebytes::DiskStamp> own = ownwrites::OwnStamp(m_db)) {
        m_handle->left.size = own->size;
        m_handle->left.modified = own->modified;
    }
    m_handle->leftWal = onDisk(m_handle->file + QStringLiteral("-wal"));
}

namespace {

bool inWalMode(sqlite3* db)
{
    sqlite::Statement mode;
    return mode.Prepare(db, "PRAGMA main.journal_mode") == SQLITE_OK && !mode.IsEmpty() && mode.Step() == SQLITE_ROW
        && mode.Value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// The last connection closed in WAL mode carries the pages of the -wal into the file, and a -wal
// left beside a file is carried into it by the next program that opens it. Into bytes another
// program wrote in the file's place they belong neither way: the program's -wal goes, unread. A
// -wal another program has written to since holds commits of its own, and stays.
Database::Handle::~Handle()
{
    const bool walNotTheFiles
        = knownByBytes && inWalMode(db) && ownwrites::Confirm(db) != ownwrites::Standing::Own;
    const bool walOnlyOurs = walNotTheFiles && sameOnDisk(onDisk(file + QStringLiteral("-wal")), leftWal);
    if (walNotTheFiles)
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    dataVersion = sqlite::Statement();
    sqlite3_close_v2(db);
    for (const int fd : closedAfter)
        ::close(fd);
    if (walOnlyOurs) {
        QFile::remove(file + QStringLiteral("-wal"));
        QFile::remove(file + QStringLiteral("-shm"));
    }
}

void Database::CloseWithConnection(int fd)
{
    if (m_handle)
        m_handle->closedAfter.push_back(fd);
    else
        ::close(fd);
}

bool Database::BytesLearnt() const
{
    return m_db && ownwrites::KnowsBytes(m_db);
}

// Looked at inside the program's own transactions too: their pages stay out of the file until
// the COMMIT (cache_spill is off), so until then the file holds the bytes the program left.
// The stamp is the cheap first look; where it moved with the size and SQLite's count of commits
// as they were, the bytes decide, and the same bytes are the bank, whatever its time says.
bool Database::findWrittenOver() const
{
    if (!m_handle || !m_handle->knownByBytes)
        return false;
    const FileStamp now = stampNow();
    const FileStamp& left = m_handle->left;
    if (sameStamp(now, left) || now.size < 0)
        return false;
    // In WAL mode SQLite's count moves too for another program's checkpoint, or its restart of the
    // -wal: only a commit with pages the program did not write is another program's.
    const bool othersCommitted
        = now.dataVersion != left.dataVersion && (!inWalMode(m_db) || ownwrites::OthersCommitted(m_db));
    if (!othersCommitted && sameBytes())
        return false;
    foundWrittenOver();
    return true;
}

void Database::foundWrittenOver() const
{
    readonlyfiles::Found(m_path, filebytes::DiskStampAt(m_path).size == 0 && staysEmpty(m_path) ? Why::Emptied
                                                                                               : Why::WrittenOver);
}

// The file's bytes are the ones the program left, or its own pages a checkpoint carried into it
// (ownwrites::Confirm): the file as it stands is then the program's.
bool Database::sameBytes() const
{
    // Bytes not known yet (a file that kept changing as the program started): the file as it
    // stands, read still, is the bank as found.
    if (!ownwrites::KnowsBytes(m_db)) {
        if (!ownwrites::Learn(m_db))
            return false;
        m_handle->left = stampNow();
        return true;
    }
    if (ownwrites::Confirm(m_db) != ownwrites::Standing::Own)
        return false;
    noteStamp();
    return true;
}

// A store refused because another program wrote the file meanwhile leaves the other program's
// bytes, which are never taken for the program's own (its -wal would then be carried into them).
void Database::noteOwnWrites()
{
    if (m_handle && m_handle->knownByBytes && m_handle->wrote && !InTransaction()
        && !readonlyfiles::Unreadable(WhyReadOnly())) {
        m_handle->wrote = false;
        // The blocks the store wrote read back, or the whole file where its stamp moved: another
        // program's write that came before the store's pages kept them out of it; one that came
        // among or after them leaves neither whole.
        const ownwrites::Standing standing = ownwrites::Confirm(m_db);
        noteStamp();
        if (standing == ownwrites::Standing::Mixed)
            readonlyfiles::Found(m_path, Why::WrittenWhileStoring);
        else if (standing == ownwrites::Standing::KeptOut)
            foundWrittenOver();
    }
}

std::shared_ptr<Database> Database::OnSameOpenFile() const
{
    return m_handle ? std::shared_ptr<Database>(new Database(m_handle, m_path)) : nullptr;
}

bool Database::ExecuteIfFree(const QString& sql)
{
    if (!m_db)
        return false;
    const int code = m_errorCode;
    const QString message = m_errorMessage;
    m_handle->waitForLocks = false;
    const bool done = execute(sql, {});
    m_handle->waitForLocks = true;
    m_errorCode = code;
    m_errorMessage = message;
    return done;
}

void Database::SetBusyTimeout(int milliseconds)
{
    busyTimeoutMs = std::max(0, milliseconds);
}

int Database::BusyTimeout()
{
    return busyTimeoutMs;
}

int Database::waitForLock(void* handle, int attempt)
{
    auto* h = static_cast<Handle*>(handle);
    if (!h->waitForLocks)
        return 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (attempt == 0) {
        h->waitStarted = now;
        if (!h->waitCursorShown && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            h->waitCursorShown = true;
        }
    }
    if (now - h->waitStarted >= busyTimeoutMs)
        return 0;
    sqlite3_sleep(10);
    return 1;
}

void Database::endWait()
{
    if (m_handle && m_handle->waitCursorShown) {
        m_handle->waitCursorShown = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

QString Database::ReadOnlyReason(readonlyfiles::Why why, const QString& detail)
{
    switch (why) {
    case readonlyfiles::Why::Damaged:
        return QStringLiteral("The question bank file is damaged.");
    case readonlyfiles::Why::Gone:
        return QStringLiteral("The question bank file was deleted or moved away while the program was running, so "
                              "nothing more can be stored in it. To go on with it, quit, put it back in its place "
                              "and start the program again.");
    case readonlyfiles::Why::Replaced:
        return QStringLiteral("The question bank file was replaced by %1 while the program was running. The program "
                              "goes on with the bank it opened, and nothing more is stored until the program is "
                              "started again.")
            .arg(detail.isEmpty() ? QStringLiteral("another file") : detail);
    case readonlyfiles::Why::ReadOnly:
        return QStringLiteral("The question bank was made read-only while the program was running (%1). The program "
                              "goes on with the bank it opened, and nothing more is stored until the bank can be "
                              "written and the program is started again.")
            .arg(text::AsClause(detail));
    case readonlyfiles::Why::Shut:
        return QStringLiteral("The question bank file cannot be reached any more (%1). The program goes on with the "
                              "bank it opened, and nothing more is stored until this user may open it again and the "
                              "program is started again.")
            .arg(text::AsClause(detail));
    case readonlyfiles::Why::WrittenOver:
        return QStringLiteral("The question bank file was written over by another program while this one was "
                              "running. The windows keep what they show, and nothing more is read from the file or "
                              "stored in it until the program is started again.");
    case readonlyfiles::Why::Emptied:
        return QStringLiteral("The question bank file was emptied by another program while this one was running. The "
                              "windows keep what they show, and nothing more is read from the file.");
    case readonlyfiles::Why::WrittenWhileStoring:
        return QStringLiteral("The question bank file was written by another program while this one stored in it, so "
                              "it may now hold neither what that program wrote nor what this one stored. The windows "
                              "keep what they show, and nothing more is read from the file or stored in it. Quit the "
                              "program, put the copy of the bank you meant to use in place again while the program "
                              "is closed, and start the program again.");
    case readonlyfiles::Why::None:
        break;
    }
    return QString();
}

readonlyfiles::Why Database::WhyReadOnly() const
{
    return readonlyfiles::WhyReadOnly(m_path);
}

QString Database::ReadOnlyReasonNow() const
{
    return ReadOnlyReason(WhyReadOnly(), readonlyfiles::Detail(m_path));
}

QString Database::ErrorReason() const
{
    // A file that left its path is told by what stands there now.
    if (m_errorCode == SQLITE_READONLY_DBMOVED)
        return ReadOnlyReasonNow();
    return PlainReason(m_errorCode, m_errorMessage);
}

QString Database::PlainReason(int code, const QString& message)
{
    switch (code & 0xff) {
    case SQLITE_OK:
        return QString();
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("The question bank is in use by another program. Close it there and try again.");
    case SQLITE_READONLY:
        return QStringLiteral("The question bank can only be read: the file or its folder is read-only.");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("This program is not allowed to change the question bank.");
    case SQLITE_FULL:
        return QStringLiteral("The disk that holds the question bank is full.");
    case SQLITE_IOERR:
        return QStringLiteral("The disk that holds the question bank could not be read or written.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DamagedReason();
    case SQLITE_CANTOPEN:
        return QStringLiteral("The question bank file cannot be opened.");
    case SQLITE_NOTFOUND:
        return QStringLiteral("It is no longer in the question bank: another program may have deleted it.");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("The question bank refused the change (%1).").arg(message);
    default:
        return message.isEmpty() ? QStringLiteral("The question bank reported an error.")
                                 : QStringLiteral("The question bank reported: %1.").arg(message);
    }
}

// Ends what a call began when it returns: a wait's cursor, and its writes, noted as the program's own.
class WaitScope {
public:
    explicit WaitScope(Database* db) : m_db(db) {}
    ~WaitScope()
    {
        m_db->endWait();
        m_db->noteOwnWrites();
    }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    Database* m_db;
};

Database::Database(std::shared_ptr<Handle> handle, const QString& path)
    : m_handle(std::move(handle))
    , m_db(m_handle->db)
    , m_path(path)
{
}

Database::~Database()
{
    Close();
}

void Database::Close()
{
    endWait();
    m_db = nullptr;
    m_handle.reset();
    m_tables.clear();
}

void Database::clearError()
{
    m_errorCode = 0;
    m_errorMessage.clear();
}

bool Database::fail(int code, const QString& message)
{
    m_errorCode = code != SQLITE_OK ? code : SQLITE_ERROR;
    m_errorMessage = message;
    // Pages that are no bank's, or tables gone, met in a file another program wrote meanwhile, are
    // its bytes, not damage of the bank nor a fault of the statement: told as what happened to it.
    if (mayBeAnotherProgramsBytes(m_errorCode) && (readonlyfiles::Unreadable(WhyReadOnly()) || findWrittenOver())) {
        m_errorCode = SQLITE_READONLY_DBMOVED;
        return false;
    }
    if (isDamage(m_errorCode))
        readonlyfiles::Found(m_path, readonlyfiles::Why::Damaged);
    else if (m_errorCode == SQLITE_READONLY_DBMOVED)
        foundLeft(m_path, m_handle ? m_handle->fileId : filebytes::FileId());
    return false;
}

// Every statement of the connection is compiled here. Once its file takes no more writes, one that
// would write, or a COMMIT that would make earlier writes last, is refused before it runs; once
// another program wrote the file over, a read is too.
bool Database::prepare(sqlite::Statement& stmt, const QByteArray& sql, QByteArray* tail)
{
    // Another program's bytes are found before SQLite reads any of them, mixed with the pages it
    // keeps of the file it read before.
    if (m_handle->knownByBytes && WhyReadOnly() == Why::None && !hasMoved())
        findWrittenOver();
    const int rc = stmt.Prepare(m_db, sql, tail);
    if (rc != SQLITE_OK)
        return failFromConnection(rc);
    if (stmt.IsEmpty())
        return true;
    const bool ends = sqltext::IsCommit(sql);
    if (InTransaction())
        m_handle->wrote = true;
    if (sqlite3_stmt_readonly(stmt.Handle()) && !ends && !sqltext::IsBegin(sql)) {
        // The program ends what it began, whatever became of the file: a rollback writes nothing into it.
        if (!readonlyfiles::Unreadable(WhyReadOnly()) || sqltext::EndsWithoutCommit(sql))
            return true;
        stmt = sqlite::Statement();
        return fail(SQLITE_READONLY_DBMOVED, QStringLiteral("Nothing more is read from this file in this run."));
    }
    // The file is held open for the run: what became of its path or its bytes meanwhile decides
    // whether it still takes writes, before SQLite would write through the handle it has (or a
    // journal beside it). A transaction is looked at as it begins and as it commits.
    const Why why = InTransaction() && !ends ? WhyReadOnly() : CheckPath();
    if (why == Why::None) {
        m_handle->wrote = true;
        return true;
    }
    stmt = sqlite::Statement();
    return fail(why == Why::Damaged ? SQLITE_CORRUPT : SQLITE_READONLY_DBMOVED,
                QStringLiteral("Nothing more is written to this file in this run."));
}

bool Database::failFromConnection(int code)
{
    if (!m_db)
        return fail(code, QString::fromUtf8(sqlite3_errstr(code)));
    // The extended code tells apart cases that call for different words (a file moved away is
    // no read-only one).
    const int extended = sqlite3_extended_errcode(m_db);
    return fail((extended & 0xff) == (code & 0xff) ? extended : code, QString::fromUtf8(sqlite3_errmsg(m_db)));
}

bool Database::InTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

qint64 Database::LastRowID() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

int Database::Changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

bool Database::SQLExecute(const QString& sql, const QVariantList& params)
{
    return execute(sql, params);
}

bool Database::execute(const QString& sql, const QVariantList& params)
{
    WaitScope wait(this);
    clearError();
    if (!m_db)
        return fail(SQLITE_MISUSE, QStringLiteral("The database is closed."));

    QByteArray rest = sql.toUtf8();
    bool first = true;
    while (!sqltext::OnlyBlanksAndComments(rest)) {
        sqlite::Statement stmt;
        QByteArray tail;
        if (!prepare(stmt, rest, &tail))
            return false;
        if (stmt.IsEmpty())
            break;
        if (!params.isEmpty() && first && !sqltext::OnlyBlanksAndComments(tail))
            return fail(SQLITE_MISUSE, QStringLiteral("Parameters can be given to a single statement only."));
        QString bindError;
        if (!stmt.Bind(first ? params : QVariantList(), &bindError))
            return fail(SQLITE_RANGE, bindError);
        const bool own = needsOwnTransaction(stmt, rest);
        if (own && !beginOwnTransaction())
            return false;
        int rc;
        while ((rc = stmt.Step()) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            failFromConnection(rc);
            if (own)
                rollBackKeepingError();
            return false;
        }
        if (own && !Commit())
            return false;
        if (sqltext::ChangesSchema(rest))
            m_tables.clear();
        rest = tail;
        first = false;
    }
    return true;
}

bool Database::runSimple(const char* sql)
{
    return execute(QString::fromLatin1(sql), {});
}

bool Database::InsertRecord(const QString& table, const DatabaseRecord& record)
{
    QStringList columns;
    QVariantList values;
    for (const auto& column : record.Columns()) {
        columns << column.first;
        values << column.second;
    }
    bool given = false;
    return InsertRows(table, columns, [&](QVariantList& row) {
        row = values;
        return !std::exchange(given, true);
    });
}

bool Database::InsertRows(const QString& table, const QStringList& columns,
                          const std::function<bool(QVariantList&)>& next)
{
    WaitScope wait(this);
    clearError();
    if (!m_db)
        return fail(SQLITE_MISUSE, QStringLiteral("The database is closed."));
    QStringList quoted;
    QStringList marks;
    for (const QString& column : columns) {
        quoted << sqlite::QuoteIdentifier(column);
        marks << QStringLiteral("?");
    }
    const QString sql = columns.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sqlite::QuoteIdentifier(table))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(sqlite::QuoteIdentifier(table), quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    sqlite::Statement insert;
    if (!prepare(insert, sql.toUtf8(), nullptr))
        return false;
    const bool own = needsOwnTransaction(insert, sql.toUtf8());
    if (own && !beginOwnTransaction())
        return false;
    QVariantList values;
    for (bool first = true; next(values); first = false) {
        if (!first)
            insert.Reset();
        QString bindError;
        const bool bound = insert.Bind(values, &bindError);
        const int rc = bound ? insert.Step() : SQLITE_RANGE;
        if (rc != SQLITE_DONE) {
            bound ? failFromConnection(rc) : fail(SQLITE_RANGE, bindError);
            if (own)
                rollBackKeepingError();
            return false;
        }
    }
    return !own || Commit();
}

// SQLite commits a statement run outside a transaction at the end of its own step, with no look
// at the file between. A store in the run's bank gets a transaction of its own instead, whose
// COMMIT is looked at as any other: a file written over during a long statement takes none of it.
bool Database::needsOwnTransaction(sqlite::Statement& stmt, const QByteArray& sql) const
{
    return m_handle->knownByBytes && !InTransaction() && !sqlite3_stmt_readonly(stmt.Handle())
        && sqltext::StoresRows(sql);
}

// The statement it is for was looked at as it was prepared, right before.
bool Database::beginOwnTransaction()
{
    sqlite::Statement begin;
    int rc = begin.Prepare(m_db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK)
        rc = begin.Step();
    return rc == SQLITE_DONE || failFromConnection(rc);
}

void Database::rollBackKeepingError()
{
    const int code = m_errorCode;
    const QString message = m_errorMessage;
    if (InTransaction())
        runSimple("ROLLBACK");
    m_errorCode = code;
    m_errorMessage = message;
}

bool Database::BeginTransaction()
{
    if (InTransaction()) {
        clearError();
        return fail(SQLITE_MISUSE, QStringLiteral("A transaction is already open."));
    }
    // IMMEDIATE takes the write lock now, so two connections never both read and then fail to upgrade.
    return runSimple("BEGIN IMMEDIATE");
}

bool Database::Commit()
{
    clearError();
    if (!m_db)
        return fail(SQLITE_MISUSE, QStringLiteral("The database is closed."));
    if ((m_handle && m_handle->scopeDepth > 0) || !InTransaction())
        return true;
    if (runSimple("COMMIT"))
        return committedWhole();
    // A transaction left open would hold the write lock against every other window.
    const int code = m_errorCode;
    const QString message = m_errorMessage;
    if (InTransaction())
        runSimple("ROLLBACK");
    return fail(code, message);
}

// A COMMIT after which the file was found to hold another program's bytes is no store done: the
// store's pages were kept out of them, or went in among them. A successful COMMIT began on a file
// that took writes, so it was found as the COMMIT wrote or right after.
bool Database::committedWhole()
{
    if (!readonlyfiles::Unreadable(WhyReadOnly()))
        return true;
    clearError();
    return fail(SQLITE_READONLY_DBMOVED, QStringLiteral("Another program wrote the file while this one stored in it."));
}

bool Database::Rollback()
{
    clearError();
    if (!InTransaction())
        return m_db ? true : fail(SQLITE_MISUSE, QStringLiteral("The database is closed."));
    return runSimple("ROLLBACK");
}

Database::TableInfo Database::tableInfo(const QString& table)
{
    const QString key = table.toUpper();
    const auto cached = m_tables.constFind(key);
    if (cached != m_tables.cend())
        return *cached;

    TableInfo info;
    const QString quoted = sqlite::QuoteIdentifier(table);
    sqlite::Statement probe;
    info.hasRowId = probe.Prepare(m_db, QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(quoted).toUtf8()) == SQLITE_OK
        && !probe.IsEmpty();
    sqlite::Statement columns;
    if (info.hasRowId
        && columns.Prepare(m_db, QStringLiteral("PRAGMA table_info(%1)").arg(quoted).toUtf8()) == SQLITE_OK
        && !columns.IsEmpty()) {
        int keyColumns = 0;
        QString keyName;
        QString keyType;
        while (columns.Step() == SQLITE_ROW) {
            if (columns.Value(5).toInt() > 0) {
                ++keyColumns;
                keyName = columns.Value(1).toString();
                keyType = columns.Value(2).toString();
            }
        }
        // Only a lone INTEGER PRIMARY KEY is the rowid itself.
        if (keyColumns == 1 && keyType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            info.rowIdAlias = keyName;
    }
    m_tables.insert(key, info);
    return info;
}

std::shared_ptr<RecordSet> Database::SQLSelect(const QString& sql, const QVariantList& params)
{
    auto rows = select(sql, params);
    if (Error()) {
        m_failedReadReason = ErrorReason();
        ++m_failedReads;
        rows->m_readFailed = true;
    }
    return rows;
}

std::shared_ptr<RecordSet> Database::select(const QString& sql, const QVariantList& params)
{
    WaitScope wait(this);
    clearError();
    if (!m_db) {
        fail(SQLITE_MISUSE, QStringLiteral("The database is closed."));
        return RecordSet::Empty();
    }
    auto emptySet = [this] { return std::make_shared<RecordSet>(shared_from_this(), RecordSet::Snapshot()); };

    const QByteArray utf8 = sql.toUtf8();
    sqlite::Statement stmt;
    QByteArray tail;
    if (!prepare(stmt, utf8, &tail) || stmt.IsEmpty())
        return emptySet();
    if (!sqltext::OnlyBlanksAndComments(tail)) {
        fail(SQLITE_MISUSE, QStringLiteral("A select runs a single statement."));
        return emptySet();
    }

    // The one table every table column of the result comes from, if there is one.
    const int columnCount = stmt.ColumnCount();
    QString table;
    bool oneTable = true;
    for (int i = 0; i < columnCount && oneTable; ++i) {
        const QString from = stmt.ColumnTable(i);
        if (from.isEmpty())
            continue;
        if (table.isEmpty())
            table = from;
        else if (from.compare(table, Qt::CaseInsensitive) != 0)
            oneTable = false;
    }
    if (!oneTable)
        table.clear();

    int rowIdColumn = -1;
    bool hiddenRowId = false;
    if (!table.isEmpty()) {
        const TableInfo info = tableInfo(table);
        for (int i = 0; i < columnCount && rowIdColumn < 0 && !info.rowIdAlias.isEmpty(); ++i) {
            if (stmt.ColumnTable(i).compare(table, Qt::CaseInsensitive) == 0
                && stmt.ColumnOrigin(i).compare(info.rowIdAlias, Qt::CaseInsensitive) == 0)
                rowIdColumn = i;
        }
        int selectEnd = 0;
        if (rowIdColumn < 0 && info.hasRowId && sqltext::IsPlainSelect(utf8, &selectEnd)) {
            const QByteArray withRowId = utf8.left(selectEnd) + " rowid AS qv_rowid__," + utf8.mid(selectEnd);
            sqlite::Statement augmented;
            if (augmented.Prepare(m_db, withRowId) == SQLITE_OK && !augmented.IsEmpty()
                && augmented.ColumnCount() == columnCount + 1
                && augmented.ColumnTable(0).compare(table, Qt::CaseInsensitive) == 0) {
                stmt = std::move(augmented);
                hiddenRowId = true;
                rowIdColumn = 0;
            }
        }
    }

    RecordSet::Snapshot snapshot;
    const int firstColumn = hiddenRowId ? 1 : 0;
    for (int i = firstColumn; i < stmt.ColumnCount(); ++i) {
        const bool fromTable = !table.isEmpty() && stmt.ColumnTable(i).compare(table, Qt::CaseInsensitive) == 0;
        snapshot.columns.push_back({stmt.ColumnName(i), fromTable ? stmt.ColumnOrigin(i) : QString()});
    }

    QString bindError;
    if (!stmt.Bind(params, &bindError)) {
        fail(SQLITE_RANGE, bindError);
        return emptySet();
    }
    int rc;
    while ((rc = stmt.Step()) == SQLITE_ROW) {
        RecordSet::Row row;
        row.values = PackedRow::FromStatement(stmt.Handle(), firstColumn, int(snapshot.columns.size()));
        if (rowIdColumn >= 0)
            row.rowId = sqlite3_column_int64(stmt.Handle(), rowIdColumn);
        snapshot.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        failFromConnection(rc);
        return emptySet();
    }
    snapshot.table = table;
    snapshot.hasRowIds = rowIdColumn >= 0;
    return std::make_shared<RecordSet>(shared_from_this(), std::move(snapshot));
}

// ---- Transaction

Transaction::Transaction(std::shared_ptr<Database> db)
    : m_db(std::move(db))
{
    if (!m_db || !m_db->IsConnected())
        return;
    if (m_db->InTransaction()) {
        m_savepoint = QStringLiteral("qv_scope_%1").arg(++m_db->m_handle->savepointSerial);
        m_active = m_db->execute(QStringLiteral("SAVEPOINT ") + m_savepoint, {});
    } else {
        m_active = m_db->runSimple("BEGIN IMMEDIATE");
    }
    if (m_active)
        m_handle = m_db->m_handle;
    if (m_handle)
        ++m_handle->scopeDepth;
}

Transaction::~Transaction()
{
    if (m_active)
        end(false);
}

bool Transaction::Commit()
{
    if (!m_active)
        return false;
    end(true);
    return m_ok;
}

void Transaction::Rollback()
{
    if (m_active)
        end(false);
}

void Transaction::end(bool commit)
{
    m_active = false;
    --m_handle->scopeDepth;
    m_ok = false;
    if (!m_db->InTransaction()) {
        // Rolled back already, by Database::Rollback() or by SQLite after a severe error.
        if (commit) {
            m_db->clearError();
            m_db->fail(SQLITE_ERROR, QStringLiteral("The transaction had already been rolled back."));
        }
        return;
    }
    if (commit) {
        if (m_savepoint.isEmpty()) {
            m_ok = m_db->runSimple("COMMIT") && m_db->committedWhole();
            if (!m_ok && m_db->InTransaction()) {
                const int code = m_db->m_errorCode;
                const QString message = m_db->m_errorMessage;
                m_db->runSimple("ROLLBACK");
                m_db->fail(code, message);
            }
        } else {
            m_ok = m_db->execute(QStringLiteral("RELEASE ") + m_savepoint, {});
        }
        return;
    }
    // Rolling back keeps the error that made the caller give up.
    const int code = m_db->m_errorCode;
    const QString message = m_db->m_errorMessage;
    if (m_savepoint.isEmpty()) {
        m_db->runSimple("ROLLBACK");
    } else {
        m_db->execute(QStringLiteral("ROLLBACK TO ") + m_savepoint, {});
        m_db->execute(QStringLiteral("RELEASE ") + m_savepoint, {});
    }
    m_db->m_errorCode = code;
    m_db->m_errorMessage = message;
}

bool Database::Encrypt(const QString& key)
{
    Q_UNUSED(key);
    return fail(SQLITE_MISUSE, QStringLiteral("Encryption is not available for this question bank."));
}
