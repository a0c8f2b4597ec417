/*
 * Computes a 64-bit digest of a file as a sum of block digests, each mixed with its position, so
 * one block can be replaced without reading the others again. Resize() sets the number of blocks,
 * Set() swaps one block's term in the sum, and Result() mixes the sum with the size. The rest
 * looks at files by path or descriptor, and reads the start of a file only when it is not the one
 * a connection holds.
 */
#include "framework/database/FileBytes.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace filebytes {

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;

// r must lie between 1 and 63: with 0 the right shift would be by 64 bits, which is undefined.
std::uint64_t rotl(std::uint64_t x, int r)
{
    return (x << r) | (x >> (64 - r));
}

std::uint64_t round(std::uint64_t acc, std::uint64_t word)
{
    return rotl(acc + word * kPrime2, 31) * kPrime1;
}

// Four independent lanes over 32-byte stripes, so the processor works on them side by side;
// the tail and the length are folded in at the end.
class Digester {
public:
    // Stripes start afresh at each call, so the split matters: 40 bytes at once make one stripe
    // and 8 tail bytes, but 20 and 20 make 40 tail bytes.
    void Add(const unsigned char* data, std::size_t size)
    {
        m_length += size;
        std::size_t i = 0;
        for (; i + 32 <= size; i += 32) {
            std::uint64_t words[4];
            std::memcpy(words, data + i, sizeof words);
            for (int lane = 0; lane < 4; ++lane)
                m_lanes[lane] = round(m_lanes[lane], words[lane]);
        }
        for (; i < size; ++i)
            m_tail = (m_tail ^ data[i]) * kPrime3;
    }
    std::uint64_t Result() const
    {
        std::uint64_t h = rotl(m_lanes[0], 1) + rotl(m_lanes[1], 7) + rotl(m_lanes[2], 12) + rotl(m_lanes[3], 18);
        h = (h ^ m_tail) * kPrime1 + m_length;
        h ^= h >> 33;
        h *= kPrime2;
        h ^= h >> 29;
        return h;
    }

private:
    std::array<std::uint64_t, 4> m_lanes = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
    std::uint64_t m_tail = kPrime3;
    std::uint64_t m_length = 0;
};

}  // namespace

// A block's digest mixed with its place, so that the same block elsewhere counts otherwise.
std::uint64_t placed(std::size_t index, std::uint64_t digest)
{
    std::uint64_t h = digest + (std::uint64_t(index) + 1) * kPrime1;
    h ^= h >> 31;
    h *= kPrime2;
    h ^= h >> 29;
    return h;
}

void BlockDigest::Resize(std::int64_t size)
{
    // Rounds up, so 4096 bytes make one block and 4097 make two. Blocks that stay keep their
    // digests, even a last block whose length changed, until Set() is called for it.
    const std::size_t blocks = std::size_t((size + kBlockSize - 1) / kBlockSize);
    for (std::size_t i = blocks; i < m_blocks.size(); ++i)
        m_sum -= placed(i, m_blocks[i]);
    const std::size_t old = m_blocks.size();
    m_blocks.resize(blocks, 0);
    // A new block counts with digest 0 at once, because Set() subtracts the old term before adding
    // the new one.
    for (std::size_t i = old; i < blocks; ++i)
        m_sum += placed(i, 0);
    m_size = size;
}

std::uint64_t BlockDigest::Of(const unsigned char* data, std::size_t count)
{
    Digester digester;
    digester.Add(data, count);
    return digester.Result();
}

void BlockDigest::Set(std::size_t index, const unsigned char* data, std::size_t count)
{
    if (index >= m_blocks.size())
        return;
    // Unsigned arithmetic wraps, so subtracting a term cancels exactly what was added, in whatever
    // order blocks are set.
    m_sum -= placed(index, m_blocks[index]);
    m_blocks[index] = Of(data, count);
    m_sum += placed(index, m_blocks[index]);
}

std::uint64_t BlockDigest::Result() const
{
    return placed(m_blocks.size(), m_sum ^ std::uint64_t(m_size));
}

namespace {

DiskStamp stampFrom(const struct stat& st)
{
    return {st.st_size, std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace

DiskStamp DiskStampAt(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? stampFrom(st) : DiskStamp();
}

DiskStamp DiskStampOf(int fd)
{
    struct stat st {};
    return fd >= 0 && ::fstat(fd, &st) == 0 ? stampFrom(st) : DiskStamp();
}

std::optional<FileId> IdAt(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

std::optional<QByteArray> HeadApart(const QString& path, const FileId& held, int size)
{
    if (IdAt(path) == held)
        return std::nullopt;
    // O_NONBLOCK keeps the open from hanging when a FIFO without a writer stands at the path.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    // The path may have changed between the look and the open.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || FileId{st.st_dev, st.st_ino} == held) {
        // Closing a descriptor of a file drops the POSIX locks the process holds on it, so this
        // one is kept, also when fstat fails and the file is unknown.
        static std::vector<int> keptForTheRun;
        keptForTheRun.push_back(fd);
        return std::nullopt;
    }
    QByteArray head(size, '\0');
    int filled = 0;
    // A read may return less than asked. At the end of the file or on an error the loop stops, and
    // the result is just shorter: 10 bytes for a 10-byte file when 16 were asked.
    while (filled < size) {
        const ssize_t got = ::read(fd, head.data() + filled, std::size_t(size - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        filled += int(got);
    }
    ::close(fd);
    head.truncate(filled);
    return head;
}

}  // namespace filebytes
