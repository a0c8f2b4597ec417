// Killed at any moment of a bulk change, the program leaves a sound bank that holds the whole
// change or none of it. A worker runs the change on a fresh sample bank and stops just before
// one of its writes to the bank's files; the test kills it there with SIGKILL, then opens the
// bank as the next run of the program would. An answer is killed right after it shows, and must
// be in the bank.

#include "worker/BankState.h"

#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "support/TestBank.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <random>

namespace {

constexpr int kKills = 6;

struct WorkerRun {
    QByteArray before, after;
    long changes = 0;
    long paused = 0;
    QByteArray answered;   // "ID LETTER" of the answer given
};

// The worker's lines: "before D", "changes N", "after D", "paused N", "answered ID LETTER".
void readLine(const QByteArray& line, WorkerRun& run)
{
    const QByteArray word = line.left(line.indexOf(' '));
    const QByteArray value = line.mid(word.size() + 1).trimmed();
    if (word == "answered")
        run.answered = value;
    else if (word == "before")
        run.before = value;
    else if (word == "after")
        run.after = value;
    else if (word == "changes")
        run.changes = value.toLong();
    else if (word == "paused")
        run.paused = value.toLong();
}

// Starts the worker on a fresh copy of the sample bank; with pauseAt, kills it once it stops
// before that change.
WorkerRun runWorker(const QString& operation, long pauseAt = 0)
{
    WorkerRun run;
    if (InstallSampleBank().isEmpty())
        return run;
    QProcess worker;
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args = {operation};
    if (pauseAt > 0)
        args << QString::number(pauseAt);
    worker.start(QStringLiteral(CRASH_WORKER), args);
    EXPECT_TRUE(worker.waitForStarted(patience::Ms()));
    while (worker.state() != QProcess::NotRunning && run.paused == 0) {
        if (!worker.canReadLine() && !worker.waitForReadyRead(patience::Ms()))
            break;
        while (worker.canReadLine())
            readLine(worker.readLine(), run);
    }
    if (run.paused > 0) {
        worker.kill();   // SIGKILL
        EXPECT_TRUE(worker.waitForFinished(patience::Ms()));
        EXPECT_EQ(worker.exitStatus(), QProcess::CrashExit);
    } else {
        if (worker.state() != QProcess::NotRunning) {
            EXPECT_TRUE(worker.waitForFinished(patience::Ms()));
        }
        for (const QByteArray& line : worker.readAllStandardOutput().split('\n'))
            readLine(line, run);
        EXPECT_EQ(worker.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(worker.exitCode(), 0);
    }
    return run;
}

// kKills moments, one drawn at random from each equal stretch of the change, the last
// stretch ending with its final write.
std::vector<long> killMoments(long changes, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<long> moments;
    for (int i = 0; i < kKills; ++i) {
        const long from = 1 + changes * i / kKills;
        const long to = std::max(from, changes * (i + 1) / kKills);
        moments.push_back(from + long(random() % unsigned(to - from + 1)));
    }
    moments.back() = changes;
    return moments;
}

class CrashSafetyTest : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(CrashSafetyTest, AKilledBulkChangeLeavesAllOrNothing)
{
    const QString operation = QString::fromLatin1(GetParam());
    const WorkerRun whole = runWorker(operation);
    ASSERT_FALSE(whole.before.isEmpty());
    ASSERT_FALSE(whole.after.isEmpty());
    ASSERT_NE(whole.before, whole.after) << "the change changes the bank";
    ASSERT_GT(whole.changes, 0);
    EXPECT_EQ(crash::ReadBankState(BankPath()).integrity, QStringLiteral("ok"));

    for (long moment : killMoments(whole.changes, 1213u + unsigned(operation.size()))) {
        SCOPED_TRACE("killed before change " + std::to_string(moment) + " of " + std::to_string(whole.changes));
        const WorkerRun killed = runWorker(operation, moment);
        ASSERT_EQ(killed.paused, moment);
        ASSERT_EQ(killed.before, whole.before) << "every run starts from the same bank";
        const crash::BankState state = crash::ReadBankState(BankPath());
        EXPECT_EQ(state.integrity, QStringLiteral("ok"));
        EXPECT_TRUE(state.digest == whole.before || state.digest == whole.after)
            << "the bank holds part of the change";
    }
}

INSTANTIATE_TEST_SUITE_P(BulkChanges, CrashSafetyTest,
                         ::testing::Values("renumber", "clear-memories", "chapter-new", "chapter-delete",
                                           "chapter-rename", "chapter-merge", "chapter-copy", "clone", "leave",
                                           "delete-question"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// An answer shown is an answer stored: killed at the first sign on screen that an answer was taken
// (a counter changed, or the verdict shown), the bank already holds it, in every answer mode.
TEST(AnswerCrashSafety, AKillRightAfterTheAnswerShowsLeavesItInTheBank)
{
    for (const char* operation :
         {"answer-use-button", "answer-bypass", "answer-turbo", "answer-dont-tell", "answer-show-correct"}) {
        SCOPED_TRACE(operation);
        const WorkerRun killed = runWorker(QString::fromLatin1(operation));
        ASSERT_EQ(killed.paused, 1) << "the answer showed";
        const QList<QByteArray> answer = killed.answered.split(' ');
        ASSERT_EQ(answer.size(), 2);
        auto bank = Database::Connect(BankPath());
        ASSERT_TRUE(bank);
        auto row = bank->SQLSelect(QStringLiteral("SELECT Snoop, Remember, X, Elephant FROM Questions WHERE ID = ?"),
                                   {answer[0].toInt()});
        EXPECT_EQ(row->Field(QStringLiteral("Snoop")).StringValue(), QString::fromLatin1(answer[1]));
        EXPECT_EQ(row->Field(QStringLiteral("Remember")).StringValue(), QStringLiteral("X"));
        EXPECT_EQ(row->Field(QStringLiteral("X")).StringValue(), QStringLiteral("X")) << "a wrong answer";
        EXPECT_EQ(row->Field(QStringLiteral("Elephant")).StringValue(), QStringLiteral("X"));
    }
}
