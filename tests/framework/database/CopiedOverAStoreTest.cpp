// A backup copied over the bank by a real `cp` process as one of the program's stores commits, or
// right after its COMMIT wrote: the store is never told done, the reason says what happened and
// what to do, and what the file holds afterwards is stated.

#include "BankFixture.h"
#include "OtherPrograms.h"
#include "support/CopyAtCommit.h"

#include "framework/database/FileBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
#include <memory>

using namespace otherprograms;

namespace {

struct StoreCopiedOver {
    const char* name;
    std::function<bool(const std::shared_ptr<Database>&)> make;
};

const StoreCopiedOver kStoresCopiedOver[] = {
    {"statement",
     [](const std::shared_ptr<Database>& db) {
         return db->SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('Stored', '')"));
     }},
    {"transaction",
     [](const std::shared_ptr<Database>& db) {
         Transaction scope(db);
         return db->SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('Stored', '')"))
             && db->SQLExecute(QStringLiteral("UPDATE Questions SET Memo = 'Stored' WHERE Chapter = 'Airway'"))
             && scope.Commit();
     }},
};

// How the program reaches its bank: by the file's own path, or through a symbolic link to it.
struct Reach {
    const char* name;
    bool throughALink;
};

const Reach kReaches[] = {{"by_its_path", false}, {"through_a_link", true}};

// How the copy's stamp falls: as the file system's clock sets it, or within the tick of the
// program's own last write, which leaves the stamp as that write left it (the stamp set back).
struct Tick {
    const char* name;
    bool stampAsLeft;
};

const Tick kTicks[] = {{"stamp_moved", false}, {"within_the_tick", true}};

// A fresh bank in `mode`, the path the program opens it by, and a backup of it with settings
// of its own.
struct BankAndBackup {
    QString file;
    QString path;
    QString backup;
};

BankAndBackup placed(const QTemporaryDir& folder, const JournalMode& mode, const Reach& reach)
{
    BankAndBackup bank;
    bank.file = InstallFixtureBank(QStringLiteral("database"));
    bank.backup = folder.filePath(QStringLiteral("backup.qbk"));
    const QString link = folder.filePath(QStringLiteral("link.qbk"));
    bank.path = reach.throughALink ? link : bank.file;
    EXPECT_FALSE(bank.file.isEmpty());
    SetJournalMode(bank.file, mode);
    QFile::remove(bank.backup);
    EXPECT_TRUE(QFile::copy(bank.file, bank.backup));
    EXPECT_EQ(Sqlite(bank.backup, {QStringLiteral("UPDATE Settings1 SET fontmain = 'Backup'")}).exitCode, 0);
    QFile::remove(link);
    EXPECT_TRUE(!reach.throughALink || QFile::link(bank.file, link));
    return bank;
}

void setModified(const QString& path, std::int64_t nanoseconds)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {nanoseconds / 1000000000, nanoseconds % 1000000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// The store's own failure in words that say what became of the file: written over where none of
// its pages went in, written while it stored where some may have.
void expectToldTruly(const Database& db)
{
    const readonlyfiles::Why why = db.WhyReadOnly();
    const std::string reason = db.ErrorReason().toStdString();
    if (why == readonlyfiles::Why::WrittenOver) {
        EXPECT_NE(reason.find("written over by another program"), std::string::npos) << reason;
    } else {
        EXPECT_EQ(why, readonlyfiles::Why::WrittenWhileStoring);
        EXPECT_NE(reason.find("written by another program while this one stored"), std::string::npos) << reason;
        EXPECT_NE(reason.find("put the copy of the bank you meant to use in place again"), std::string::npos)
            << reason;
    }
    EXPECT_EQ(reason.find("damaged"), std::string::npos) << reason;
}

}  // namespace

// What the file holds afterwards, in every row: the backup byte for byte, with no -wal or journal
// of the program beside it. A copy that lands before the store's pages keeps them out; one that
// lands after them is the copy whole.
TEST(CopiedOverAStore, IsNeverToldDoneAndTheFileIsAsStated)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const JournalMode& mode : kJournalModes) {
        for (const NamedCommitMoment& timing : kCommitMoments) {
            for (const StoreCopiedOver& store : kStoresCopiedOver) {
                for (const Reach& reach : kReaches) {
                    for (const Tick& tick : kTicks) {
                        // In WAL mode a commit writes nothing into the file: a stamp set back to the
                        // one of the program's last write is a copy of the very same bytes.
                        if (tick.stampAsLeft && mode.pragma == kJournalModes[1].pragma)
                            continue;
                        SCOPED_TRACE(std::string(mode.name) + " " + timing.name + " " + store.name + " " + reach.name
                                     + " " + tick.name);
                        const BankAndBackup bank = placed(folder, mode, reach);
                        ASSERT_FALSE(HasFatalFailure());
                        const QString& file = bank.file;
                        const QString& path = bank.path;
                        const QString& backup = bank.backup;

                        int copied = -1;
                        auto copy = std::make_unique<CopyAtCommit>();
                        copy->Give(timing.moment, [&] {
                            const filebytes::DiskStamp before = filebytes::DiskStampAt(file);
                            copied = QProcess::execute(QStringLiteral("cp"), {backup, path});
                            if (tick.stampAsLeft && filebytes::DiskStampAt(file).size == before.size)
                                setModified(file, before.modified);
                        });
                        std::shared_ptr<Database> db = Database::Connect(path);
                        ASSERT_TRUE(db);
                        db->KnowByItsBytes();
                        EXPECT_FALSE(store.make(db)) << "told done";
                        ASSERT_TRUE(copy->Done());
                        copy.reset();
                        ASSERT_EQ(copied, 0);
                        expectToldTruly(*db);
                        // Nothing more goes into the file, nor as the program lets go of it.
                        EXPECT_FALSE(db->SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('Later', '')")));
                        db.reset();
                        readonlyfiles::ForgetAll();

                        EXPECT_TRUE(SameFilesApart(file, backup));
                        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));
                        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-journal")));
                    }
                }
            }
        }
    }
}

// A backup copied over the bank after the program's last store, in WAL mode while that store's
// pages wait in the -wal: neither the next store nor the checkpoint as the program lets go of the
// bank carries them into the copy, by its path or through a link.
TEST(CopiedOverAStore, AfterTheLastStoreTheCopyStaysWholeAsTheProgramEnds)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* name;
        bool storeAfter;
    } thens[] = {{"then_a_store", true}, {"then_closed", false}};
    for (const JournalMode& mode : kJournalModes) {
        for (const Reach& reach : kReaches) {
            for (const auto& then : thens) {
                SCOPED_TRACE(std::string(mode.name) + " " + reach.name + " " + then.name);
                const BankAndBackup bank = placed(folder, mode, reach);
                ASSERT_FALSE(HasFatalFailure());
                const QString& file = bank.file;
                const QString& path = bank.path;
                const QString& backup = bank.backup;

                std::shared_ptr<Database> db = Database::Connect(path);
                ASSERT_TRUE(db);
                db->KnowByItsBytes();
                ASSERT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('Stored', '')")));
                ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {backup, path}), 0);
                if (then.storeAfter) {
                    EXPECT_FALSE(db->SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('Later', '')")));
                    EXPECT_EQ(db->WhyReadOnly(), readonlyfiles::Why::WrittenOver);
                }
                db.reset();
                readonlyfiles::ForgetAll();

                EXPECT_TRUE(SameFilesApart(file, backup));
                EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));
                EXPECT_EQ(Sqlite(file, {QStringLiteral("PRAGMA integrity_check")}).output, QStringLiteral("ok"));
            }
        }
    }
}

// `cp` empties the file before it writes. A store that looks in that instant tells the file by
// what it holds once the copy is under way: written over; only a file that stays empty is
// called emptied.
TEST(CopiedOverAStore, IsCalledEmptiedOnlyWhenItStaysEmpty)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString backup = folder.filePath(QStringLiteral("backup.qbk"));
    const struct {
        const char* name;
        bool filled;
        readonlyfiles::Why why;
        const char* words;
    } cases[] = {
        {"filled by the copy", true, readonlyfiles::Why::WrittenOver, "written over by another program"},
        {"left empty", false, readonlyfiles::Why::Emptied, "emptied by another program"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = InstallFixtureBank(QStringLiteral("database"));
        ASSERT_FALSE(path.isEmpty());
        QFile::remove(backup);
        ASSERT_TRUE(QFile::copy(path, backup));
        ASSERT_EQ(Sqlite(backup, {QStringLiteral("UPDATE Settings1 SET fontmain = 'Backup'")}).exitCode, 0);
        std::shared_ptr<Database> db = Database::Connect(path);
        ASSERT_TRUE(db);
        db->KnowByItsBytes();

        ASSERT_EQ(QProcess::execute(QStringLiteral("truncate"), {QStringLiteral("-s"), QStringLiteral("0"), path}), 0);
        QProcess copy;
        if (c.filled) {
            copy.start(QStringLiteral("cp"), {backup, path});
            ASSERT_TRUE(copy.waitForStarted());
        }
        EXPECT_FALSE(db->SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('Stored', '')")));
        if (c.filled) {
            ASSERT_TRUE(copy.waitForFinished(60000));
            ASSERT_EQ(copy.exitCode(), 0);
        }
        EXPECT_EQ(db->WhyReadOnly(), c.why);
        const std::string reason = db->ErrorReason().toStdString();
        EXPECT_NE(reason.find(c.words), std::string::npos) << reason;
        db.reset();
        readonlyfiles::ForgetAll();
    }
}

namespace {

// Touches the bank as each connection opened while it lives opens it, before SQLite reads it:
// another program writing the file at that moment.
class WrittenAsItOpens {
public:
    explicit WrittenAsItOpens(const QString& path)
    {
        target() = path;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&opened));
    }
    ~WrittenAsItOpens() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&opened)); }
    WrittenAsItOpens(const WrittenAsItOpens&) = delete;
    WrittenAsItOpens& operator=(const WrittenAsItOpens&) = delete;

private:
    static QString& target()
    {
        static QString path;
        return path;
    }
    static int opened(sqlite3*, const char**, const sqlite3_api_routines*)
    {
        Touch(target());
        return SQLITE_OK;
    }
};

}  // namespace

// A file whose schema cannot be read is damaged, and said to be, unless another program was
// writing it as the program opened it: then it is that program's work, said as such, and the
// file is not taken for damaged.
TEST(CopiedOverAStore, AFileWrittenAsItOpensIsNotCalledDamaged)
{
    const struct {
        const char* name;
        bool written;
        const char* words;
        readonlyfiles::Why why;
    } cases[] = {
        {"left alone", false, "damaged", readonlyfiles::Why::Damaged},
        {"written as it opens", true, "Another program was writing the file as this one opened it",
         readonlyfiles::Why::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = InstallFixtureBank(QStringLiteral("database"));
        ASSERT_FALSE(path.isEmpty());
        // The schema's page torn past the file's header.
        ASSERT_EQ(QProcess::execute(QStringLiteral("sh"),
                                    {QStringLiteral("-c"),
                                     QStringLiteral("printf '\\377%.0s' $(seq 3996) | dd of=\"$0\" bs=1 seek=100 conv=notrunc "
                                                    "status=none"),
                                     path}),
                  0);
        std::unique_ptr<WrittenAsItOpens> writer;
        if (c.written)
            writer = std::make_unique<WrittenAsItOpens>(path);
        QString why;
        EXPECT_FALSE(Database::Connect(path, &why));
        writer.reset();
        EXPECT_NE(why.toStdString().find(c.words), std::string::npos) << why.toStdString();
        EXPECT_EQ(readonlyfiles::WhyReadOnly(path), c.why);
        readonlyfiles::ForgetAll();
    }
}
