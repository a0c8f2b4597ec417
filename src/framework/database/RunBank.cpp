#include "framework/database/RunBank.h"

#include "framework/database/Database.h"
#include "framework/database/ReadOnlyFiles.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace runbank {

namespace {

std::shared_ptr<Database>& held()
{
    static std::shared_ptr<Database> bank;
    return bank;
}

// The lock belongs to the open file description: SQLite's own locks on the file are neither taken
// nor dropped by it. The descriptor is kept open for the run: closing any descriptor of the file
// drops SQLite's own locks of this process on it.
int& lockFile()
{
    static int fd = -1;
    return fd;
}

struct flock lockOfTheRun()
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kRunLockByte;
    lock.l_len = 1;
    return lock;
}

}  // namespace

std::shared_ptr<Database> Held()
{
    return held();
}

bool Hold(std::shared_ptr<Database> bank, QString* whyNot)
{
    const int fd = ::open(QFile::encodeName(bank->Path()).constData(), O_RDWR | O_CLOEXEC);
    struct flock lock = lockOfTheRun();
    if (fd < 0 || ::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        *whyNot = error == EAGAIN || error == EACCES
            ? QStringLiteral("The question bank is open in another copy of this program, and only one copy works on "
                             "it at a time. Go on in that copy, or quit it and start the program again.")
            : QStringLiteral("The question bank cannot be held for this run (%1).")
                  .arg(QString::fromLocal8Bit(::strerror(error)));
        return false;
    }
    lockFile() = fd;
    bank->KnowByItsBytes();
    held() = std::move(bank);
    return true;
}

void LetGo()
{
    held().reset();
    if (lockFile() >= 0) {
        ::close(lockFile());
        lockFile() = -1;
    }
    // What was found of the run's files was the run's.
    readonlyfiles::ForgetAll();
}

}  // namespace runbank
