// The program's locks on its bank outlive any descriptor of the bank's files opened and closed
// elsewhere in its process (a file dialog naming the files' types, a thumbnail): another program
// is kept out while a store works, another program's read beside it takes nothing of the program's
// files away, and every store told done is in the file after a kill.

#include "OtherPrograms.h"
#include "holder/HolderProcess.h"
#include "support/PeekAtBankFiles.h"
#include "support/TestBank.h"

namespace {
using namespace otherprograms;
}  // namespace

TEST(LocksOutliveCloses, AnotherProgramStaysOutAndEveryStoreToldDoneOutlivesAKill)
{
    for (const JournalMode& mode : kJournalModes) {
        SCOPED_TRACE(mode.name);
        QString path;
        HolderProcess program;
        ASSERT_TRUE(program.HoldFresh(mode, &path)) << program.said.toStdString();
        ASSERT_TRUE(program.Store(QStringLiteral("First"))) << program.said.toStdString();

        ASSERT_TRUE(program.Begin(QStringLiteral("Second"))) << program.said.toStdString();
        ASSERT_TRUE(program.Peek());
        const Outcome intruder = Sqlite(path, {QStringLiteral("BEGIN IMMEDIATE")});
        EXPECT_NE(intruder.exitCode, 0) << "another program began a write beside the program's";
        EXPECT_TRUE(intruder.output.contains(QStringLiteral("locked"))) << intruder.output.toStdString();
        ASSERT_TRUE(program.Commit(QStringLiteral("Second"))) << program.said.toStdString();

        // A reader that finds itself alone on the file carries the -wal into it and deletes it.
        ASSERT_TRUE(program.Peek());
        const Outcome reader = Sqlite(path, {QStringLiteral("SELECT count(*) FROM Questions")});
        ASSERT_EQ(reader.exitCode, 0) << reader.output.toStdString();
        ASSERT_TRUE(program.Store(QStringLiteral("Third"))) << program.said.toStdString();
        program.Kill();

        EXPECT_EQ(ChaptersSeenApart(path, {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")}),
                  "First,Second,Third");
        EXPECT_EQ(Sqlite(path, {QStringLiteral("PRAGMA integrity_check")}).output, QStringLiteral("ok"));
    }
}

namespace {

sqlite3* opened(const QString& path, int flags)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr), SQLITE_OK);
    return db;
}

}  // namespace

// SQLite counts its locks per file across the connections of one process, and may let go through
// one connection's descriptor of a lock taken through another's: a reader that locked first and
// closes first, a writer after it. Every lock stays while any is held, and none is left behind.
TEST(LocksOutliveCloses, ConnectionsOfOneProcessShareTheirLocksAndLeaveNoneBehind)
{
    for (const JournalMode& mode : kJournalModes) {
        SCOPED_TRACE(mode.name);
        const QString path = InstallFixtureBank(QStringLiteral("database"));
        ASSERT_FALSE(path.isEmpty());
        ASSERT_NO_FATAL_FAILURE(SetJournalMode(path, mode));
        sqlite3* reader = opened(path, SQLITE_OPEN_READONLY);
        sqlite3* writer = opened(path, SQLITE_OPEN_READWRITE);
        ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Chapters", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; INSERT INTO Chapters (Chapter, Line) VALUES ('Mine', '')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(writer);
        PeekAtBankFiles(path);
        sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(reader);

        const Outcome intruder = Sqlite(path, {QStringLiteral("BEGIN IMMEDIATE")});
        EXPECT_NE(intruder.exitCode, 0) << "another program began a write beside the process's";
        EXPECT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(writer);
        sqlite3_close_v2(writer);

        const Outcome after = Sqlite(path, {QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('Theirs', '')")});
        EXPECT_EQ(after.exitCode, 0) << "a lock was left behind: " << after.output.toStdString();
        EXPECT_EQ(ChaptersSeenApart(path, {QStringLiteral("Mine"), QStringLiteral("Theirs")}), "Mine,Theirs");
    }
}
