// Options > "Replace Datebase With New Copy": the spare copy to the Trash, the preferences folder
// removed, the program quits; the bank in use stays as it is.

#include "HubFixture.h"

#include "framework/platform/Platform.h"
#include "support/ShownText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Runs the menu command that discards the spare copy and the preferences folder, and checks on
// disk what went and what stayed. Each test starts from files planted by SetUp, queues the user's
// answer, calls Replace and then looks at the dialogs, the quit request and the files. The answer
// has to be queued before Replace, because the question is asked inside that call. The bank in use
// must keep the exact bytes recorded at the start, whichever answer is given. This text is
// compared word for word with the warning shown.
const QString kWarning = QStringLiteral(
    "WARNING --- You are about to delete the current database and replace it with a new database of questions.  "
    "You will lose all your current questions, and the database will be replaced with the default database stored "
    "in your Applications Folder.  The process cannot be undone!! Are You sure you want to do this???? ");

class ReplaceBank : public HubTest {
protected:
    // The quit request is shared by the whole process, so one left by an earlier test is cleared
    // first. The preferences get a file in a subfolder so that only a recursive removal can
    // succeed, and the bank's bytes are recorded last for the later comparison.
    void SetUp() override
    {
        HubTest::SetUp();
        Application::ResetQuitState();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(SpareCopy()).path()));
        WriteFile(SpareCopy(), "spare");
        ASSERT_TRUE(QDir().mkpath(Preferences() + QStringLiteral("/inner")));
        WriteFile(Preferences() + QStringLiteral("/inner/prefs.txt"), "prefs");
        bankBytes_ = ReadFile(BankPath());
    }

    void TearDown() override { Application::ResetQuitState(); }

public:
    static QString SpareCopy()
    {
        return Platform::LibraryFolder() + QStringLiteral("/Application Support/Covemark Data/QRVL2D.qbk");
    }
    static QString Preferences() { return Platform::PreferencesFolder() + QStringLiteral("/Covemark Osterbay 6.0 Data"); }

    // A failed ASSERT leaves only this helper, not the calling test, though the failure is still
    // reported. The data reaches the disk when the QFile is destroyed on return.
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened reads as empty, so a spare copy missing from the Trash fails
    // the comparison with "spare" instead of needing its own check.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Goes through the menu item as the user would, then runs deferred deletions so that windows
    // closed by the command are gone before the checks.
    void Replace()
    {
        frmContents* hub = OpenHub();
        hub->ChooseMenuItem(QStringLiteral("Options_Upgrade"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QByteArray bankBytes_;
};

TEST_F(ReplaceBank, NoChangesNothing)
{
    // After No, the files, the hub's connection and the running program must all be as before; the
    // only trace is the second message.
    Responder().QueueNo();
    Replace();

    EXPECT_EQ(Responder().Texts(),
              (QStringList{kWarning, QStringLiteral("No Changes were made to you database.  Operation cancelled")}));
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_TRUE(QFile::exists(SpareCopy()));
    EXPECT_TRUE(QFile::exists(Preferences() + QStringLiteral("/inner/prefs.txt")));
    // The hub goes on with its connection.
    EXPECT_TRUE(frmContents::instance()->QRVL2D->IsConnected());
}

// Return pressed on the real question answers No: the destructive Yes must be chosen.
TEST_F(ReplaceBank, ReturnOnTheRealQuestionIsNo)
{
    OpenHub();
    QString asked;
    QString defaultButton;
    // The first function acts on the open message box, the second starts the command that shows
    // it. Text and default button are copied while the box is open, because it may not outlive the
    // key press.
    shown::OnTheRealBox(
        [&](QMessageBox* box) {
            asked = box->text();
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(box, Qt::Key_Return);
        },
        [this] { Replace(); });

    EXPECT_TRUE(asked.startsWith(QStringLiteral("WARNING --- You are about to delete the current database")));
    // Button texts can carry an ampersand that marks the shortcut key, so it is removed before
    // comparing.
    EXPECT_EQ(defaultButton.remove(QLatin1Char('&')), QStringLiteral("No"));
    EXPECT_EQ(Responder().Questions(DefaultAnswer::No), QStringList{kWarning});
    EXPECT_EQ(Responder().Texts(DialogKind::Message),
              QStringList{QStringLiteral("No Changes were made to you database.  Operation cancelled")});
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_TRUE(QFile::exists(SpareCopy()));
    EXPECT_TRUE(QFile::exists(Preferences() + QStringLiteral("/inner/prefs.txt")));
}

TEST_F(ReplaceBank, YesTrashesTheSpareCopyRemovesThePreferencesAndQuits)
{
    Responder().QueueYes();
    Replace();

    EXPECT_EQ(Responder().Texts(),
              (QStringList{kWarning, QStringLiteral("The program will now close.  The application will close. "
                                                    "Restart to complete the process.")}));
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_FALSE(QFile::exists(SpareCopy()));
    // Finding the planted bytes in the Trash shows that the copy was moved there, not erased. The
    // preferences, by contrast, are removed, but their parent folder must remain.
    EXPECT_EQ(ReadFile(Platform::TrashFolder() + QStringLiteral("/QRVL2D.qbk")), QByteArray("spare"));
    EXPECT_FALSE(QFileInfo::exists(Preferences()));
    EXPECT_TRUE(QDir(Platform::PreferencesFolder()).exists());
    EXPECT_EQ(ReadFile(BankPath()), bankBytes_);
}

// A missing spare copy does not stop the command: the preferences are still removed and the
// program still quits.
TEST_F(ReplaceBank, WithoutASpareCopyThePreferencesStillGo)
{
    ASSERT_TRUE(QFile::remove(SpareCopy()));
    Responder().QueueYes();
    Replace();

    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_FALSE(QFileInfo::exists(Preferences()));
    EXPECT_EQ(ReadFile(BankPath()), bankBytes_);
}

// Both folders are replaced by symbolic links. Following the first would reach the folder of the
// bank in use, and a recursive removal through the second would empty a folder that has nothing to
// do with the program.
TEST_F(ReplaceBank, LinksAreRemovedNeverFollowed)
{
    // The spare copy's folder leads to the bank in use; the preferences folder leads elsewhere.
    const QString spareFolder = QFileInfo(SpareCopy()).path();
    // The real folder has to go first, since QFile::link does not replace something that already
    // exists at the link's path. The same holds for the preferences folder below.
    ASSERT_TRUE(QDir(spareFolder).removeRecursively());
    ASSERT_TRUE(QFile::link(QFileInfo(BankPath()).path(), spareFolder));
    const QString elsewhere = QDir::homePath() + QStringLiteral("/Elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    WriteFile(elsewhere + QStringLiteral("/keep.txt"), "keep");
    ASSERT_TRUE(QDir(Preferences()).removeRecursively());
    ASSERT_TRUE(QFile::link(elsewhere, Preferences()));

    Responder().QueueYes();
    Replace();

    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(ReadFile(BankPath()), bankBytes_);
    // The link itself must be gone while the file behind it survives.
    EXPECT_FALSE(QFileInfo(Preferences()).isSymLink());
    EXPECT_EQ(ReadFile(elsewhere + QStringLiteral("/keep.txt")), QByteArray("keep"));
}

}  // namespace
