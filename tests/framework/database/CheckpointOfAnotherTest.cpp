// Another SQLite program checkpoints the program's WAL bank, carrying the program's own committed
// pages into the file or only starting the -wal afresh: SQLite's own work, no write. Every store
// lands. Another program's commit is still found.

#include "BankFixture.h"
#include "OtherPrograms.h"
#include "support/CopyAtCommit.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

#include <memory>
#include <optional>

using namespace otherprograms;

namespace {

const char* const kCheckpoints[] = {"PRAGMA wal_checkpoint(PASSIVE)", "PRAGMA wal_checkpoint(TRUNCATE)"};

// When the other program checkpoints, as the program's second store goes.
struct When {
    const char* name;
    std::optional<CommitMoment> atCommit;   // none: before the store
    int times;                              // the second time finds nothing to carry
};

const When kWhens[] = {
    {"before_the_store", std::nullopt, 1},
    {"before_the_store_twice", std::nullopt, 2},
    {"as_the_commit_begins", CommitMoment::AsItBegins, 1},
    {"just_after_the_commit", CommitMoment::JustAfter, 1},
};

bool storeChapter(Database& db, const QString& name)
{
    return db.SQLExecute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')"), {name});
}

}  // namespace

TEST(CheckpointOfAnother, IsNoWriteAndEveryStoreLands)
{
    for (const char* checkpoint : kCheckpoints) {
        for (const When& when : kWhens) {
            SCOPED_TRACE(std::string(checkpoint) + " " + when.name);
            const QString path = InstallFixtureBank(QStringLiteral("database"));
            ASSERT_FALSE(path.isEmpty());
            ASSERT_NO_FATAL_FAILURE(SetJournalMode(path, kJournalModes[1]));
            // Watches the connection from its opening.
            auto atCommit = when.atCommit ? std::make_unique<CopyAtCommit>() : nullptr;
            std::shared_ptr<Database> db = Database::Connect(path);
            ASSERT_TRUE(db);
            db->KnowByItsBytes();
            ASSERT_TRUE(storeChapter(*db, QStringLiteral("First")));

            auto runCheckpoint = [&] {
                for (int time = 0; time < when.times; ++time)
                    EXPECT_EQ(Sqlite(path, {QString::fromLatin1(checkpoint)}).exitCode, 0);
            };
            if (atCommit) {
                atCommit->Give(*when.atCommit, runCheckpoint);
            } else {
                runCheckpoint();
            }
            EXPECT_TRUE(storeChapter(*db, QStringLiteral("Second"))) << db->ErrorReason().toStdString();
            if (atCommit) {
                ASSERT_TRUE(atCommit->Done());
                atCommit.reset();
            }
            EXPECT_TRUE(storeChapter(*db, QStringLiteral("Third"))) << db->ErrorReason().toStdString();
            EXPECT_EQ(db->WhyReadOnly(), readonlyfiles::Why::None);
            EXPECT_EQ(ChaptersSeenApart(path, {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")}),
                      "First,Second,Third");
            db.reset();
            readonlyfiles::ForgetAll();
            EXPECT_EQ(ChaptersSeenApart(path, {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")}),
                      "First,Second,Third");
        }
    }
}

// A commit of another program, checkpointed or not, is still another program's write.
TEST(CheckpointOfAnother, AnotherProgramsCommitIsStillFound)
{
    const char* const afters[] = {"", "PRAGMA wal_checkpoint(TRUNCATE)"};
    for (const char* after : afters) {
        SCOPED_TRACE(after);
        const QString path = InstallFixtureBank(QStringLiteral("database"));
        ASSERT_FALSE(path.isEmpty());
        ASSERT_NO_FATAL_FAILURE(SetJournalMode(path, kJournalModes[1]));
        std::shared_ptr<Database> db = Database::Connect(path);
        ASSERT_TRUE(db);
        db->KnowByItsBytes();
        ASSERT_TRUE(storeChapter(*db, QStringLiteral("First")));
        QStringList sql{QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('Theirs', '')")};
        if (*after)
            sql << QString::fromLatin1(after);
        ASSERT_EQ(Sqlite(path, sql).exitCode, 0);
        EXPECT_FALSE(storeChapter(*db, QStringLiteral("Second")));
        EXPECT_EQ(db->WhyReadOnly(), readonlyfiles::Why::WrittenOver);
        db.reset();
        readonlyfiles::ForgetAll();
    }
}

// A -wal left beside the bank with commits in it (a run killed before its checkpoint) is the
// bank as the program finds it: another program's checkpoint of those commits is no write either.
TEST(CheckpointOfAnother, OfCommitsTheProgramFoundInTheWalIsNoWrite)
{
    const QString path = InstallFixtureBank(QStringLiteral("database"));
    ASSERT_FALSE(path.isEmpty());
    ASSERT_NO_FATAL_FAILURE(SetJournalMode(path, kJournalModes[1]));
    sqlite3* earlier = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &earlier, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_db_config(earlier, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(earlier, "INSERT INTO Chapters (Chapter, Line) VALUES ('Earlier', '')", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close_v2(earlier);
    ASSERT_GT(QFileInfo(path + QStringLiteral("-wal")).size(), 0);

    std::shared_ptr<Database> db = Database::Connect(path);
    ASSERT_TRUE(db);
    db->KnowByItsBytes();
    EXPECT_EQ(Sqlite(path, {QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")}).exitCode, 0);
    EXPECT_TRUE(storeChapter(*db, QStringLiteral("Second"))) << db->ErrorReason().toStdString();
    EXPECT_EQ(db->WhyReadOnly(), readonlyfiles::Why::None);
    db.reset();
    readonlyfiles::ForgetAll();
    EXPECT_EQ(ChaptersSeenApart(path, {QStringLiteral("Earlier"), QStringLiteral("Second")}), "Earlier,Second");
}
