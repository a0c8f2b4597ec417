// Other programs on the bank, as real `sqlite3` processes: whatever the program does to know its
// file's bytes, SQLite's locks of this process stay as SQLite holds them. Another program that
// reads or backs up the bank leaves every later store in the file for a third program to see, and
// one that tries to write while the program holds a write transaction is refused.
//
// Nothing in this process opens the bank's file but SQLite: closing any other descriptor of it
// would drop the very locks these tests are about.

#include "BankFixture.h"
#include "support/Patience.h"
#include "OtherPrograms.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

using namespace otherprograms;

// The file's identity, or zeros when nothing stands there.
std::pair<dev_t, ino_t> fileId(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {0, 0};
    return {st.st_dev, st.st_ino};
}

class OtherProcesses : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = InstallFixtureBank(QStringLiteral("database"));
        ASSERT_FALSE(path.isEmpty());
    }

    // The bank as the program holds it for its run, with its bytes learnt.
    void open(const JournalMode& mode)
    {
        ASSERT_NO_FATAL_FAILURE(SetJournalMode(path, mode));
        db = Database::Connect(path);
        ASSERT_TRUE(db);
        db->KnowByItsBytes();
        ASSERT_TRUE(patience::WaitFor([this] { return db->BytesLearnt(); }));
    }

    bool addChapter(const QString& name)
    {
        return db->SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')"), {name});
    }

    std::string chaptersSeenApart(const QStringList& names) { return ChaptersSeenApart(path, names); }

    QString path;
    std::shared_ptr<Database> db;
};

}  // namespace

// Another program reads the bank, or makes a backup of it, and closes it again: in WAL mode, a
// program that finds itself the bank's last user carries the -wal into the file and deletes it.
// The program's stores before and after are in the file for a third program, and the -wal the
// program writes into is the one at the path.
TEST_F(OtherProcesses, AnotherProgramsReadLeavesEveryStoreInTheFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* name;
        QStringList sql;
    } reads[] = {
        {"count", {QStringLiteral("SELECT count(*) FROM Questions")}},
        {"backup", {QStringLiteral(".backup '%1'").arg(folder.filePath(QStringLiteral("copy.qbk")))}},
    };
    for (const JournalMode& mode : kJournalModes) {
        for (const auto& read : reads) {
            SCOPED_TRACE(std::string(mode.name) + " " + read.name);
            db.reset();
            ASSERT_FALSE(InstallFixtureBank(QStringLiteral("database")).isEmpty());
            ASSERT_NO_FATAL_FAILURE(open(mode));
            ASSERT_TRUE(addChapter(QStringLiteral("Before"))) << db->ErrorMessage().toStdString();
            ASSERT_TRUE(patience::WaitFor([this] { return db->BytesLearnt(); }));
            const auto wal = fileId(path + QStringLiteral("-wal"));

            const Outcome other = Sqlite(path, read.sql);
            ASSERT_EQ(other.exitCode, 0) << other.output.toStdString();

            EXPECT_TRUE(addChapter(QStringLiteral("After"))) << db->ErrorMessage().toStdString();
            EXPECT_EQ(fileId(path + QStringLiteral("-wal")), wal) << "the -wal stays the program's";
            EXPECT_EQ(chaptersSeenApart({QStringLiteral("Before"), QStringLiteral("After")}),
                      "After,Before");
        }
    }
}

// The program's write transaction is looked at after the file's time moved (its bytes as they
// were): through that look, another program's attempt to write is refused, and the
// transaction's rows land.
TEST_F(OtherProcesses, TheProgramKeepsItsWriteLockThroughItsLooks)
{
    for (const JournalMode& mode : kJournalModes) {
        SCOPED_TRACE(mode.name);
        db.reset();
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("database")).isEmpty());
        ASSERT_NO_FATAL_FAILURE(open(mode));
        ASSERT_TRUE(db->BeginTransaction());
        ASSERT_TRUE(addChapter(QStringLiteral("First")));
        ASSERT_TRUE(Touch(path));
        ASSERT_TRUE(addChapter(QStringLiteral("Second"))) << db->ErrorMessage().toStdString();

        const Outcome other = Sqlite(path, {QStringLiteral("BEGIN IMMEDIATE;"), QStringLiteral("ROLLBACK;")});
        EXPECT_NE(other.exitCode, 0) << "another program took the write lock";
        EXPECT_TRUE(other.output.contains(QStringLiteral("locked"))) << other.output.toStdString();

        ASSERT_TRUE(db->Commit()) << db->ErrorMessage().toStdString();
        EXPECT_EQ(chaptersSeenApart({QStringLiteral("First"), QStringLiteral("Second")}), "First,Second");
    }
}
