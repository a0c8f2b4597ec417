#pragma once
// The program's own writes to its bank's file, recorded as it makes them. Every connection of the
// program opens its file through this thin layer over SQLite's own file system layer. For a file
// whose bytes the program learnt, each write and truncation of that connection keeps their digest
// in the same moment, so the program knows its own last bytes without reading the file again after
// a store, when another program may already have touched it or copied something over it.
//
// The file is only ever read through SQLite's own file: closing any other descriptor of it would
// drop SQLite's locks of this process on it.

#include "framework/database/FileBytes.h"

#include <QString>

#include <cstdint>
#include <optional>

struct sqlite3;

namespace ownwrites {

// The name to open every bank with (sqlite3_open_v2's zVfs); registered on the first call.
const char* VfsName();

// Learns the bytes of the main file of `db` by reading them, with no other program's write seen
// while they are read (a few tries): from then on every write of `db` keeps them. False when the
// file could not be read whole, or kept changing.
bool Learn(sqlite3* db);

// The digest of the bytes the program left in the main file of `db`: nothing until learnt.
std::optional<std::uint64_t> Known(sqlite3* db);

// The digest of the bytes in the main file of `db` now, read with no change to its stamp seen
// while they are read, for as many tries as `tries`; the last read when every try saw one.
struct Read {
    std::optional<std::uint64_t> digest;   // nothing when the file could not be read
    bool still = false;                     // no stamp moved while it was read
    filebytes::DiskStamp stamp;             // after the read
};
Read ReadNow(sqlite3* db, int tries = 3);

// The file's stamp right after the program's last own write to it (or as learnt or adopted):
// nothing until learnt.
std::optional<filebytes::DiskStamp> OwnStamp(sqlite3* db);

// Whether the file's stamp moved between the program's own writes since the last call: another
// program wrote or touched the file while the program stored. Clears the sign.
bool MetAnotherSinceAsked(sqlite3* db);

// The stamp the program now counts as its own (after its last write, or taken as found by the
// bytes): the next own write compares with it.
void Adopt(sqlite3* db, const filebytes::DiskStamp& stamp);

}  // namespace ownwrites
