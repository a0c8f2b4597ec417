// The program's locks on its bank outlive any descriptor of the bank's files opened and closed
// elsewhere in its process (a file dialog naming the files' types, a thumbnail): another program
// is kept out while a store works, another program's read beside it takes nothing of the program's
// files away, and every store told done is in the file after a kill.

#include "OtherPrograms.h"
#include "holder/HolderProcess.h"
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
