#pragma once
// The question bank of the run. Start-up opens the file at the bank's path once; every window
// after it borrows that open file (a connection object of its own, with its own errors, on the one
// SQLite connection) and never opens the path again. What then becomes of the file (deleted,
// moved, replaced, made read-only) is found as a window opens or a write is about to be made, and
// makes the bank read-only for the run; it never ends the program: only the user does.

#include <QString>

#include <memory>

class Database;

namespace bank {

// The bank for a window that opens. The first call of the run opens the user's question bank and
// checks that it holds every table and column the program uses; when it cannot be used, shows
// "Cannot open the database.  Aborting." with, on the next line, the file and what is wrong with
// it, ends the program with a non-zero status and returns null (nothing is created or changed).
// Every later call lends the bank opened then, looking first at what became of its path.
std::shared_ptr<Database> ForWindow();

// Whether the run's bank has been opened: a window that opens now borrows it.
bool Opened();

// For the start-up window's opening reads: when one of them failed on `db`, the same message as a
// bank that cannot be opened, the program ends and true is returned, so that an unreadable bank
// never passes for an empty one. Once the run is under way a failed read never ends it: a window
// tells it in one line (`bank::ReadCheck`).
bool QuitIfReadFailed(const Database& db);

}  // namespace bank
