#include "framework/database/FileBytes.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace filebytes {

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;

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

std::optional<std::uint64_t> Digest(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // Whole blocks, a multiple of 32 bytes, however the reads come: only the file's end is a tail.
    std::vector<unsigned char> block(std::size_t(1) << 20);
    Digester digester;
    bool failed = false;
    for (bool atEnd = false; !atEnd && !failed;) {
        std::size_t filled = 0;
        while (filled < block.size()) {
            const ssize_t got = ::read(fd, block.data() + filled, block.size() - filled);
            if (got <= 0) {
                failed = got < 0 && errno != EINTR;
                atEnd = got == 0 || failed;
                if (atEnd)
                    break;
                continue;
            }
            filled += std::size_t(got);
        }
        digester.Add(block.data(), filled);
    }
    ::close(fd);
    if (failed)
        return std::nullopt;
    return digester.Result();
}

}  // namespace filebytes
