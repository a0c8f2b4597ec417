// Another program writes the bank's own file while one of the program's stores works on it: the
// store lands in no byte of that file, says what happened, and claims nothing. And a file whose
// time stamp moved with its bytes as they were is still the bank.

#include "framework/database/RunBank.h"
#include "questions/DrillFixture.h"
#include "shell/ReadOnlyBank.h"
#include "support/BankFaults.h"
#include "support/CopyAtCommit.h"
#include "support/InputAtYield.h"
#include "support/PathChanges.h"
#include "support/Patience.h"
#include "support/RealInput.h"
#include "support/WriteInAStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <tuple>

namespace {

const QString kChapter = QStringLiteral("Shock");
const QString kDone = QStringLiteral("Cloning Operation Completed");

struct JournalMode {
    const char* name;
    const char* pragma;
};

const JournalMode kJournalModes[] = {
    {"rollback_journal", "PRAGMA journal_mode = DELETE"},
    {"wal", "PRAGMA journal_mode = WAL"},
};

// The bank's journal mode set as another tool sets it, before the program opens the file.
void SetJournalMode(const JournalMode& mode)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(BankPath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    const int rc = sqlite3_exec(db, mode.pragma, nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    ASSERT_EQ(rc, SQLITE_OK);
}

int SavedRows()
{
    return BankTest::Value(QStringLiteral("SELECT count(*) AS n FROM Clone"), QStringLiteral("n")).toInt();
}

class StoreMeetsAWrite : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("chapter30_bank")).isEmpty()); }
};

// The writes another program makes without SQLite's locks that leave a file at the path. Another
// SQLite program's commit waits for the lock the program's transaction holds, so it never comes in
// the middle of a store; a file emptied meanwhile is what the commit finds at the path.
std::vector<InPlaceWriteInfo> writesWithoutLocks()
{
    std::vector<InPlaceWriteInfo> writes;
    for (const InPlaceWriteInfo& write : EveryInPlaceWrite()) {
        if (write.write != InPlaceWrite::PagesChanged && write.write != InPlaceWrite::Emptied)
            writes.push_back(write);
    }
    return writes;
}

using CloneCase = std::tuple<InPlaceWriteInfo, JournalMode>;

class CloneMeetsAWrite : public StoreMeetsAWrite, public ::testing::WithParamInterface<CloneCase> {};

// A store that works without yielding, given from the hub or the main window, what the user
// opens before it, and the words that say it was not done.
struct LongStore {
    const char* name;
    std::function<void()> open;
    std::function<void()> give;
    const char* notDone;
};

frmMain* shownMain()
{
    return frmMain::exists() ? frmMain::instance() : nullptr;
}

frmContents* hub()
{
    return frmContents::instance();
}

// The chapter tools' "Commit" in the mode `mode` enters, with the destination typed and Yes to
// its question.
void commitChapterTool(PushButton* mode, const QString& destination)
{
    mode->Push();
    hub()->txtRename->SetText(destination);
    Responder().QueueYes();
    hub()->cmdRename->Push();
}

const QString kOtherChapter = QStringLiteral("Trauma");

const LongStore kLongStores[] = {
    {"renumbering", [] { ASSERT_TRUE(DrillTest::Launch(kChapter)); },
     [] { shownMain()->ChooseMenuItem(QStringLiteral("RenumberQuestions")); }, "The questions were not renumbered."},
    {"clearing_memories", [] { ASSERT_TRUE(DrillTest::Launch(kChapter)); },
     [] {
         Responder().QueueYes();
         shownMain()->ChooseMenuItem(QStringLiteral("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter"));
     },
     "Nothing was cleared."},
    {"delete_chapter", [] { DrillTest::Choose(DrillTest::OpenHub(), kChapter); },
     [] {
         Responder().QueueYes();
         frmContents::instance()->cmdDelete->Push();
     },
     "The chapter was not deleted."},
    // One statement, outside any transaction of the program's.
    {"delete_all_saved_sessions",
     [] {
         frmMain* w = DrillTest::Launch(kChapter);
         ASSERT_TRUE(w);
         w->cmdClone->Push();
         ASSERT_GT(SavedRows(), 0);
         w->cmdRecall->Push();
     },
     [] {
         Responder().QueueYes();
         shownMain()->cmdDeleteAll->Push();
     },
     "The saved sessions were not deleted."},
    // The chapter copied into itself.
    {"copy_chapter", [] { DrillTest::Choose(DrillTest::OpenHub(), kChapter); },
     [] { commitChapterTool(hub()->cmdCopy, kChapter); }, "The questions were not copied."},
    {"merge_chapter",
     [] {
         BankTest::Execute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES (?, '')"), {kOtherChapter});
         DrillTest::Choose(DrillTest::OpenHub(), kChapter);
     },
     [] { commitChapterTool(hub()->cmdMerge, kOtherChapter); }, "The questions were not moved."},
    {"rename_chapter", [] { DrillTest::Choose(DrillTest::OpenHub(), kChapter); },
     [] { commitChapterTool(hub()->cmdInput, QStringLiteral("Renamed")); }, "The chapter was not renamed."},
    // One statement, outside any transaction of the program's.
    {"add_chapter", [] { ASSERT_TRUE(DrillTest::OpenHub()); },
     [] {
         hub()->cmdNew->Push();
         hub()->txtNewChapter->SetText(kOtherChapter);
         hub()->cmdSave->Push();
     },
     "The chapter was not added."},
    // "Update" of a row of a saved session loaded into the main window.
    {"update_saved_session",
     [] {
         frmMain* w = DrillTest::Launch(kChapter);
         ASSERT_TRUE(w);
         w->cmdClone->Push();
         w->cmdRecall->Push();
         ASSERT_GT(w->List2->ListCount(), 0);
         w->List2->SetListIndex(0);
         Responder().QueueYes();
         w->cmdLoad->Push();
         ASSERT_EQ(w->rs->TableName().toLower(), QStringLiteral("clone"));
         w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
         w->txtB->SetText(QStringLiteral("Changed"));
     },
     [] { shownMain()->cmdSave2->Push(); }, "The question was not stored."},
};

// The chapter grown to `questions` questions, each with its position mark, before the program
// opens the bank.
void growChapter(int questions)
{
    BankTest::Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 31 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                     "INSERT INTO Questions (ID, Question, A, B, C, D, Answer, QNUM, Call, Chapter, FF, X, "
                                     "Elephant, E, Snoop, Remember) SELECT i, 'Shock question ' || i || '?', 'Right', "
                                     "'Wrong', 'Also wrong', 'Never', 'A', '1', i, ?, '1', '', '', '', '', 'R' FROM n"),
                      {questions, kChapter});
    BankTest::Execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 31 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                     "INSERT INTO Mark (ID, Key, XX) SELECT i, '', '' FROM n"),
                      {questions});
}

// A copy of the bank as it stands, whose settings read otherwise: a backup of the same size.
QByteArray otherBankAt(const QString& path)
{
    if (!QFile::copy(BankPath(), path))
        return {};
    sqlite3* db = nullptr;
    const QByteArray sql = "UPDATE Settings1 SET fontmain = '" + kOtherBankMark.toUtf8() + "'";
    const bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    QFile file(path);
    return ok && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Another bank of the same size in a folder of its own: the backup a user copies over the bank.
struct Backup {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("backup.qbk"));
    QByteArray bytes = otherBankAt(path);
};

void letGoOfTheBank()
{
    Window::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runbank::LetGo();
}

using LongStoreCase = std::tuple<LongStore, InPlaceWriteInfo, JournalMode>;

class LongStoreMeetsAWrite : public StoreMeetsAWrite, public ::testing::WithParamInterface<LongStoreCase> {};

}  // namespace

// "CL" walks its rows and yields; at its first yield, inside its transaction, the file is written
// over. Nothing of the session reaches that file, now or when the program lets go of it, and the
// user is told truly, with no word of success.
TEST_P(CloneMeetsAWrite, NothingOfTheSessionReachesTheOtherFile)
{
    const InPlaceWriteInfo& write = std::get<0>(GetParam());
    ASSERT_NO_FATAL_FAILURE(SetJournalMode(std::get<1>(GetParam())));
    frmMain* w = Launch(kChapter);
    ASSERT_TRUE(w);
    ASSERT_GT(w->rs->RecordCount(), 1);

    bool duringTheStore = false;
    bool written = false;
    QByteArray theirs;
    const InputAtYield other([&] {
        duringTheStore = runbank::Held()->InTransaction();
        written = WriteInPlace(write.write);
        theirs = BankFileBytes();
    });
    Responder().Clear();
    real::Click(w->cmdClone);
    ASSERT_TRUE(other.Sent());
    ASSERT_TRUE(duringTheStore) << "the write came inside the store";
    ASSERT_TRUE(written);

    EXPECT_EQ(BankFileBytes(), theirs);
    const QStringList told = Responder().Texts(DialogKind::Message);
    EXPECT_FALSE(told.join(" | ").contains(kDone)) << told.join(" | ").toStdString();
    EXPECT_FALSE(told.join(" | ").contains(QStringLiteral("damaged"))) << told.join(" | ").toStdString();
    EXPECT_EQ(told.filter(QString::fromLatin1(write.told)).size(), 1) << told.join(" | ").toStdString();
    EXPECT_EQ(frmContents::instance()->lblReadOnly->Text(), bank::kBankReadOnly);

    // A second "CL" is refused too, and the program lets go of the file without a byte more.
    Responder().Clear();
    real::Click(w->cmdClone);
    EXPECT_FALSE(Responder().Texts(DialogKind::Message).join(" | ").contains(kDone));
    letGoOfTheBank();
    EXPECT_EQ(BankFileBytes(), theirs) << "as the program let go of it";
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, CloneMeetsAWrite,
                         ::testing::Combine(::testing::ValuesIn(writesWithoutLocks()),
                                            ::testing::ValuesIn(kJournalModes)),
                         [](const ::testing::TestParamInfo<CloneCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A file whose time of change moved (a touch, a backup tool setting it) and one copied over
// with its own bytes hold the bank as the program left it: "CL" lands each time.
TEST_F(StoreMeetsAWrite, AFileWithItsOwnBytesIsStillTheBank)
{
    const struct {
        const char* name;
        std::function<bool()> make;
    } ways[] = {
        {"touched",
         [] {
             const timespec later[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 3600, 0}};
             return ::utimensat(AT_FDCWD, QFile::encodeName(BankPath()).constData(), later, 0) == 0;
         }},
        {"its own bytes copied over it",
         [] {
             const QByteArray bytes = BankFileBytes();
             QFile file(BankPath());
             return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
         }},
    };
    frmMain* w = Launch(kChapter);
    ASSERT_TRUE(w);
    const int perSession = w->rs->RecordCount();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(patience::WaitFor([] { return runbank::Held()->BytesLearnt(); }));
        const int before = SavedRows();
        ASSERT_TRUE(way.make());
        Responder().Clear();
        real::Click(w->cmdClone);
        EXPECT_EQ(Responder().Texts(DialogKind::Message), QStringList{kDone});
        EXPECT_EQ(SavedRows(), before + perSession);
        EXPECT_NE(frmContents::instance()->lblReadOnly->Text(), bank::kBankReadOnly);
    }
    EXPECT_EQ(IntegrityCheck(), QStringList{QStringLiteral("ok")});
}

// A store that works without yielding meets another program's write in the middle of its
// statement: it is rolled back without a byte in that file, now or when the program lets go of
// it, and told as the write, not as damage.
TEST_P(LongStoreMeetsAWrite, IsRolledBackAndToldAsTheWrite)
{
    const LongStore& store = std::get<0>(GetParam());
    const InPlaceWriteInfo& write = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(SetJournalMode(std::get<2>(GetParam())));
    WriteInAStore other;
    ASSERT_NO_FATAL_FAILURE(store.open());
    QByteArray theirs;
    other.Give([&] {
        ASSERT_TRUE(WriteInPlace(write.write));
        theirs = BankFileBytes();
    });
    Responder().Clear();
    store.give();
    ASSERT_TRUE(other.Sent());

    EXPECT_EQ(BankFileBytes(), theirs);
    const QString told = Responder().Texts(DialogKind::Message).join(" | ");
    EXPECT_TRUE(told.contains(QString::fromLatin1(store.notDone))) << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromLatin1(write.told))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("damaged"))) << told.toStdString();
    EXPECT_EQ(frmContents::instance()->lblReadOnly->Text(), bank::kBankReadOnly);
    letGoOfTheBank();
    EXPECT_EQ(BankFileBytes(), theirs) << "as the program let go of it";
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, LongStoreMeetsAWrite,
                         ::testing::Combine(::testing::ValuesIn(kLongStores), ::testing::ValuesIn(writesWithoutLocks()),
                                            ::testing::ValuesIn(kJournalModes)),
                         [](const ::testing::TestParamInfo<LongStoreCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_"
                                 + std::get<2>(info.param).name;
                         });

// In WAL mode the program's earlier commits wait in the -wal beside the file. Once another
// program wrote the file over, none of them is carried into its bytes: neither as the program
// lets go of the file (the last connection's checkpoint) nor when the next program opens it.
TEST_F(StoreMeetsAWrite, TheProgramsEarlierCommitsStayOutOfTheOtherFile)
{
    ASSERT_NO_FATAL_FAILURE(SetJournalMode(kJournalModes[1]));
    frmMain* w = Launch(kChapter);
    ASSERT_TRUE(w);
    Execute(QStringLiteral("UPDATE Settings1 SET fontmain = 'Ours'"));
    ASSERT_GT(QFileInfo(BankPath() + QStringLiteral("-wal")).size(), 0);
    ASSERT_TRUE(WriteInPlace(InPlaceWrite::AnotherBank));
    const QByteArray theirs = BankFileBytes();
    real::Click(w->cmdClone);
    EXPECT_FALSE(Responder().Texts(DialogKind::Message).join(" | ").contains(kDone));

    letGoOfTheBank();
    EXPECT_EQ(BankFileBytes(), theirs);
    EXPECT_EQ(Setting("fontmain"), kOtherBankMark);
}

// Another process copies a large backup over the bank's file while "CL" saves a large chapter:
// the copy is what stays at the path, byte for byte, and the user is told of it, not of success.
// Where "CL" ended before the copy reached the file, the same again on a larger chapter.
TEST_F(StoreMeetsAWrite, ABackupCopiedOverItByAnotherProcessStaysAsCopied)
{
    for (const JournalMode& mode : kJournalModes) {
        SCOPED_TRACE(mode.name);
        for (int questions = 100000;; questions *= 2) {
            ASSERT_LE(questions, 400000) << "\"CL\" ended before the copy came, each time";
            SCOPED_TRACE(questions);
            ASSERT_FALSE(InstallFixtureBank(QStringLiteral("chapter30_bank")).isEmpty());
            growChapter(questions);
            ASSERT_NO_FATAL_FAILURE(SetJournalMode(mode));
            const Backup backup;
            const QByteArray& theirs = backup.bytes;
            ASSERT_FALSE(theirs.isEmpty());
            frmMain* w = Launch(kChapter);
            ASSERT_TRUE(w);
            ASSERT_EQ(w->rs->RecordCount(), questions);

            QProcess copy;
            const InputAtYield other([&] { copy.start(QStringLiteral("cp"), {backup.path, BankPath()}); });
            Responder().Clear();
            real::Click(w->cmdClone);
            ASSERT_TRUE(other.Sent());
            // The copy may have ended in one of "CL"'s later yields.
            ASSERT_NE(copy.error(), QProcess::FailedToStart);
            ASSERT_TRUE(copy.state() == QProcess::NotRunning || copy.waitForFinished(60000));
            ASSERT_EQ(copy.exitStatus(), QProcess::NormalExit);
            ASSERT_EQ(copy.exitCode(), 0) << copy.readAllStandardError().toStdString();
            EXPECT_EQ(BankFileBytes(), theirs);
            const QString told = Responder().Texts(DialogKind::Message).join(" | ");
            if (told.contains(kDone)) {
                letGoOfTheBank();
                continue;
            }

            EXPECT_TRUE(told.contains(QStringLiteral("written over by another program"))
                        || told.contains(QStringLiteral("emptied by another program")))
                << told.toStdString();
            EXPECT_FALSE(told.contains(QStringLiteral("damaged"))) << told.toStdString();
            letGoOfTheBank();
            EXPECT_EQ(BankFileBytes(), theirs) << "as the program let go of it";
            break;
        }
    }
}

// The program's last commit waits in the -wal when another program writes the file over, and
// the windows are closed next, with no command between: none of the -wal reaches those bytes.
TEST_F(StoreMeetsAWrite, AWriteJustBeforeTheProgramQuitsTakesNoneOfItsWal)
{
    ASSERT_NO_FATAL_FAILURE(SetJournalMode(kJournalModes[1]));
    frmMain* w = Launch(kChapter);
    ASSERT_TRUE(w);
    real::Click(w->cmdClone);
    ASSERT_EQ(Responder().Texts(DialogKind::Message), QStringList{kDone});
    ASSERT_GT(QFileInfo(BankPath() + QStringLiteral("-wal")).size(), 0);
    ASSERT_TRUE(WriteInPlace(InPlaceWrite::AnotherBank));
    const QByteArray theirs = BankFileBytes();

    letGoOfTheBank();
    EXPECT_EQ(BankFileBytes(), theirs);
    EXPECT_EQ(Setting("fontmain"), kOtherBankMark);
}

// Another SQLite program checkpoints the WAL bank, with the program's frames of an earlier "CL" to
// carry or nothing left to carry, before "CL" or while it walks its rows: SQLite's own work, no
// write. Every "CL" is done and in the file.
TEST_F(StoreMeetsAWrite, AnotherProgramsCheckpointIsNoWrite)
{
    const char* const checkpoints[] = {"PRAGMA wal_checkpoint(PASSIVE)", "PRAGMA wal_checkpoint(TRUNCATE)"};
    for (const char* checkpoint : checkpoints) {
        for (const bool duringTheStore : {false, true}) {
            SCOPED_TRACE(std::string(checkpoint) + (duringTheStore ? " during CL" : " before CL"));
            ASSERT_FALSE(InstallFixtureBank(QStringLiteral("chapter30_bank")).isEmpty());
            ASSERT_NO_FATAL_FAILURE(SetJournalMode(kJournalModes[1]));
            frmMain* w = Launch(kChapter);
            ASSERT_TRUE(w);
            const int perSession = w->rs->RecordCount();
            Responder().Clear();
            real::Click(w->cmdClone);
            ASSERT_EQ(Responder().Texts(DialogKind::Message), QStringList{kDone});
            auto runCheckpoint = [&] {
                for (int time = 0; time < 2; ++time)
                    EXPECT_EQ(QProcess::execute(QStringLiteral("sqlite3"), {BankPath(), QString::fromLatin1(checkpoint)}), 0);
            };
            bool inTheStore = false;
            std::unique_ptr<InputAtYield> other;
            if (duringTheStore) {
                other = std::make_unique<InputAtYield>([&] {
                    inTheStore = runbank::Held()->InTransaction();
                    runCheckpoint();
                });
            } else {
                runCheckpoint();
            }
            Responder().Clear();
            real::Click(w->cmdClone);
            if (other) {
                ASSERT_TRUE(other->Sent());
                ASSERT_TRUE(inTheStore) << "the checkpoint came inside the store";
            }
            EXPECT_EQ(Responder().Texts(DialogKind::Message).join(" | ").toStdString(), kDone.toStdString());
            EXPECT_EQ(SavedRows(), 2 * perSession);
            EXPECT_NE(frmContents::instance()->lblReadOnly->Text(), bank::kBankReadOnly);
            other.reset();
            letGoOfTheBank();
            EXPECT_EQ(SavedRows(), 2 * perSession);
        }
    }
}

// Another SQLite program that shares the -wal commits into it after its checkpoint moved the
// file's bytes: the program finds the file written over, and as it lets go the -wal keeps that
// program's commits.
TEST_F(StoreMeetsAWrite, AnotherProgramsCommitsInTheWalStay)
{
    ASSERT_NO_FATAL_FAILURE(SetJournalMode(kJournalModes[1]));
    frmMain* w = Launch(kChapter);
    ASSERT_TRUE(w);
    Execute(QStringLiteral("UPDATE Settings1 SET fontmain = 'Ours'"));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(BankPath()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    for (const char* sql : {"UPDATE Settings1 SET fontmain = 'Theirs, checkpointed'",
                            "PRAGMA wal_checkpoint(PASSIVE)", "UPDATE Settings1 SET fontmain = 'Theirs'"})
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close_v2(other);

    real::Click(w->cmdClone);
    EXPECT_FALSE(Responder().Texts(DialogKind::Message).join(" | ").contains(kDone));
    Window::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runbank::LetGo();
    EXPECT_EQ(Setting("fontmain").toStdString(), "Theirs");
}

namespace {

// "CL" among the stores that work without yielding: the session saved whole.
std::vector<LongStore> storesThatCommit()
{
    std::vector<LongStore> stores(std::begin(kLongStores), std::end(kLongStores));
    stores.push_back({"clone", [] { ASSERT_TRUE(DrillTest::Launch(kChapter)); },
                      [] { shownMain()->cmdClone->Push(); }, "The session was not saved."});
    return stores;
}

// How the program reaches its bank: by the file's own path, or through a symbolic link at that
// path to the file in another folder (SQLite keeps the -wal beside the file itself).
struct Reach {
    const char* name;
    bool throughALink;
};

const Reach kReaches[] = {{"by_its_path", false}, {"through_a_link", true}};

// The bank's file itself, moved to another folder with a link at its path where `reach` says so.
QString placeBank(const Reach& reach)
{
    if (!reach.throughALink)
        return BankPath();
    const QString folder = QFileInfo(BankPath()).absolutePath() + QStringLiteral(" elsewhere");
    const QString file = folder + QStringLiteral("/QRVL2D.qbk");
    EXPECT_TRUE(QDir().mkpath(folder));
    QFile::remove(file);
    EXPECT_TRUE(QFile::rename(BankPath(), file));
    EXPECT_TRUE(QFile::link(file, BankPath()));
    return file;
}

using CopyCase = std::tuple<LongStore, NamedCommitMoment, JournalMode, Reach>;

class CopiedOverAsAStoreCommits : public StoreMeetsAWrite, public ::testing::WithParamInterface<CopyCase> {};

}  // namespace

// A backup copied over the bank by a real `cp` as a store's COMMIT begins to write, or just after
// it wrote: the store is never told done, the words say what became of the file (written over
// where the store's pages were kept out of it, written while it stored, with what to do, where
// they came before the copy), every window shows the sign, and the file holds the backup byte for
// byte in every row: none of the store's pages goes into it, now or as the program lets go.
namespace {

void copiedOverAsItCommits(const LongStore& store, const NamedCommitMoment& moment, const JournalMode& mode,
                           const Reach& reach)
{
    ASSERT_NO_FATAL_FAILURE(SetJournalMode(mode));
    const QString file = placeBank(reach);
    const Backup backup;
    ASSERT_FALSE(backup.bytes.isEmpty());
    CopyAtCommit copy;
    ASSERT_NO_FATAL_FAILURE(store.open());
    int copied = -1;
    copy.Give(moment.moment, [&] { copied = QProcess::execute(QStringLiteral("cp"), {backup.path, BankPath()}); });
    Responder().Clear();
    store.give();
    ASSERT_TRUE(copy.Done()) << "the store committed nothing";
    ASSERT_EQ(copied, 0);

    const QString told = Responder().Texts(DialogKind::Message).join(" | ");
    EXPECT_TRUE(told.contains(QString::fromLatin1(store.notDone))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("written over by another program"))
                || told.contains(QStringLiteral("written by another program while this one stored")))
        << told.toStdString();
    EXPECT_FALSE(told.contains(kDone)) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("damaged"))) << told.toStdString();
    EXPECT_EQ(frmContents::instance()->lblReadOnly->Text(), bank::kBankReadOnly);
    EXPECT_EQ(BankFileBytes(), backup.bytes);
    letGoOfTheBank();
    EXPECT_EQ(BankFileBytes(), backup.bytes) << "as the program let go of it";
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("-wal")));
}

}  // namespace

TEST_P(CopiedOverAsAStoreCommits, IsToldAndNeverDone)
{
    copiedOverAsItCommits(std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam()),
                          std::get<3>(GetParam()));
}

// The same on a chapter of 20,000 questions, whose COMMIT writes thousands of pages, and through
// a link.
TEST_F(StoreMeetsAWrite, OnALargeChapterACopyAtTheCommitIsKeptOut)
{
    for (const LongStore& store : storesThatCommit()) {
        if (std::string(store.name) != "clone" && std::string(store.name) != "delete_chapter")
            continue;
        for (const NamedCommitMoment& moment : kCommitMoments) {
            for (const JournalMode& mode : kJournalModes) {
                SCOPED_TRACE(std::string(store.name) + " " + moment.name + " " + mode.name);
                ASSERT_FALSE(InstallFixtureBank(QStringLiteral("chapter30_bank")).isEmpty());
                growChapter(20000);
                copiedOverAsItCommits(store, moment, mode, kReaches[1]);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStore, CopiedOverAsAStoreCommits,
                         ::testing::Combine(::testing::ValuesIn(storesThatCommit()),
                                            ::testing::ValuesIn(kCommitMoments), ::testing::ValuesIn(kJournalModes),
                                            ::testing::ValuesIn(kReaches)),
                         [](const ::testing::TestParamInfo<CopyCase>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_"
                                 + std::get<2>(info.param).name + "_" + std::get<3>(info.param).name;
                         });
