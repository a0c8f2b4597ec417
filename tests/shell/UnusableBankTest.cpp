// Starting the program on a bank it cannot use: the message names the file and the fault, the program
// ends with a non-zero status, and the file is left exactly as it was (or still absent).

#include "contents/frmContents.h"
#include "framework/Framework.h"
#include "framework/database/BankFile.h"
#include "mainwindow/frmMain.h"
#include "shell/Startup.h"
#include "shell/frmSplash.h"
#include "support/BankFaults.h"
#include "support/PathChanges.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

// Runs SQL on the test's bank over a connection of the test's own.
void change(const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(BankPath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // SQLite leaves the error text null on success, so it is replaced by an empty string before it
    // is streamed. The statements run in order and stop at the first that fails.
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << ": " << sql;
    sqlite3_free(error);
    sqlite3_close_v2(db);
}

void writeBank(const QByteArray& bytes)
{
    // The case loop removes the whole folder before each case, so the folder has to be made again
    // before a file can be opened in it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(BankPath()).absolutePath()));
    QFile file(BankPath());
    // Opening for writing truncates, which is how the "empty" case gets a file of zero bytes out
    // of an empty array.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray bankBytes()
{
    QFile file(BankPath());
    // A missing file, a folder and an unreadable file all come back as an empty array, just like a
    // file of no bytes. A caller that must tell them apart has to ask for existence as well.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts the program as a user does and presses "Launch Program".
void startAndLaunch()
{
    StartApplication();
    // Pushed at once, without waiting for the splash to finish its own start, so the bank is met
    // on the way to the hub.
    frmSplash::instance()->cmdLaunch->Push();
}

void expectEndedWith(const QString& reason)
{
    // The whole list is compared, so a second message fails the test as much as a wrong one.
    EXPECT_EQ(Responder().Texts(), QStringList{CannotOpenMessage(reason)});
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_NE(Application::QuitStatus(), 0);
    // exists() is asked first, so that instance() is not called for a hub that was never opened.
    EXPECT_FALSE(frmContents::exists() && frmContents::instance()->Visible());
}

struct BrokenBank {
    const char* name;
    std::function<void()> make;   // leaves the broken bank at BankPath(), or nothing there
    QString reason;
};

void setMode(const QString& path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// The bank's file replaced by something else at its name.
void replaceBank(const std::function<bool(const QByteArray& path)>& make)
{
    // The name has to be free first: mkfifo and symlink both fail when something already stands
    // there.
    ASSERT_TRUE(QFile::remove(BankPath()));
    ASSERT_TRUE(make(QFile::encodeName(BankPath())));
}

}  // namespace

TEST(UnusableBank, EndsTheProgramSayingWhatIsWrongAndLeavesTheFileAlone)
{
    const BrokenBank cases[] = {
        {"missing", [] {}, QStringLiteral("The file does not exist.")},
        {"empty", [] { writeBank(QByteArray()); }, QStringLiteral("The file is empty.")},
        {"text", [] { writeBank("Chapter,Question\nAirway,What opens the airway?\n"); },
         QStringLiteral("The file is not a question bank (it is not an SQLite database).")},
        {"folder", [] { ASSERT_TRUE(QDir().mkpath(BankPath())); }, QStringLiteral("It is a folder, not a file.")},
        {"no tables",
         [] {
             InstallSampleBank();
             // With every table dropped the file is still a valid SQLite database, which sets this
             // case apart from "empty" and "text".
             change("DROP TABLE Questions; DROP TABLE Chapters; DROP TABLE Mark; DROP TABLE Clone; "
                    "DROP TABLE Recall; DROP TABLE Settings1; DROP TABLE Terms; DROP TABLE Vocab");
         },
         QStringLiteral("The file holds no tables.")},
        {"another program's database",
         [] {
             InstallSampleBank();
             // Chapters, Recall and Terms stay, so the message must list just the five dropped
             // tables; the foreign table Notes is not mentioned in it.
             change("DROP TABLE Questions; DROP TABLE Mark; DROP TABLE Clone; DROP TABLE Settings1; "
                    "DROP TABLE Vocab; CREATE TABLE Notes (Text)");
         },
         QStringLiteral("The tables Questions, Mark, Clone, Settings1 and Vocab are missing.")},
        {"missing table",
         [] {
             InstallSampleBank();
             change("DROP TABLE Vocab");
         },
         QStringLiteral("The table Vocab is missing.")},
        {"missing column",
         [] {
             InstallSampleBank();
             change("ALTER TABLE Questions DROP COLUMN Teach");
         },
         QStringLiteral("The column Questions.Teach is missing.")},
        {"missing columns, names in other case",
         [] {
             InstallSampleBank();
             // Two rules in one case. Settings1 is altered first, yet the message names Clone
             // first, so its order is not that of the changes. The column renamed to TERMS is not
             // reported, so names are matched without regard to case.
             change("ALTER TABLE Settings1 DROP COLUMN skin; ALTER TABLE Clone DROP COLUMN MarkLast; "
                    "ALTER TABLE Terms RENAME COLUMN terms TO TERMS");
         },
         QStringLiteral("The columns Clone.MarkLast and Settings1.skin are missing.")},
    };
    const QString folder = QFileInfo(BankPath()).absolutePath();
    for (const BrokenBank& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder).removeRecursively();
        c.make();
        // Taken after make(), which itself alters the bank: what must stay unchanged is the broken
        // state the program finds. Existence is kept apart from the bytes, since a missing file
        // and an empty one read the same.
        const bool existed = QFileInfo::exists(BankPath());
        const QByteArray before = bankBytes();
        Responder().Clear();
        // The quit state belongs to the application, not to a window; without the reset, the quit
        // of the case before could pass for this one's.
        Application::ResetQuitState();

        startAndLaunch();

        expectEndedWith(c.reason);
        EXPECT_EQ(QFileInfo::exists(BankPath()), existed);
        EXPECT_EQ(bankBytes(), before);
        // Holds for the "missing" case: the start must not even create the folder the bank would
        // stand in.
        if (!existed) {
            EXPECT_FALSE(QDir(folder).exists());
        }
        Window::CloseAll();
        // No event loop runs between the cases, so deferred deletions are delivered by hand;
        // otherwise windows of this case could still exist when the next one starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(UnusableBank, AnotherProgramWritingEndsTheStartButItsWriteLockAloneDoesNot)
{
    InstallSampleBank();
    {
        // Reading goes on while another program has only begun to write.
        WriteLockHolder writer;
        startAndLaunch();
        EXPECT_TRUE(Responder().Texts().isEmpty());
        EXPECT_FALSE(Application::QuitRequested());
        EXPECT_TRUE(frmContents::instance()->Visible());
    }
    Window::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Read before the lock is taken and again only after the start has ended, so the test's own
    // reading never falls between the two.
    const QByteArray before = bankBytes();
    ExclusiveLockHolder committing;
    startAndLaunch();
    expectEndedWith(BankInUseReason());
    EXPECT_EQ(bankBytes(), before);
}

// The hub opens on a bank whose position marks or question rows cannot be read (its statistics
// read the chapter index alone); the main window's opening must not go on as if they were simply
// empty.
TEST(UnusableBank, AFailedReadWhileTheMainWindowOpensIsToldAndTheProgramGoesOn)
{
    // Each table is damaged alone, in a newly installed bank, so each of the two reads has to
    // report its own failure.
    for (const char* table : {"Mark", "Questions"}) {
        SCOPED_TRACE(table);
        InstallSampleBank();
        DamageTable(table);
        const QByteArray before = bankBytes();
        Responder().Clear();
        Application::ResetQuitState();
        startAndLaunch();
        frmContents* hub = frmContents::instance();
        ASSERT_TRUE(hub->Visible());
        // The launch itself must be silent, so that the single message counted below can only come
        // from loading the chapters.
        ASSERT_TRUE(Responder().Texts().isEmpty());

        hub->cmdLoadAll->Push();

        ASSERT_EQ(Responder().Texts().size(), 1) << Responder().Texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(Responder().Texts().first().startsWith(
            QStringLiteral("The question bank could not be read.\rThe question bank file is damaged.")))
            << Responder().Texts().first().toStdString();
        EXPECT_FALSE(Application::QuitRequested());
        // Stricter than being hidden: the main window must be gone altogether, before this test
        // delivers any deferred deletions.
        EXPECT_FALSE(frmMain::exists());
        EXPECT_TRUE(hub->Visible());
        EXPECT_EQ(bankBytes(), before);
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The file system's own refusals, each with its true reason: nothing at the bank's name is opened,
// written or created beside it.
TEST(UnusableBank, PermissionsAndFileKindsAreToldAsTheyAre)
{
    const QString folder = QFileInfo(BankPath()).absolutePath();
    const QString shownFolder = QDir::toNativeSeparators(folder);
    // A sibling of the bank's folder, so that clearing that folder leaves it alone and its files
    // never show up in the listing at the end of each case.
    const QString elsewhere = QDir::cleanPath(folder + QStringLiteral("/../Elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // The folder must already exist here, as canonicalFilePath() returns an empty string for a
    // path that does not. The canonical form is used because the message names the folder the link
    // leads to.
    const QString shownElsewhere = QDir::toNativeSeparators(QFileInfo(elsewhere).canonicalFilePath());
    // The modes are octal permission bits. 0555 lets a folder be entered and listed but not
    // changed; 0600 lacks the execute bit, without which nothing inside can be reached; 0444
    // allows only reading and 0200 only writing.
    const BrokenBank cases[] = {
        {"read-only folder", [&] { setMode(folder, 0555); },
         QStringLiteral("Its folder %1 is read-only, so nothing could be stored in the bank.").arg(shownFolder)},
        {"folder that cannot be entered", [&] { setMode(folder, 0600); },
         QStringLiteral("The folder %1 cannot be reached: this user may not open it.").arg(shownFolder)},
        {"read-only file", [] { setMode(BankPath(), 0444); }, QStringLiteral("The file can only be read.")},
        {"unreadable file", [] { setMode(BankPath(), 0200); }, QStringLiteral("The file cannot be read.")},
        {"named pipe", [] { replaceBank([](const QByteArray& p) { return ::mkfifo(p.constData(), 0644) == 0; }); },
         QStringLiteral("It is a named pipe, not a regular file.")},
        {"link to a device", [] { replaceBank([](const QByteArray& p) { return ::symlink("/dev/null", p.constData()) == 0; }); },
         QStringLiteral("It is a device, not a regular file.")},
        // SQLite follows the link and writes its journal beside the file it leads to.
        {"link into a read-only folder",
         [&] {
             ASSERT_TRUE(QDir().mkpath(elsewhere));
             ASSERT_TRUE(QFile::rename(BankPath(), elsewhere + QStringLiteral("/QRVL2D.qbk")));
             ASSERT_TRUE(QFile::link(elsewhere + QStringLiteral("/QRVL2D.qbk"), BankPath()));
             setMode(elsewhere, 0555);
         },
         QStringLiteral("Its folder %1 is read-only, so nothing could be stored in the bank.").arg(shownElsewhere)},
    };
    OwnerPermissions permissions;
    for (const BrokenBank& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder).removeRecursively();
        InstallSampleBank();
        // Read before make(), unlike in the first test: afterwards the file may be unreadable, and
        // bankBytes() would return an empty array to compare with.
        const QByteArray before = bankBytes();
        c.make();
        Responder().Clear();
        Application::ResetQuitState();

        startAndLaunch();

        expectEndedWith(c.reason);
        // Permissions come back before anything is inspected: a folder of mode 0600 would hide its
        // own file from the checks below, and a read-only one could not be emptied for the next
        // case.
        setMode(folder, 0755);
        setMode(elsewhere, 0755);
        // isFile() follows links, so the linked bank is compared through its link, while the pipe
        // and the device are passed over: opening a pipe for reading waits for a writer, and the
        // mode change would reach the device itself.
        if (QFileInfo(BankPath()).isFile()) {
            setMode(BankPath(), 0644);
            EXPECT_EQ(bankBytes(), before);
        }
        // Just the bank's name may be left, so a journal or any other file created beside it fails
        // here. The System flag is needed for the named pipe, which the listing would otherwise
        // omit.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("QRVL2D.qbk")});
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
