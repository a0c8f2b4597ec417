/*
 * Puts a counting layer between SQLite and its default VFS: calls are forwarded, but writes,
 * truncations, syncs and deletions go through beforeChange first. InstallPausingVfs has to run
 * before the connections it should watch are opened, and ArmPausingVfs then starts the count. The
 * counter is shared by the files opened through the layer, so a change number covers the bank and
 * its journal together.
 */
#include "PausingVfs.h"

#include <sqlite3.h>

#include <cstdio>
#include <unistd.h>

namespace crash {
namespace {

sqlite3_vfs* real = nullptr;
sqlite3_vfs pausing;
// False during set-up, so changes made before arming are neither counted nor stopped at.
bool armed = false;
long changes = 0;
long pauseAt = 0;

// The file as SQLite sees it, followed in the same allocation by the real layer's file.
struct File {
    // Must stay first: SQLite holds a sqlite3_file pointer, and inner() casts it back to File.
    sqlite3_file base;
    sqlite3_file* inner;
};

sqlite3_file* inner(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file)->inner;
}

void beforeChange()
{
    if (!armed)
        return;
    // Counts from 1, so a target of 0 never matches. With 3, two changes have gone through and the
    // third has not begun.
    if (++changes == pauseAt) {
        std::printf("paused %ld\n", changes);
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
}

int xClose(sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); }
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) { return inner(f)->pMethods->xRead(inner(f), buf, n, at); }
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at)
{
    beforeChange();
    return inner(f)->pMethods->xWrite(inner(f), buf, n, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    beforeChange();
    return inner(f)->pMethods->xTruncate(inner(f), size);
}
int xSync(sqlite3_file* f, int flags)
{
    beforeChange();
    return inner(f)->pMethods->xSync(inner(f), flags);
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); }
int xLock(sqlite3_file* f, int level) { return inner(f)->pMethods->xLock(inner(f), level); }
int xUnlock(sqlite3_file* f, int level) { return inner(f)->pMethods->xUnlock(inner(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return inner(f)->pMethods->xCheckReservedLock(inner(f), out); }
int xFileControl(sqlite3_file* f, int op, void* arg) { return inner(f)->pMethods->xFileControl(inner(f), op, arg); }
int xSectorSize(sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); }

// Version 1 only: without shared-memory methods SQLite keeps the rollback journal, as the
// program does.
const sqlite3_io_methods ioMethods = {
    1, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock,
    xFileControl, xSectorSize, xDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* shim = reinterpret_cast<File*>(file);
    shim->inner = reinterpret_cast<sqlite3_file*>(shim + 1);
    const int rc = real->xOpen(real, name, shim->inner, flags, outFlags);
    // SQLite calls xClose only when pMethods is set, so a failed open that left it null must look
    // the same here.
    shim->base.pMethods = shim->inner->pMethods ? &ioMethods : nullptr;
    return rc;
}

// With a rollback journal that is deleted at commit, this deletion is the commit itself; stopping
// before it leaves the transaction to be rolled back.
int xDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    beforeChange();
    return real->xDelete(real, name, syncDir);
}

}  // namespace

void InstallPausingVfs()
{
    real = sqlite3_vfs_find(nullptr);
    pausing = *real;
    pausing.zName = "pausing";
    // Room for both structures, since xOpen places the real file directly behind the shim.
    pausing.szOsFile = int(sizeof(File)) + real->szOsFile;
    pausing.pNext = nullptr;
    pausing.xOpen = xOpen;
    pausing.xDelete = xDelete;
    sqlite3_vfs_register(&pausing, 1);
}

void ArmPausingVfs(long at)
{
    changes = 0;
    pauseAt = at;
    armed = true;
}

long CountedChanges()
{
    return changes;
}

}  // namespace crash
