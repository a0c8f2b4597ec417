#pragma once
// The pages the program wrote into its bank's -wal, kept by the 4 KiB blocks of the main file they
// belong in. A checkpoint, whichever program runs it, carries these pages into the main file:
// blocks that changed to one of them are SQLite's own work, not another program's write. And the
// -wal's frames that are none of them, once committed, are another program's commit.

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace ownwrites {

class OwnFrames {
public:
    // The one record of the bank SQLite names `bank` (its main file's full name), shared by the
    // main file and the -wal of every connection of the process on it.
    static std::shared_ptr<OwnFrames> Of(const std::string& bank);

    // A write of the program into the -wal, `wal` being SQLite's own file of it.
    void Record(sqlite3_file* wal, const unsigned char* data, int count, sqlite3_int64 offset);
    // Whether block `index` of the main file holding bytes of digest `digest` is a page of the
    // program's frames.
    bool Carries(std::size_t index, std::uint64_t digest) const;
    // SQLite's -wal while one is open, for OthersCommitted().
    void Open(sqlite3_file* wal);
    void Closed(sqlite3_file* wal);
    bool WalOpen() const;
    // Whether the -wal holds a committed transaction with a page the program did not write.
    bool OthersCommitted() const;
    // Takes the committed frames the -wal holds now for the program's own.
    void TakeFound();

private:
    struct Page {
        std::uint32_t number = 0;
        sqlite3_int64 headerAt = -1;   // the frame header written just before its page
    };
    int blocksPerPage() const;
    void recordPage(std::uint32_t number, const unsigned char* page);
    bool isOwnPage(std::uint32_t number, const unsigned char* page) const;
    int pageSizeFrom(sqlite3_file* wal);
    template <typename Frame>
    void walkFrames(Frame frame) const;

    mutable std::mutex m_mutex;
    int m_pageSize = 0;   // from the -wal's header; 0 until known
    Page m_pending;
    std::unordered_map<std::size_t, std::vector<std::uint64_t>> m_versions;   // by main-file block
    sqlite3_file* m_wal = nullptr;
};

}  // namespace ownwrites
