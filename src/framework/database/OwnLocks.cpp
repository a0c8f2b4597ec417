#include "framework/database/OwnLocks.h"

#include <QByteArray>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace ownlocks {

namespace {

using FcntlCall = int (*)(int, int, ...);
using CloseCall = int (*)(int);

FcntlCall realFcntl = nullptr;
CloseCall realClose = nullptr;

using FileKey = std::pair<dev_t, ino_t>;

// The description that carries every lock SQLite takes on one file, and how many of SQLite's
// descriptors of that file locked through it.
struct Owner {
    int fd = -1;
    int users = 0;
};

struct Owners {
    std::mutex mutex;
    std::map<FileKey, Owner> byFile;
    std::unordered_map<int, FileKey> fileOf;   // SQLite's descriptors that locked, by number
};

Owners& owners()
{
    static Owners all;
    return all;
}

// The lock command on the open file description that does what `cmd` does for the process;
// 0 for a command that takes no lock.
int descriptionCommand(int cmd)
{
    switch (cmd) {
    case F_SETLK:
        return F_OFD_SETLK;
    case F_SETLKW:
        return F_OFD_SETLKW;
    case F_GETLK:
        return F_OFD_GETLK;
    default:
        return 0;
    }
}

// A description of its own of the file SQLite's descriptor `fd` is open on, whatever its path
// leads to now: reopened through the process's own link to it, for writing where it may be, since
// a connection that reads only may be the first to lock and another then takes a write lock; else
// a duplicate of `fd` itself.
int ownDescription(int fd)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    for (const int access : {O_RDWR, O_RDONLY}) {
        const int own = ::open(link.constData(), access | O_CLOEXEC | O_NOCTTY);
        if (own >= 0)
            return own;
    }
    return realFcntl(fd, F_DUPFD_CLOEXEC, 0);
}

// The owner's descriptor for SQLite's descriptor `fd`, the owner made on the first lock of its file.
int ownerFor(int fd)
{
    Owners& all = owners();
    const std::lock_guard<std::mutex> guard(all.mutex);
    const auto known = all.fileOf.find(fd);
    if (known != all.fileOf.end())
        return all.byFile[known->second].fd;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return -1;
    const FileKey file{info.st_dev, info.st_ino};
    Owner& owner = all.byFile[file];
    if (owner.fd < 0) {
        owner.fd = ownDescription(fd);
        if (owner.fd < 0) {
            const int error = errno;
            all.byFile.erase(file);
            errno = error;
            return -1;
        }
    }
    ++owner.users;
    all.fileOf.emplace(fd, file);
    return owner.fd;
}

int lockingFcntl(int fd, int cmd, ...)
{
    va_list args;
    va_start(args, cmd);
    void* argument = va_arg(args, void*);
    va_end(args);
    const int command = descriptionCommand(cmd);
    if (command == 0)
        return realFcntl(fd, cmd, argument);
    const int owner = ownerFor(fd);
    if (owner < 0)
        return -1;
    auto* asked = static_cast<struct flock*>(argument);
    struct flock lock = *asked;
    lock.l_pid = 0;   // a description's lock has no process
    const int rc = realFcntl(owner, command, &lock);
    // A kernel without description locks (before Linux 3.15): SQLite's own locks, as they were.
    if (rc != 0 && errno == EINVAL)
        return realFcntl(fd, cmd, argument);
    // Only another program's lock, or another description's, is found: as for the process.
    if (rc == 0 && cmd == F_GETLK)
        *asked = lock;
    return rc;
}

int closingClose(int fd)
{
    int ownerToClose = -1;
    {
        Owners& all = owners();
        const std::lock_guard<std::mutex> guard(all.mutex);
        const auto known = all.fileOf.find(fd);
        if (known != all.fileOf.end()) {
            const auto owner = all.byFile.find(known->second);
            if (owner != all.byFile.end() && --owner->second.users == 0) {
                ownerToClose = owner->second.fd;
                all.byFile.erase(owner);
            }
            all.fileOf.erase(known);
        }
    }
    const int rc = realClose(fd);
    // SQLite closes the last descriptor it locked a file through only once it holds no lock on it.
    if (ownerToClose >= 0)
        realClose(ownerToClose);
    return rc;
}

bool install()
{
    sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
    if (!vfs || vfs->iVersion < 3 || !vfs->xGetSystemCall || !vfs->xSetSystemCall)
        return false;
    realFcntl = reinterpret_cast<FcntlCall>(vfs->xGetSystemCall(vfs, "fcntl"));
    realClose = reinterpret_cast<CloseCall>(vfs->xGetSystemCall(vfs, "close"));
    if (!realFcntl || !realClose)
        return false;
    // Close first: a descriptor whose lock went through the owner is then always counted off.
    return vfs->xSetSystemCall(vfs, "close", reinterpret_cast<sqlite3_syscall_ptr>(&closingClose)) == SQLITE_OK
        && vfs->xSetSystemCall(vfs, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&lockingFcntl)) == SQLITE_OK;
}

}  // namespace

bool Install()
{
    static const bool installed = install();
    return installed;
}

}  // namespace ownlocks
