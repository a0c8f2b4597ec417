// Two copies of the program on one bank. The copy that holds the bank works on; a second copy
// started on the same file is refused at its start, saying why, before it reads or stores
// anything: neither takes the other's stores for a file written over, and nothing is lost.

#include "contents/frmContents.h"
#include "framework/Framework.h"
#include "framework/database/RunBank.h"
#include "shell/Startup.h"
#include "shell/frmSplash.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Whether another process holds the lock of the run on the bank. Asked before this process holds
// anything of the bank: closing a descriptor of the file drops the process's own SQLite locks.
bool heldByAnotherCopy()
{
    const int fd = ::open(QFile::encodeName(BankPath()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = runbank::kRunLockByte;
    lock.l_len = 1;
    const bool asked = ::fcntl(fd, F_OFD_GETLK, &lock) == 0;
    ::close(fd);
    return asked && lock.l_type != F_UNLCK;
}

}  // namespace

TEST(SecondCopy, IsRefusedAtItsStartWhileTheFirstWorksOn)
{
    ASSERT_FALSE(InstallSampleBank().isEmpty());
    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(QV_BUNDLE_DIR "/bin/quorvel-tamsique"), {});
    ASSERT_TRUE(first.waitForStarted(30000));
    ASSERT_TRUE(QTest::qWaitFor(heldByAnotherCopy, 60000)) << first.readAllStandardError().toStdString();
    const QByteArray before = BankFileBytes();

    StartApplication();
    frmSplash::instance()->cmdLaunch->Push();

    EXPECT_EQ(Responder().Texts(),
              QStringList{CannotOpenMessage(QStringLiteral(
                  "The question bank is open in another copy of this program, and only one copy works on it at a "
                  "time. Go on in that copy, or quit it and start the program again."))});
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::QuitStatus(), 1);
    EXPECT_FALSE(frmContents::exists() && frmContents::instance()->Visible());
    EXPECT_EQ(BankFileBytes(), before) << "the refused copy stores nothing";
    EXPECT_EQ(first.state(), QProcess::Running) << "the first copy works on";
    EXPECT_TRUE(heldByAnotherCopy());

    first.kill();
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_FALSE(heldByAnotherCopy()) << "the lock goes with the copy that held it";
}
