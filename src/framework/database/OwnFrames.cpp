#include "framework/database/OwnFrames.h"

#include "framework/database/FileBytes.h"

#include <algorithm>

namespace ownwrites {

namespace {

using filebytes::BlockDigest;

constexpr int kWalHeader = 32;
constexpr int kFrameHeader = 24;

std::uint32_t bigEndian(const unsigned char* at)
{
    return (std::uint32_t(at[0]) << 24) | (std::uint32_t(at[1]) << 16) | (std::uint32_t(at[2]) << 8) | at[3];
}

// The -wal header's page size: 1 stands for 65536.
int pageSizeIn(const unsigned char* header)
{
    const std::uint32_t size = bigEndian(header + 8);
    return size == 1 ? 65536 : int(size);
}

}  // namespace

std::shared_ptr<OwnFrames> OwnFrames::Of(const std::string& bank)
{
    static std::mutex mutex;
    static std::unordered_map<std::string, std::weak_ptr<OwnFrames>> records;
    const std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<OwnFrames> record = records[bank].lock();
    if (!record) {
        record = std::make_shared<OwnFrames>();
        records[bank] = record;
    }
    return record;
}

// Pages smaller than a block share blocks with pages the program did not write: no record.
int OwnFrames::blocksPerPage() const
{
    return m_pageSize > 0 && m_pageSize % BlockDigest::kBlockSize == 0 ? m_pageSize / BlockDigest::kBlockSize : 0;
}

int OwnFrames::pageSizeFrom(sqlite3_file* wal)
{
    unsigned char header[kWalHeader];
    if (m_pageSize == 0 && wal->pMethods->xRead(wal, header, kWalHeader, 0) == SQLITE_OK)
        m_pageSize = pageSizeIn(header);
    return m_pageSize;
}

void OwnFrames::recordPage(std::uint32_t number, const unsigned char* page)
{
    const int blocks = blocksPerPage();
    if (number == 0 || blocks == 0)
        return;
    for (int part = 0; part < blocks; ++part) {
        const std::uint64_t digest = BlockDigest::Of(page + part * BlockDigest::kBlockSize, BlockDigest::kBlockSize);
        std::vector<std::uint64_t>& versions = m_versions[std::size_t(number - 1) * blocks + part];
        if (std::find(versions.begin(), versions.end(), digest) == versions.end())
            versions.push_back(digest);
    }
}

// SQLite writes a frame as its header and then its page; a write split at a sync point is read
// back whole once its frame is complete.
void OwnFrames::Record(sqlite3_file* wal, const unsigned char* data, int count, sqlite3_int64 offset)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (offset == 0 && count >= kWalHeader) {
        m_pageSize = pageSizeIn(data);
        return;
    }
    if (offset < kWalHeader || pageSizeFrom(wal) <= 0)
        return;
    const sqlite3_int64 frame = m_pageSize + kFrameHeader;
    const sqlite3_int64 within = (offset - kWalHeader) % frame;
    if (within == 0 && count == kFrameHeader) {
        m_pending = {bigEndian(data), offset};
        return;
    }
    if (within == 0 && count == frame) {
        recordPage(bigEndian(data), data + kFrameHeader);
        return;
    }
    if (within == kFrameHeader && count == m_pageSize && m_pending.headerAt == offset - kFrameHeader) {
        recordPage(m_pending.number, data);
        return;
    }
    if ((within + count) % frame != 0)
        return;
    std::vector<unsigned char> whole(static_cast<std::size_t>(frame));
    const sqlite3_int64 start = offset + count - frame;
    if (start >= kWalHeader && wal->pMethods->xRead(wal, whole.data(), int(frame), start) == SQLITE_OK)
        recordPage(bigEndian(whole.data()), whole.data() + kFrameHeader);
}

bool OwnFrames::Carries(std::size_t index, std::uint64_t digest) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_versions.find(index);
    return found != m_versions.end()
        && std::find(found->second.begin(), found->second.end(), digest) != found->second.end();
}

void OwnFrames::Open(sqlite3_file* wal)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_wal = wal;
}

void OwnFrames::Closed(sqlite3_file* wal)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_wal == wal)
        m_wal = nullptr;
}

bool OwnFrames::WalOpen() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_wal != nullptr;
}

bool OwnFrames::isOwnPage(std::uint32_t number, const unsigned char* page) const
{
    const int blocks = blocksPerPage();
    if (number == 0)
        return false;
    for (int part = 0; part < blocks; ++part) {
        const auto found = m_versions.find(std::size_t(number - 1) * blocks + part);
        const std::uint64_t digest = BlockDigest::Of(page + part * BlockDigest::kBlockSize, BlockDigest::kBlockSize);
        if (found == m_versions.end()
            || std::find(found->second.begin(), found->second.end(), digest) == found->second.end())
            return false;
    }
    return blocks > 0;
}

// The frames that count are those of the -wal's present salts, up to the last commit among them,
// as SQLite reads them. Without a record of the pages (small pages) every commit is another's.
bool OwnFrames::OthersCommitted() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_wal)
        return false;
    sqlite3_int64 size = 0;
    unsigned char header[kWalHeader];
    if (m_wal->pMethods->xFileSize(m_wal, &size) != SQLITE_OK || size < kWalHeader
        || m_wal->pMethods->xRead(m_wal, header, kWalHeader, 0) != SQLITE_OK)
        return false;
    const int pageSize = pageSizeIn(header);
    if (pageSize < 512)
        return false;
    std::vector<unsigned char> frame(std::size_t(pageSize + kFrameHeader));
    bool othersSinceCommit = false;
    for (sqlite3_int64 at = kWalHeader; at + sqlite3_int64(frame.size()) <= size; at += sqlite3_int64(frame.size())) {
        if (m_wal->pMethods->xRead(m_wal, frame.data(), int(frame.size()), at) != SQLITE_OK
            || !std::equal(frame.begin() + 8, frame.begin() + 16, header + 16))
            break;
        othersSinceCommit = othersSinceCommit || pageSize != m_pageSize
            || !isOwnPage(bigEndian(frame.data()), frame.data() + kFrameHeader);
        if (bigEndian(frame.data() + 4) != 0 && othersSinceCommit)
            return true;
    }
    return false;
}

}  // namespace ownwrites
