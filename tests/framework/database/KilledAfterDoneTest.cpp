// A store told done is in the file: the program holding its bank in a process of its own, another
// real `sqlite3` process reading the bank or backing it up before and between its stores, then
// the program killed with SIGKILL (a crash, a power cut) right after its last "done". A third
// program finds every store.

#include "OtherPrograms.h"
#include "holder/HolderProcess.h"
#include "support/TestBank.h"

#include <QTemporaryDir>

namespace {
using namespace otherprograms;
}  // namespace

TEST(KilledAfterDone, EveryStoreToldDoneOutlivesAKill)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString backup = QStringLiteral(".backup '%1'").arg(folder.filePath(QStringLiteral("copy.qbk")));
    for (const JournalMode& mode : kJournalModes) {
        SCOPED_TRACE(mode.name);
        QString path;
        HolderProcess program;
        ASSERT_TRUE(program.HoldFresh(mode, &path)) << program.said.toStdString();

        const struct {
            QStringList otherProgram;
            const char* store;
        } steps[] = {
            {{QStringLiteral("SELECT count(*) FROM Questions")}, "First"},
            {{backup}, "Second"},
            {{QStringLiteral("SELECT count(*) FROM Chapters")}, "Third"},
        };
        for (const auto& step : steps) {
            const Outcome other = Sqlite(path, step.otherProgram);
            ASSERT_EQ(other.exitCode, 0) << other.output.toStdString();
            ASSERT_TRUE(program.Store(QString::fromLatin1(step.store))) << program.said.toStdString();
        }
        program.Kill();

        EXPECT_EQ(ChaptersSeenApart(path, {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")}),
                  "First,Second,Third");
        EXPECT_EQ(Sqlite(path, {QStringLiteral("PRAGMA integrity_check")}).output, QStringLiteral("ok"));
    }
}
