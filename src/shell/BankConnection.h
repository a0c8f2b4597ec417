#pragma once
// The connection that every window working on the question bank opens for itself, and the one way
// the program ends when the bank cannot be used.
//
// Every connection is opened here. Once the bank's file has been deleted or moved away while the
// program runs, no new connection can reach it at its path, but the connections already open still
// read it: a window that opens then gets one on that open file, and the bank is known read-only for
// the run (its writes are refused in one line, the windows show "Bank read-only"). When another file
// stands at the path (the bank replaced), that file opens, read-only once the replacement has been
// found (by a write on the first file).

#include <QString>

#include <memory>

class Database;

namespace bank {

// Opens the user's question bank and checks that it holds every table and column the program uses.
// When it cannot be used (and is not held open after it left its path), shows "Cannot open the database.  Aborting." with, on the next line, the file
// and what is wrong with it, ends the program with a non-zero status and returns null. Nothing is
// created or changed either way.
std::shared_ptr<Database> ConnectOrQuit();

// A further connection for a window that has one already: when it cannot be used (another program
// in the middle of writing the bank, say), shows `notDone` with the reason on the next line and
// returns null, and the window goes on with the connection it has.
std::shared_ptr<Database> ConnectOrTell(const QString& notDone);

// For a window's opening reads: when one of them failed on `db`, the same message with the reason,
// the program ends and true is returned, so that an unreadable bank never passes for an empty one.
bool QuitIfReadFailed(const Database& db);

}  // namespace bank
