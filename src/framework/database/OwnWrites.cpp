#include "framework/database/OwnWrites.h"

#include "framework/database/OwnFrames.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace ownwrites {

namespace {

using filebytes::BlockDigest;
using filebytes::DiskStamp;
using Frames = std::shared_ptr<OwnFrames>;

// What is kept of a learnt file.
struct Learnt {
    BlockDigest bytes;
    DiskStamp stamp;                   // after the last own write, or as confirmed
    std::vector<std::size_t> written;  // blocks written since the last Confirm()
};

// A file SQLite holds, inside the one this layer gives it.
struct Layered {
    sqlite3_file base;
    sqlite3_file* real;
};

// The bank's main file.
struct OwnFile {
    Layered layer;
    // The file itself, for its stamp without a walk down its path: a descriptor that only names
    // the file (O_PATH), whose closing drops no lock of this process on it.
    int named;
    Learnt* known;      // null until learnt
    Frames* frames;     // the pages of the program's -wal
    Standing standing;
};

// The bank's -wal: the pages the program writes into it are recorded.
struct WalFile {
    Layered layer;
    Frames* frames;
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
    return reinterpret_cast<Layered*>(file)->real;
}

int readBlock(sqlite3_file* file, sqlite3_int64 size, std::size_t index, std::vector<unsigned char>& buffer)
{
    const sqlite3_int64 start = sqlite3_int64(index) * BlockDigest::kBlockSize;
    const int count = int(std::min<sqlite3_int64>(BlockDigest::kBlockSize, size - start));
    buffer.resize(std::size_t(std::max(count, 0)));
    return count > 0 ? file->pMethods->xRead(file, buffer.data(), count, start) : SQLITE_OK;
}

// The blocks from `first` to `last` read back as they now stand in the file, which is `size` long.
int reread(OwnFile* own, sqlite3_int64 size, std::size_t first, std::size_t last)
{
    own->known->bytes.Resize(size);
    std::vector<unsigned char> buffer;
    for (std::size_t index = first; index <= last && index < own->known->bytes.Blocks(); ++index) {
        const int rc = readBlock(own->layer.real, size, index, buffer);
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
        own->known->written.push_back(std::size_t(index));
        if (start >= offset && start + length <= end) {
            bytes.Set(std::size_t(index), data + (start - offset), std::size_t(length));
            continue;
        }
        const int rc = readBlock(own->layer.real, size, std::size_t(index), buffer);
        if (rc != SQLITE_OK)
            return rc;
        bytes.Set(std::size_t(index), buffer.data(), buffer.size());
    }
    return SQLITE_OK;
}

// Whether the blocks `indexes` hold in the file what the program knows of them.
bool blocksAsKnown(OwnFile* own, const std::vector<std::size_t>& indexes)
{
    const BlockDigest& bytes = own->known->bytes;
    std::vector<unsigned char> buffer;
    for (const std::size_t index : indexes) {
        if (index >= bytes.Blocks())
            continue;
        if (readBlock(own->layer.real, bytes.Size(), index, buffer) != SQLITE_OK
            || BlockDigest::Of(buffer.data(), buffer.size()) != bytes.Block(index))
            return false;
    }
    return true;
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
        reading.read = readWhole(own->layer.real, reading.bytes);
        reading.stamp = stampOf(own);
        reading.still = reading.read && before == reading.stamp;
        if (!reading.read)
            break;
    }
    return reading;
}

// Block `index` of the file as it reads now is the program's: as it knows it, or one of the
// pages it wrote into the -wal, which a checkpoint carries into the file. A block's digest counts
// its length: a last block cut short is no block as known.
bool ownBlock(const OwnFile* own, const BlockDigest& now, std::size_t index)
{
    const BlockDigest& known = own->known->bytes;
    const bool asKnown = index < known.Blocks() && now.Block(index) == known.Block(index);
    return asKnown || (*own->frames)->Carries(index, now.Block(index));
}

// The file's stamp moved: a touch, a checkpoint of another program, or another program's bytes.
// Every block decides; a file the program's own in every block is known as it now stands. A file
// that ends sooner is the program's only where a checkpoint wrote its first page, which tells
// SQLite how long the file is.
bool stillOwnAfterAMove(OwnFile* own)
{
    const Reading now = readStill(own, 3);
    if (!now.still)
        return false;
    for (std::size_t index = 0; index < now.bytes.Blocks(); ++index) {
        if (!ownBlock(own, now.bytes, index))
            return false;
    }
    const bool shorter = now.bytes.Size() < own->known->bytes.Size();
    if (shorter && (now.bytes.Blocks() == 0 || !(*own->frames)->Carries(0, now.bytes.Block(0))))
        return false;
    own->known->bytes = now.bytes;
    own->known->stamp = now.stamp;
    return true;
}

// The file system's clock moves in ticks of a few milliseconds: another program's write within the
// tick of the program's own last write leaves the stamp as that write left it.
bool withinTheTick(const DiskStamp& stamp)
{
    constexpr std::int64_t kTick = 50'000'000;   // nanoseconds, well past any kernel's tick
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec - stamp.modified < kTick;
}

// Whether the file is still the program's. Where its stamp is as the program left it, the blocks
// `indexes` decide; as a store ends (`storeEnds`) with the first block too, which holds SQLite's
// count of the file's commits in the rollback journal (SQLite writes it first as it commits). In
// WAL mode a commit writes nothing into the file to read back: where the file's last write was a
// checkpoint's and the store ends within its tick, only every block tells.
bool stillOwn(OwnFile* own, std::vector<std::size_t> indexes, bool storeEnds)
{
    if (own->standing != Standing::Own)
        return false;
    if (storeEnds)
        indexes.push_back(0);
    const bool stampAsLeft = stampOf(own) == own->known->stamp
        && !(storeEnds && (*own->frames)->WalOpen() && withinTheTick(own->known->stamp));
    const bool fine = stampAsLeft ? blocksAsKnown(own, indexes) : stillOwnAfterAMove(own);
    if (!fine)
        own->standing = own->known->written.empty() ? Standing::KeptOut : Standing::Mixed;
    return fine;
}

std::vector<std::size_t> blocksCovered(sqlite3_int64 offset, sqlite3_int64 count)
{
    std::vector<std::size_t> blocks;
    for (sqlite3_int64 index = offset / BlockDigest::kBlockSize; index * BlockDigest::kBlockSize < offset + count; ++index)
        blocks.push_back(std::size_t(index));
    return blocks;
}

// After a write of the program the file's stamp is its own, in that very moment. A truncation, or
// a failed write, leaves bytes the program does not know in full: it reads them back.
int afterWrite(OwnFile* own, int rc, const unsigned char* data, int count, sqlite3_int64 offset)
{
    int kept = SQLITE_ERROR;
    if (rc == SQLITE_OK && data) {
        kept = recordWrite(own, data, count, offset);
    } else {
        sqlite3_int64 size = 0;
        if (own->layer.real->pMethods->xFileSize(own->layer.real, &size) == SQLITE_OK) {
            const sqlite3_int64 first = std::min<sqlite3_int64>(offset, own->known->bytes.Size());
            const std::size_t from = std::size_t(first / BlockDigest::kBlockSize);
            const std::size_t to = std::size_t(std::max<sqlite3_int64>(size, 1) - 1) / BlockDigest::kBlockSize;
            for (std::size_t index = from; index <= to; ++index)
                own->known->written.push_back(index);
            kept = reread(own, size, from, to);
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
    const int rc = own->layer.real->pMethods->xClose(own->layer.real);
    if (own->named >= 0)
        ::close(own->named);
    delete own->known;
    own->known = nullptr;
    delete own->frames;
    own->frames = nullptr;
    return rc;
}

int ownRead(sqlite3_file* file, void* data, int count, sqlite3_int64 offset)
{
    return real(file)->pMethods->xRead(real(file), data, count, offset);
}

// A write that would go into another program's bytes is kept out of them. In the rollback
// journal SQLite is told it was made: a failed COMMIT would leave its journal hot, to be played
// back into those bytes by the next program that opens them. A checkpoint from the -wal fails,
// so that the -wal keeps the frames it could not carry (another program's commits among them).
int keptOut(const OwnFile* own)
{
    return (*own->frames)->WalOpen() ? SQLITE_IOERR_WRITE : SQLITE_OK;
}

int ownWrite(sqlite3_file* file, const void* data, int count, sqlite3_int64 offset)
{
    auto* own = reinterpret_cast<OwnFile*>(file);
    if (!own->known)
        return own->layer.real->pMethods->xWrite(own->layer.real, data, count, offset);
    if (!stillOwn(own, blocksCovered(offset, count), false))
        return keptOut(own);
    const int rc = own->layer.real->pMethods->xWrite(own->layer.real, data, count, offset);
    return afterWrite(own, rc, static_cast<const unsigned char*>(data), count, offset);
}

int ownTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    auto* own = reinterpret_cast<OwnFile*>(file);
    if (!own->known)
        return own->layer.real->pMethods->xTruncate(own->layer.real, size);
    if (!stillOwn(own, {}, false))
        return keptOut(own);
    const int rc = own->layer.real->pMethods->xTruncate(own->layer.real, size);
    return afterWrite(own, rc, nullptr, 0, size);
}

int walWrite(sqlite3_file* file, const void* data, int count, sqlite3_int64 offset)
{
    auto* wal = reinterpret_cast<WalFile*>(file);
    const int rc = wal->layer.real->pMethods->xWrite(wal->layer.real, data, count, offset);
    if (rc == SQLITE_OK)
        (*wal->frames)->Record(wal->layer.real, static_cast<const unsigned char*>(data), count, offset);
    return rc;
}

int walTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    return real(file)->pMethods->xTruncate(real(file), size);
}

int walClose(sqlite3_file* file)
{
    auto* wal = reinterpret_cast<WalFile*>(file);
    (*wal->frames)->Closed(wal->layer.real);
    delete wal->frames;
    wal->frames = nullptr;
    return wal->layer.real->pMethods->xClose(wal->layer.real);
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

using Write = int (*)(sqlite3_file*, const void*, int, sqlite3_int64);
using Truncate = int (*)(sqlite3_file*, sqlite3_int64);
using Close = int (*)(sqlite3_file*);

// The layer offers what the file under it offers: a layer under it without shared memory keeps
// SQLite to its rollback journal.
constexpr sqlite3_io_methods methods(int version, Close close, Write write, Truncate truncate)
{
    return {
        version,
        close,
        ownRead,
        write,
        truncate,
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

const sqlite3_io_methods kOwnMethods[] = {
    methods(1, ownClose, ownWrite, ownTruncate),
    methods(2, ownClose, ownWrite, ownTruncate),
    methods(3, ownClose, ownWrite, ownTruncate),
};
const sqlite3_io_methods kWalMethods[] = {
    methods(1, walClose, walWrite, walTruncate),
    methods(2, walClose, walWrite, walTruncate),
    methods(3, walClose, walWrite, walTruncate),
};

bool isOwn(const sqlite3_io_methods* methods)
{
    return methods >= kOwnMethods && methods < kOwnMethods + 3;
}

const sqlite3_io_methods* layered(const sqlite3_io_methods (&table)[3], const sqlite3_file* real)
{
    return real->pMethods ? &table[std::clamp(real->pMethods->iVersion, 1, 3) - 1] : nullptr;
}

// Rollback journals are SQLite's own files as they are; the bank's main file and its -wal come
// inside a layer of this one.
int ownOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    sqlite3_vfs* vfs = realVfs();
    if (!(flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL)))
        return vfs->xOpen(vfs, name, file, flags, outFlags);
    auto* layer = reinterpret_cast<Layered*>(file);
    layer->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + std::max(sizeof(OwnFile), sizeof(WalFile)));
    layer->base.pMethods = nullptr;
    const int rc = vfs->xOpen(vfs, name, layer->real, flags, outFlags);
    if (rc != SQLITE_OK)
        return rc;
    if (flags & SQLITE_OPEN_WAL) {
        auto* wal = reinterpret_cast<WalFile*>(file);
        wal->frames = new Frames(OwnFrames::Of(sqlite3_filename_database(name)));
        (*wal->frames)->Open(wal->layer.real);
        wal->layer.base.pMethods = layered(kWalMethods, wal->layer.real);
        return rc;
    }
    auto* own = reinterpret_cast<OwnFile*>(file);
    own->known = nullptr;
    own->standing = Standing::Own;
    own->frames = new Frames(OwnFrames::Of(name));
    own->named = ::open(name, O_PATH | O_CLOEXEC);
    own->layer.base.pMethods = layered(kOwnMethods, own->layer.real);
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

// The learnt file of `db`, with SQLite's connection held while `look` reads it.
template <typename Look, typename Result>
Result withLearnt(sqlite3* db, Result otherwise, Look look)
{
    OwnFile* own = ownFileOf(db);
    if (!own || !own->known)
        return otherwise;
    sqlite3_mutex_enter(sqlite3_db_mutex(db));
    Result result = look(own);
    sqlite3_mutex_leave(sqlite3_db_mutex(db));
    return result;
}

}  // namespace

const char* VfsName()
{
    static const char* name = [] {
        static sqlite3_vfs vfs = *realVfs();
        vfs.zName = "quorvel-own-writes";
        vfs.szOsFile = int(std::max(sizeof(OwnFile), sizeof(WalFile))) + realVfs()->szOsFile;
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
    own->standing = Standing::Own;
    sqlite3_mutex_enter(sqlite3_db_mutex(db));
    Reading reading = readStill(own, 5);
    sqlite3_mutex_leave(sqlite3_db_mutex(db));
    if (!reading.still)
        return false;
    own->known = new Learnt{std::move(reading.bytes), reading.stamp, {}};
    (*own->frames)->TakeFound();
    return true;
}

bool KnowsBytes(sqlite3* db)
{
    const OwnFile* own = ownFileOf(db);
    return own && own->known;
}

Standing Confirm(sqlite3* db)
{
    return withLearnt(db, Standing::Own, [](OwnFile* own) {
        std::vector<std::size_t>& written = own->known->written;
        std::sort(written.begin(), written.end());
        written.erase(std::unique(written.begin(), written.end()), written.end());
        stillOwn(own, written, true);
        written.clear();
        return own->standing;
    });
}

bool OthersCommitted(sqlite3* db)
{
    OwnFile* own = ownFileOf(db);
    return own && (*own->frames)->OthersCommitted();
}

std::optional<DiskStamp> OwnStamp(sqlite3* db)
{
    const OwnFile* own = ownFileOf(db);
    if (!own || !own->known)
        return std::nullopt;
    return own->known->stamp;
}

}  // namespace ownwrites
