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
// nor dropped by it. The descriptor goes with the bank's connection (Database::CloseWithConnection):
// closing it sooner would drop SQLite's own locks of this process on the file.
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
            bank->CloseWithConnection(fd);
        *whyNot = error == EAGAIN || error == EACCES
            ? QStringLiteral("The question bank is open in another copy of this program, and only one copy works on "
                             "it at a time. Go on in that copy, or quit it and start the program again.")
            : QStringLiteral("The question bank cannot be held for this run (%1).")
                  .arg(QString::fromLocal8Bit(::strerror(error)));
        return false;
    }
    lockFile() = fd;
    bank->CloseWithConnection(fd);
    bank->KnowByItsBytes();
    held() = std::move(bank);
    return true;
}

void LetGo()
{
    // The lock of the run goes now, whoever still borrows the connection; its descriptor goes
    // with the connection.
    if (lockFile() >= 0) {
        struct flock lock = lockOfTheRun();
        lock.l_type = F_UNLCK;
        ::fcntl(lockFile(), F_OFD_SETLK, &lock);
        lockFile() = -1;
    }
    held().reset();
    // What was found of the run's files was the run's.
    readonlyfiles::ForgetAll();
}

}  // namespace runbank
