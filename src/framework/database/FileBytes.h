#pragma once
// A bank's file known by its bytes, and looked at without disturbing SQLite. The file a connection
// holds open is read only through SQLite's own file (OwnWrites.h), and a path is opened only when
// what stands there is another file; SQLite's locks survive any close of it (OwnLocks.h).
//
// The digest is 64 bits of everything in the file. It tells whether a file whose time stamp moved
// still holds the very bytes it held (a `touch`, a copy of itself); it is no defence against a
// file made to match on purpose.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace filebytes {

// A file's bytes as the digests of its blocks, so that a write changes only the blocks it covers.
// The digest of a file is the same however its blocks were learnt, read whole or written one by one.
class BlockDigest {
public:
    static constexpr int kBlockSize = 4096;   // SQLite's usual page, so that a page written is a block
    // The file is `size` bytes long: blocks past it go, new ones wait for Set().
    void Resize(std::int64_t size);
    std::int64_t Size() const { return m_size; }
    std::size_t Blocks() const { return m_blocks.size(); }
    void Set(std::size_t index, const unsigned char* data, std::size_t count);
    // The digest of block `index` as Set() kept it, and what Set() would keep for `data`.
    std::uint64_t Block(std::size_t index) const { return m_blocks[index]; }
    static std::uint64_t Of(const unsigned char* data, std::size_t count);
    std::uint64_t Result() const;

private:
    std::vector<std::uint64_t> m_blocks;
    std::uint64_t m_sum = 0;   // of every block's digest mixed with its place
    std::int64_t m_size = 0;
};

// What the file system says of a file, without opening it: its size and time of change.
struct DiskStamp {
    std::int64_t size = -1;       // -1 when it could not be looked at
    std::int64_t modified = -1;   // nanoseconds
    bool operator==(const DiskStamp& other) const { return size == other.size && modified == other.modified; }
    bool operator!=(const DiskStamp& other) const { return !(*this == other); }
};
DiskStamp DiskStampAt(const QString& path);
DiskStamp DiskStampOf(int fd);   // of an open file, whatever stands at its path now

// A file by its device and inode: what POSIX locks belong to.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId& other) const { return device == other.device && inode == other.inode; }
    bool operator!=(const FileId& other) const { return !(*this == other); }
};
// What stands at `path` now (stat, following links); nothing when nothing does.
std::optional<FileId> IdAt(const QString& path);

// The first `size` bytes of the file at `path`, when that file is not `held` (the file a
// connection holds open): nothing when it cannot be read or is the held file. A descriptor that
// turns out to be of the held file after all is kept open for the run rather than closed.
std::optional<QByteArray> HeadApart(const QString& path, const FileId& held, int size);

}  // namespace filebytes
