#include "framework/database/OwnWrites.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace ownwrites {

namespace {

using filebytes::BlockDigest;
using filebytes::DiskStamp;

// What is kept of a learnt file.
struct Learnt {
    BlockDigest bytes;
    DiskStamp stamp;           // after the last own write, or as adopted
    bool metAnother = false;   // the stamp had moved before an own write
};

// The file SQLite holds, inside the one this layer gives it.
struct OwnFile {
    sqlite3_file base;
    sqlite3_file* real;
    // The file itself, for its stamp without a walk down its path: a descriptor that only names
    // the file (O_PATH), whose closing drops no lock of this process on it.
    int named;
    Learnt* known;      // null until learnt
};

DiskStamp stampOf(const OwnFile* own)
{
    return filebytes::DiskStampOf(own->named);
}

sqlite3_vfs* realVfs()
{
    static sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return vfs;
}

sqlite3_file* real(sqlite3_file* file)
{
    return reinterpret_cast<OwnFile*>(file)->real;
}

int readBlock(sqlite3_file* file, sqlite3_int64 size, std::size_t index, std::vector<unsigned char>& buffer)
{
    const sqlite3_int64 start = sqlite3_int64(index) * BlockDigest::kBlockSize;
    const int count = int(std::min<sqlite3_int64>(BlockDigest::kBlockSize, size - start));
    buffer.resize(std::size_t(count));
    return count > 0 ? file->pMethods->xRead(file, buffer.data(), count, start) : SQLITE_OK;
}

// The blocks from `first` to `last` read back as they now stand in the file, which is `size` long.
int reread(OwnFile* own, sqlite3_int64 size, std::size_t first, std::size_t last)
{
    own->known->bytes.Resize(size);
    std::vector<unsigned char> buffer;
    for (std::size_t index = first; index <= last && index < own->known->bytes.Blocks(); ++index) {
        const int rc = readBlock(own->real, size, index, buffer);
        if (rc != SQLITE_OK)
            return rc;
        own->known->bytes.Set(index, buffer.data(), buffer.size());
    }
    return SQLITE_OK;
}

// A write of this program: the blocks it covers whole are taken from it, the others read back.
int recordWrite(OwnFile* own, const unsigned char* data, int count, sqlite3_int64 offset)
{
    BlockDigest& bytes = own->known->bytes;
    const sqlite3_int64 oldSize = bytes.Size();
    // A write only ever lengthens the file.
    const sqlite3_int64 size = std::max(oldSize, offset + count);
    bytes.Resize(size);
    const sqlite3_int64 block = BlockDigest::kBlockSize;
    // Bytes between the old end and a write past it are the file's too.
    const sqlite3_int64 from = std::min(offset, oldSize);
    const sqlite3_int64 end = offset + count;
    std::vector<unsigned char> buffer;
    for (sqlite3_int64 index = from / block; index * block < end; ++index) {
        const sqlite3_int64 start = index * block;
        const sqlite3_int64 length = std::min(block, size - start);
        if (start >= offset && start + length <= end) {
            bytes.Set(std::size_t(index), data + (start - offset), std::size_t(length));
            continue;
        }
        const int rc = readBlock(own->real, size, std::size_t(index), buffer);
        if (rc != SQLITE_OK)
            return rc;
        bytes.Set(std::size_t(index), buffer.data(), buffer.size());
    }
    return SQLITE_OK;
}

// Another program's write, or a touch, since the program's own last write is seen by the stamp.
void lookBeforeWrite(OwnFile* own)
{
    if (own->known && stampOf(own) != own->known->stamp)
        own->known->metAnother = true;
}

// After a write of the program the file's stamp is its own, in that very moment. A truncation, or
// a failed write, leaves bytes the program does not know in full: it reads them back.
int afterWrite(OwnFile* own, int rc, const unsigned char* data, int count, sqlite3_int64 offset)
{
    if (!own->known)
        return rc;
    int kept = SQLITE_ERROR;
    if (rc == SQLITE_OK && data) {
        kept = recordWrite(own, data, count, offset);
    } else {
        sqlite3_int64 size = 0;
        if (own->real->pMethods->xFileSize(own->real, &size) == SQLITE_OK) {
            const sqlite3_int64 first = std::min<sqlite3_int64>(offset, own->known->bytes.Size());
            kept = reread(own, size, std::size_t(first / BlockDigest::kBlockSize),
                          std::size_t(std::max<sqlite3_int64>(size, 1) - 1) / BlockDigest::kBlockSize);
        }
    }
    if (kept != SQLITE_OK) {
        delete own->known;   // unknown again rather than wrong
        own->known = nullptr;
        return rc;
    }
    own->known->stamp = stampOf(own);
    return rc;
}

int ownClose(sqlite3_file* file)
{
    auto* own = reinterpret_cast<OwnFile*>(file);
    const int rc = own->real->pMethods->xClose(own->real);
    if (own->named >= 0)
        ::close(own->named);
    delete own->known;
    own->known = nullptr;
    return rc;
}

int ownRead(sqlite3_file* file, void* data, int count, sqlite3_int64 offset)
{
    return real(file)->pMethods->xRead(real(file), data, count, offset);
}

int ownWrite(sqlite3_file* file, const void* data, int count, sqlite3_int64 offset)
{
    auto* own = reinterpret_cast<OwnFile*>(file);
    lookBeforeWrite(own);
    const int rc = own->real->pMethods->xWrite(own->real, data, count, offset);
    return afterWrite(own, rc, static_cast<const unsigned char*>(data), count, offset);
}

int ownTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    auto* own = reinterpret_cast<OwnFile*>(file);
    lookBeforeWrite(own);
    const int rc = own->real->pMethods->xTruncate(own->real, size);
    return afterWrite(own, rc, nullptr, 0, size);
}

int ownSync(sqlite3_file* file, int flags)
{
    return real(file)->pMethods->xSync(real(file), flags);
}
int ownFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return real(file)->pMethods->xFileSize(real(file), size);
}
int ownLock(sqlite3_file* file, int lock)
{
    return real(file)->pMethods->xLock(real(file), lock);
}
int ownUnlock(sqlite3_file* file, int lock)
{
    return real(file)->pMethods->xUnlock(real(file), lock);
}
int ownCheckReservedLock(sqlite3_file* file, int* reserved)
{
    return real(file)->pMethods->xCheckReservedLock(real(file), reserved);
}
int ownFileControl(sqlite3_file* file, int op, void* arg)
{
    return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int ownSectorSize(sqlite3_file* file)
{
    return real(file)->pMethods->xSectorSize(real(file));
}
int ownDeviceCharacteristics(sqlite3_file* file)
{
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
int ownShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** map)
{
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, map);
}
int ownShmLock(sqlite3_file* file, int offset, int count, int flags)
{
    return real(file)->pMethods->xShmLock(real(file), offset, count, flags);
}
void ownShmBarrier(sqlite3_file* file)
{
    real(file)->pMethods->xShmBarrier(real(file));
}
int ownShmUnmap(sqlite3_file* file, int deleteFlag)
{
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}
int ownFetch(sqlite3_file* file, sqlite3_int64 offset, int count, void** page)
{
    return real(file)->pMethods->xFetch(real(file), offset, count, page);
}
int ownUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    return real(file)->pMethods->xUnfetch(real(file), offset, page);
}

// The layer offers what the file under it offers: a layer under it without shared memory keeps
// SQLite to its rollback journal.
constexpr sqlite3_io_methods ownMethods(int version)
{
    return {
        version,
        ownClose,
        ownRead,
        ownWrite,
        ownTruncate,
        ownSync,
        ownFileSize,
        ownLock,
        ownUnlock,
        ownCheckReservedLock,
        ownFileControl,
        ownSectorSize,
        ownDeviceCharacteristics,
        ownShmMap,
        ownShmLock,
        ownShmBarrier,
        ownShmUnmap,
        ownFetch,
        ownUnfetch,
    };
}

const sqlite3_io_methods kOwnMethods[] = {ownMethods(1), ownMethods(2), ownMethods(3)};

bool isOwn(const sqlite3_io_methods* methods)
{
    return methods >= kOwnMethods && methods < kOwnMethods + 3;
}

// Journals and the -wal are SQLite's own files as they are; the bank's main file comes inside an
// OwnFile.
int ownOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    sqlite3_vfs* vfs = realVfs();
    if (!(flags & SQLITE_OPEN_MAIN_DB))
        return vfs->xOpen(vfs, name, file, flags, outFlags);
    auto* own = reinterpret_cast<OwnFile*>(file);
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    own->known = nullptr;
    const int rc = vfs->xOpen(vfs, name, own->real, flags, outFlags);
    const sqlite3_io_methods* real = rc == SQLITE_OK ? own->real->pMethods : nullptr;
    own->base.pMethods = real ? &kOwnMethods[std::clamp(real->iVersion, 1, 3) - 1] : nullptr;
    own->named = own->base.pMethods ? ::open(name, O_PATH | O_CLOEXEC) : -1;
    return rc;
}

OwnFile* ownFileOf(sqlite3* db)
{
    sqlite3_file* file = nullptr;
    if (!db || sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !isOwn(file->pMethods))
        return nullptr;
    return reinterpret_cast<OwnFile*>(file);
}

// The whole file read once into `bytes`.
bool readWhole(sqlite3_file* file, BlockDigest& bytes)
{
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return false;
    bytes.Resize(size);
    // Large reads, digested a block at a time.
    constexpr std::size_t kRead = std::size_t(1) << 20;
    static_assert(kRead % BlockDigest::kBlockSize == 0);
    std::vector<unsigned char> buffer(kRead);
    for (sqlite3_int64 offset = 0; offset < size;) {
        const int count = int(std::min<sqlite3_int64>(sqlite3_int64(kRead), size - offset));
        if (file->pMethods->xRead(file, buffer.data(), count, offset) != SQLITE_OK)
            return false;
        for (int at = 0; at < count; at += BlockDigest::kBlockSize)
            bytes.Set(std::size_t((offset + at) / BlockDigest::kBlockSize), buffer.data() + at,
                      std::size_t(std::min(BlockDigest::kBlockSize, count - at)));
        offset += count;
    }
    return true;
}

struct Reading {
    BlockDigest bytes;
    DiskStamp stamp;
    bool read = false;
    bool still = false;
};

Reading readStill(OwnFile* own, int tries)
{
    Reading reading;
    for (int attempt = 0; attempt < std::max(tries, 1) && !reading.still; ++attempt) {
        const DiskStamp before = stampOf(own);
        reading.bytes = BlockDigest();
        reading.read = readWhole(own->real, reading.bytes);
        reading.stamp = stampOf(own);
        reading.still = reading.read && before == reading.stamp;
        if (!reading.read)
            break;
    }
    return reading;
}

}  // namespace

const char* VfsName()
{
    static const char* name = [] {
        static sqlite3_vfs vfs = *realVfs();
        vfs.zName = "quorvel-own-writes";
        vfs.szOsFile = int(sizeof(OwnFile)) + realVfs()->szOsFile;
        vfs.pNext = nullptr;
        vfs.xOpen = ownOpen;
        sqlite3_vfs_register(&vfs, 0);
        return vfs.zName;
    }();
    return name;
}

bool Learn(sqlite3* db)
{
    OwnFile* own = ownFileOf(db);
    if (!own)
        return false;
    delete own->known;
    own->known = nullptr;
    sqlite3_mutex_enter(sqlite3_db_mutex(db));
    Reading reading = readStill(own, 5);
    sqlite3_mutex_leave(sqlite3_db_mutex(db));
    if (!reading.still)
        return false;
    own->known = new Learnt{std::move(reading.bytes), reading.stamp, false};
    return true;
}

std::optional<std::uint64_t> Known(sqlite3* db)
{
    const OwnFile* own = ownFileOf(db);
    if (!own || !own->known)
        return std::nullopt;
    return own->known->bytes.Result();
}

Read ReadNow(sqlite3* db, int tries)
{
    OwnFile* own = ownFileOf(db);
    if (!own)
        return {};
    sqlite3_mutex_enter(sqlite3_db_mutex(db));
    const Reading reading = readStill(own, tries);
    sqlite3_mutex_leave(sqlite3_db_mutex(db));
    if (!reading.read)
        return {};
    return {reading.bytes.Result(), reading.still, reading.stamp};
}

std::optional<DiskStamp> OwnStamp(sqlite3* db)
{
    const OwnFile* own = ownFileOf(db);
    if (!own || !own->known)
        return std::nullopt;
    return own->known->stamp;
}

bool MetAnotherSinceAsked(sqlite3* db)
{
    OwnFile* own = ownFileOf(db);
    return own && own->known && std::exchange(own->known->metAnother, false);
}

void Adopt(sqlite3* db, const DiskStamp& stamp)
{
    if (OwnFile* own = ownFileOf(db); own && own->known)
        own->known->stamp = stamp;
}

}  // namespace ownwrites
