// "Choose Picture" shown on the bank's own folder, as a user looking for a picture there goes: the
// dialog lists the folder without opening the bank's files, and the program's hold on its bank
// outlives any descriptor of them opened and closed in its process. After it another program's
// read takes nothing away, and the next store is in the file a third program reads.

#include "MediaFixture.h"

#include "framework/database/RunBank.h"
#include "framework/database/OtherPrograms.h"
#include "support/Patience.h"
#include "support/PeekAtBankFiles.h"
#include "support/RealInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using otherprograms::JournalMode;

// The locks held on the file at `path` as the kernel lists them (/proc/locks), below the byte of
// the lock of the run: only this process has the bank open, so they are the program's.
int LocksOn(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    const QString file = QString::asprintf("%02x:%02x:%lu", major(info.st_dev), minor(info.st_dev),
                                           static_cast<unsigned long>(info.st_ino));
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 8 || fields.contains("->"))
            continue;
        if (QString::fromLatin1(fields.at(5)) == file && fields.at(6).toLongLong() < runbank::kRunLockByte)
            ++count;
    }
    return count;
}

int ProgramLocks()
{
    return LocksOn(BankPath()) + LocksOn(BankPath() + QStringLiteral("-shm"));
}

// The names of the files of `folder` opened while it lives (inotify).
class OpensIn {
public:
    explicit OpensIn(const QString& folder)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN), 0);
    }
    ~OpensIn() { ::close(fd_); }
    OpensIn(const OpensIn&) = delete;
    OpensIn& operator=(const OpensIn&) = delete;

    QStringList Names() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0)
                    names << QString::fromLocal8Bit(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int fd_;
};

}  // namespace

namespace otherprograms {
void PrintTo(const JournalMode& mode, std::ostream* out)
{
    *out << mode.name;
}
}  // namespace otherprograms

namespace {

class PictureChooserOnTheBanksFolder : public MediaTest, public ::testing::WithParamInterface<JournalMode> {};

}  // namespace

TEST_P(PictureChooserOnTheBanksFolder, OpensNoneOfItsFilesAndTheHoldOutlivesAnyClose)
{
    ASSERT_NO_FATAL_FAILURE(otherprograms::SetJournalMode(BankPath(), GetParam()));
    const QString folder = QFileInfo(BankPath()).absolutePath();
    const QString bankName = QFileInfo(BankPath()).fileName();
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    ShowQuestion(w, 2);   // no picture yet
    frmImage* media = OpenMediaWindow(w);
    ASSERT_TRUE(media);
    const int held = ProgramLocks();
    if (QLatin1String(GetParam().name) == QLatin1String("wal")) {
        ASSERT_GT(held, 0) << "a WAL bank is held between stores";
    }

    // The user types the bank's folder into the dialog, looks, and cancels.
    const OpensIn opens(folder);
    bool listed = false;
    Responder().QueueRealDialog();
    const real::ClickInDialog cancel([&](QWidget* shown) -> QAbstractButton* {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        auto* model = dialog ? dialog->findChild<QFileSystemModel*>() : nullptr;
        if (!model) {
            ADD_FAILURE() << "not the file dialog";
            return nullptr;
        }
        bool loaded = false;
        const QMetaObject::Connection watch = QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog, [&](const QString& path) {
            loaded = loaded || QFileInfo(path) == QFileInfo(folder);
        });
        auto inFolder = [&] { return QFileInfo(dialog->directory().absolutePath()) == QFileInfo(folder); };
        auto completing = [&] {
            const auto* completer = dialog->findChild<QCompleter*>();
            return completer && completer->popup() && completer->popup()->isVisible();
        };
        real::Type(dialog, folder);
        real::Key(dialog, Qt::Key_Return);
        listed = patience::WaitFor([&] {
            // A completion list shown takes a Return for itself.
            if (!inFolder() && completing())
                real::Key(dialog, Qt::Key_Return);
            return loaded && inFolder();
        });
        QObject::disconnect(watch);
        // The completion list still up goes with Escape, as the user sends it away.
        if (completing()) {
            real::Key(dialog, Qt::Key_Escape);
            EXPECT_TRUE(patience::WaitFor([&] { return !completing(); }));
        }
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        return buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
    });
    real::Click(media->cmdLoad);
    ASSERT_TRUE(cancel.Shown());
    EXPECT_TRUE(cancel.ClosedOnClick());
    EXPECT_TRUE(listed) << "the dialog never listed the bank's folder";
    EXPECT_TRUE(Responder().Texts(DialogKind::Message).isEmpty());
    for (const QString& name : opens.Names())
        EXPECT_FALSE(name.startsWith(bankName)) << "the dialog opened " << name.toStdString();

    PeekAtBankFiles(BankPath());
    EXPECT_EQ(ProgramLocks(), held) << "the program's locks went with a close elsewhere in its process";

    // Another program reads, then the user attaches a picture: a third program finds it.
    const otherprograms::Outcome reader = otherprograms::Sqlite(BankPath(), {QStringLiteral("SELECT count(*) FROM Questions")});
    ASSERT_EQ(reader.exitCode, 0) << reader.output.toStdString();
    Responder().QueueFile(PicturesFolder() + QStringLiteral("/chart.jpg"));
    real::Click(media->cmdLoad);
    EXPECT_TRUE(Responder().Texts(DialogKind::Message).isEmpty())
        << Responder().Texts(DialogKind::Message).join(" | ").toStdString();
    EXPECT_EQ(media->txtImage->Text(), QStringLiteral("chart.jpg"));
    EXPECT_EQ(otherprograms::Sqlite(BankPath(), {QStringLiteral("SELECT Picture FROM Questions WHERE ID = 2")})
                  .output.toStdString(),
              "chart.jpg");
}

INSTANTIATE_TEST_SUITE_P(BothJournals, PictureChooserOnTheBanksFolder, ::testing::ValuesIn(otherprograms::kJournalModes),
                         [](const ::testing::TestParamInfo<JournalMode>& info) { return std::string(info.param.name); });
