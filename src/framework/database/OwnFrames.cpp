/*
 * Remembers digests of the pages this program wrote to a bank's -wal, so that commits found there
 * can be told apart from another program's. Record() takes each write to the -wal and files the
 * page's blocks under their place in the bank. OthersCommitted() walks the frames and checks them
 * against that record, while TakeFound() adds the commits already present to it. Both walks need
 * the file given to Open() and find nothing without it. One mutex guards the record, and the
 * private helpers expect it to be held.
 */
#include "framework/database/OwnFrames.h"

#include "framework/database/FileBytes.h"

#include <algorithm>

namespace ownwrites {

namespace {

using filebytes::BlockDigest;

// Fields used from SQLite's format: the -wal header has the page size at byte 8 and the salts at
// 16 to 23; a frame header has the page number at 0, the commit mark at 4 and the salts at 8 to
// 15.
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

// Callers naming the same bank share one record. The map holds it weakly, so it goes with its last
// holder and the next call starts an empty one.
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
    // For example, 8192-byte pages give 2 blocks, while 1024-byte pages give 0, which turns
    // recording off.
    return m_pageSize > 0 && m_pageSize % BlockDigest::kBlockSize == 0 ? m_pageSize / BlockDigest::kBlockSize : 0;
}

int OwnFrames::pageSizeFrom(sqlite3_file* wal)
{
    unsigned char header[kWalHeader];
    // Reads the header back when its writing was not seen. A failed read leaves 0, so the next
    // call tries again.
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
        // Page numbers start at 1 and block indexes at 0: with 8192-byte pages, page 3 fills
        // blocks 4 and 5.
        std::vector<std::uint64_t>& versions = m_versions[std::size_t(number - 1) * blocks + part];
        // Earlier versions stay, since the -wal can hold several frames of one page and each is
        // checked.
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
    // With 4096-byte pages a frame takes 4120 bytes: the first starts at 32, its page at 56, and
    // the second frame at 4152.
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
    // The page number comes from the header noted before, so the offsets must show that this page
    // directly follows it. Otherwise the frame is read back below.
    if (within == kFrameHeader && count == m_pageSize && m_pending.headerAt == offset - kFrameHeader) {
        recordPage(m_pending.number, data);
        return;
    }
    // Only a write that reaches the frame's end completes it. With 4096-byte pages, 1000 bytes at
    // 56 are passed over; the other 3096 at 1056 end the frame, which is read from 32. The write
    // must already be in the file by then.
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
    // Closing an older file must not clear one opened since.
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
    // Each block must match some recorded version; one unknown block makes the whole page
    // another's.
    for (int part = 0; part < blocks; ++part) {
        const auto found = m_versions.find(std::size_t(number - 1) * blocks + part);
        const std::uint64_t digest = BlockDigest::Of(page + part * BlockDigest::kBlockSize, BlockDigest::kBlockSize);
        if (found == m_versions.end()
            || std::find(found->second.begin(), found->second.end(), digest) == found->second.end())
            return false;
    }
    return blocks > 0;
}

// The frames that count are those of the -wal's present salts, as SQLite reads them: `frame`
// is given each with its page number, its page and whether it ends a commit, until it returns
// false.
template <typename Frame>
void OwnFrames::walkFrames(Frame frame) const
{
    sqlite3_int64 size = 0;
    unsigned char header[kWalHeader];
    if (!m_wal || m_wal->pMethods->xFileSize(m_wal, &size) != SQLITE_OK || size < kWalHeader
        || m_wal->pMethods->xRead(m_wal, header, kWalHeader, 0) != SQLITE_OK)
        return;
    const int pageSize = pageSizeIn(header);
    // SQLite's smallest page is 512 bytes, so a lower or negative value means the header cannot be
    // used.
    if (pageSize < 512)
        return;
    std::vector<unsigned char> bytes(std::size_t(pageSize + kFrameHeader));
    for (sqlite3_int64 at = kWalHeader; at + sqlite3_int64(bytes.size()) <= size; at += sqlite3_int64(bytes.size())) {
        // Frames with other salts are left over from before the -wal was restarted, so the first
        // one ends the walk, as does a failed read.
        if (m_wal->pMethods->xRead(m_wal, bytes.data(), int(bytes.size()), at) != SQLITE_OK
            || !std::equal(bytes.begin() + 8, bytes.begin() + 16, header + 16)
            || !frame(pageSize, bigEndian(bytes.data()), bytes.data() + kFrameHeader, bigEndian(bytes.data() + 4) != 0))
            return;
    }
}

// Without a record of the pages (small pages) every commit is another's.
bool OwnFrames::OthersCommitted() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    bool othersSinceCommit = false;
    bool others = false;
    walkFrames([&](int pageSize, std::uint32_t number, const unsigned char* page, bool commits) {
        // A foreign frame counts only once a commit follows it: foreign then commit gives true,
        // but foreign frames after the last commit give false. The walk stops at the first such
        // commit.
        othersSinceCommit = othersSinceCommit || pageSize != m_pageSize || !isOwnPage(number, page);
        others = commits && othersSinceCommit;
        if (commits)
            othersSinceCommit = false;
        return !others;
    });
    return others;
}

// The committed pages of the -wal as the program finds it are the bank's, whoever wrote them
// (the program's own last run, ended before its checkpoint).
void OwnFrames::TakeFound()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::pair<std::uint32_t, std::vector<unsigned char>>> uncommitted;
    walkFrames([&](int pageSize, std::uint32_t number, const unsigned char* page, bool commits) {
        // Set before recordPage(), which derives its blocks from it.
        m_pageSize = pageSize;
        // The page is copied because walkFrames() reuses its buffer. Pages wait here for their
        // commit, and those after the last commit are dropped unrecorded.
        uncommitted.emplace_back(number, std::vector<unsigned char>(page, page + pageSize));
        if (commits) {
            for (const auto& frame : uncommitted)
                recordPage(frame.first, frame.second.data());
            uncommitted.clear();
        }
        return true;
    });
}

}  // namespace ownwrites
