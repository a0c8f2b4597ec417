// A backup copied over the bank by a real `cp` process as one of the program's stores commits, or
// right after its COMMIT wrote: the store is never told done, the reason says what happened and
// what to do, and what the file holds afterwards is stated.

#include "BankFixture.h"
#include "OtherPrograms.h"
#include "support/CopyAtCommit.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sqlite3.h>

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
        for (const NamedCommitMoment& timing : kCommitMoments) {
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
                auto copy = std::make_unique<CopyAtCommit>();
                copy->Give(timing.moment, [&] { copied = QProcess::execute(QStringLiteral("cp"), {backup, path}); });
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
                const bool pagesInTheFile = timing.moment == CommitMoment::AsItBegins && mode.pragma == kJournalModes[0].pragma;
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
