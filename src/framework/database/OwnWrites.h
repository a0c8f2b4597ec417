#pragma once
// The program's own writes to its bank's file, recorded as it makes them. Every connection of the
// program opens its file through this thin layer over SQLite's own file system layer. For a file
// whose bytes the program learnt, each write and truncation of that connection keeps their digest
// in the same moment, so the program knows its own last bytes without reading the file again after
// a store, when another program may already have touched it or copied something over it.
//
// Every write and truncation of such a file first makes sure the file is still the program's: its
// stamp as the program's last write left it and the blocks about to be written as the program knows
// them, or, where the stamp moved, every block as the program knows it or one of the pages it wrote
// into the -wal (a checkpoint's work, whoever ran it). Once another program's bytes stand there, no
// write of the program reaches the file again, and the program learns of it from Confirm(). In the
// rollback journal SQLite is told each write was made, so that it leaves no hot journal to be
// played back into the other program's bytes; a checkpoint fails, and the -wal keeps its frames.
//
// The file is only ever read through SQLite's own file, so that what is read is the file the
// connection writes, whatever stands at its path now.

#include "framework/database/FileBytes.h"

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
bool KnowsBytes(sqlite3* db);

// Whose bytes the main file of `db` holds.
enum class Standing {
    Own,       // the program's, as it last wrote or confirmed them
    KeptOut,   // another program's, and none of the program's writes went into them
    Mixed,     // another program's, with some of the program's writes made since the last Confirm()
};

// Looks at the file now: the blocks written since the last call read back through SQLite's own
// file, or every block where the stamp moved. A file found to be another program's stays so for
// the run. Own for a file whose bytes were never learnt.
Standing Confirm(sqlite3* db);

// Whether the -wal of `db` holds a committed transaction with pages the program did not write:
// another program's commit, where SQLite's count of commits moved.
bool OthersCommitted(sqlite3* db);

// The file's stamp right after the program's last own write to it (or as learnt or confirmed):
// nothing until learnt.
std::optional<filebytes::DiskStamp> OwnStamp(sqlite3* db);

}  // namespace ownwrites
