// A second copy of the program started on the bank another copy holds: refused at its start, it
// opened the bank and closes it again as it ends. The first copy's locks on the file stay as
// SQLite holds them, so in WAL mode the refused copy never takes itself for the bank's last user
// and carries the -wal away: the first copy's stores before and after land in the file for a
// third program, and stay there after a kill -9.

#include "OtherPrograms.h"
#include "holder/HolderProcess.h"
#include "support/TestBank.h"

TEST(SecondCopyBeside, TheFirstCopysStoresLandAfterTheRefusal)
{
    for (const otherprograms::JournalMode& mode : otherprograms::kJournalModes) {
        SCOPED_TRACE(mode.name);
        const QString path = InstallFixtureBank(QStringLiteral("database"));
        ASSERT_FALSE(path.isEmpty());
        ASSERT_NO_FATAL_FAILURE(otherprograms::SetJournalMode(path, mode));
        HolderProcess first;
        ASSERT_TRUE(first.Hold(path)) << first.said.toStdString();
        ASSERT_TRUE(first.Store(QStringLiteral("Before"))) << first.said.toStdString();

        HolderProcess second;
        EXPECT_FALSE(second.Hold(path));
        EXPECT_TRUE(second.said.startsWith(QStringLiteral("refused The question bank is open in another copy")))
            << second.said.toStdString();
        EXPECT_TRUE(second.Ended()) << "the refused copy ends";

        EXPECT_TRUE(first.Store(QStringLiteral("After"))) << first.said.toStdString();
        const QStringList stores = {QStringLiteral("Before"), QStringLiteral("After")};
        EXPECT_EQ(otherprograms::ChaptersSeenApart(path, stores), "After,Before");
        first.Kill();
        EXPECT_EQ(otherprograms::ChaptersSeenApart(path, stores), "After,Before") << "after a kill -9";
    }
}
