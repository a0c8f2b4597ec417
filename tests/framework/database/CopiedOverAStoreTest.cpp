// A backup copied over the bank by a real `cp` process as one of the program's stores commits, or
// right after its COMMIT wrote: the store is never told done, the reason says what happened and
// what to do, and what the file holds afterwards is stated.

#include "BankFixture.h"
#include "OtherPrograms.h"
#include "framework/database/OwnWrites.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <functional>
#include <memory>

using namespace otherprograms;

namespace {

enum class Moment { AsItCommits, JustAfter };

// Runs `copy` once, at `moment` of the next commit of a connection opened while it lives: as
// it commits, before its pages are written; or just after, once the COMMIT wrote them (the
// journal deleted, or the -wal written).
class CopyAtCommit {
public:
    CopyAtCommit(Moment moment, std::function<void()> copy)
    {
        pending() = std::move(copy);
        momentNow() = moment;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch));
        sqlite3_vfs* vfs = sqlite3_vfs_find(ownwrites::VfsName());
        realDelete() = vfs->xDelete;
        vfs->xDelete = &deleted;
    }
    ~CopyAtCommit()
    {
        sqlite3_vfs_find(ownwrites::VfsName())->xDelete = realDelete();
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watch));
        pending() = nullptr;
    }
    CopyAtCommit(const CopyAtCommit&) = delete;
    CopyAtCommit& operator=(const CopyAtCommit&) = delete;
    bool Done() const { return !pending(); }

private:
    using Delete = int (*)(sqlite3_vfs*, const char*, int);
    static std::function<void()>& pending()
    {
        static std::function<void()> copy;
        return copy;
    }
    static Moment& momentNow()
    {
        static Moment moment = Moment::AsItCommits;
        return moment;
    }
    static Delete& realDelete()
    {
        static Delete call = nullptr;
        return call;
    }
    static void run(Moment moment)
    {
        if (!pending() || momentNow() != moment)
            return;
        const std::function<void()> copy = std::move(pending());
        pending() = nullptr;
        copy();
    }
    static int watch(sqlite3* db, const char**, const sqlite3_api_routines*)
    {
        sqlite3_commit_hook(db, &committing, db);
        return SQLITE_OK;
    }
    // SQLite sets the hook of its -wal checkpoints after the extensions, as it opens: this one is
    // set as the commit begins.
    static int committing(void* db)
    {
        sqlite3_wal_hook(static_cast<sqlite3*>(db), [](void*, sqlite3*, const char*, int) {
            run(Moment::JustAfter);
            return SQLITE_OK;
        }, nullptr);
        run(Moment::AsItCommits);
        return 0;
    }
    static int deleted(sqlite3_vfs* vfs, const char* name, int syncDirectory)
    {
        const int rc = realDelete()(vfs, name, syncDirectory);
        if (QByteArray(name).endsWith("-journal"))
            run(Moment::JustAfter);
        return rc;
    }
};

struct CopyMoment {
    const char* name;
    Moment moment;
};

const CopyMoment kCopyMoments[] = {
    {"as_it_commits", Moment::AsItCommits},
    {"just_after", Moment::JustAfter},
};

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

// Whether the two files hold the same bytes, as `cmp` says: nothing in this process opens the bank.
bool sameFiles(const QString& a, const QString& b)
{
    return QProcess::execute(QStringLiteral("cmp"), {QStringLiteral("-s"), a, b}) == 0;
}

}  // namespace

TEST(CopiedOverAStore, IsNeverToldDoneAndTheFileIsAsStated)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString backup = folder.filePath(QStringLiteral("backup.qbk"));
    for (const JournalMode& mode : kJournalModes) {
        for (const CopyMoment& timing : kCopyMoments) {
            for (const StoreCopiedOver& store : kStoresCopiedOver) {
                SCOPED_TRACE(std::string(mode.name) + " " + timing.name + " " + store.name);
                const QString path = InstallFixtureBank(QStringLiteral("database"));
                ASSERT_FALSE(path.isEmpty());
                ASSERT_NO_FATAL_FAILURE(SetJournalMode(path, mode));
                // The backup: the bank as it was, with settings of its own.
                QFile::remove(backup);
                ASSERT_TRUE(QFile::copy(path, backup));
                ASSERT_EQ(Sqlite(backup, {QStringLiteral("UPDATE Settings1 SET fontmain = 'Backup'")}).exitCode, 0);

                int copied = -1;
                auto copy = std::make_unique<CopyAtCommit>(timing.moment, [&] {
                    copied = QProcess::execute(QStringLiteral("cp"), {backup, path});
                });
                std::shared_ptr<Database> db = Database::Connect(path);
                ASSERT_TRUE(db);
                db->KnowByItsBytes();
                EXPECT_FALSE(store.make(db)) << "told done";
                ASSERT_TRUE(copy->Done());
                copy.reset();
                ASSERT_EQ(copied, 0);
                EXPECT_EQ(db->WhyReadOnly(), readonlyfiles::Why::WrittenWhileStoring);
                const std::string reason = db->ErrorReason().toStdString();
                EXPECT_NE(reason.find("written by another program while this one stored"), std::string::npos) << reason;
                EXPECT_NE(reason.find("put the copy of the bank you meant to use in place again"), std::string::npos)
                    << reason;
                EXPECT_EQ(reason.find("damaged"), std::string::npos) << reason;
                // Nothing more goes into the file, nor as the program lets go of it.
                EXPECT_FALSE(db->SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('Later', '')")));
                db.reset();
                readonlyfiles::ForgetAll();

                // What the file holds: the backup, where the store's pages stayed out of it (they
                // came after the copy, or wait in the -wal that goes unread); else the backup
                // with the store's pages written into it, which is neither.
                const bool pagesInTheFile = timing.moment == Moment::AsItCommits && mode.pragma == kJournalModes[0].pragma;
                EXPECT_EQ(sameFiles(path, backup), !pagesInTheFile);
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
