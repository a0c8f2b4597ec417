#pragma once
// The one open bank of the run: set when start-up opens it, lent to every window after that. One
// copy of the program works on a bank at a time: the copy that holds it keeps a lock on the file
// for its run, so that another copy started on the same file is refused at its start, before it
// reads or stores anything, rather than each copy taking the other's stores for a file written
// over.

#include <QString>

#include <memory>

class Database;

namespace runbank {

std::shared_ptr<Database> Held();   // null until start-up opened the bank
// Holds `bank` for the run with the lock of the run on its file. False, with the reason in
// `whyNot`, when another copy of the program holds that file (or the lock cannot be had): the
// bank is not held then.
bool Hold(std::shared_ptr<Database> bank, QString* whyNot);
// The byte of the file the lock of the run covers (an open file description's write lock): far
// past any bank's end, where SQLite takes none of its own locks.
constexpr long long kRunLockByte = 1LL << 62;
// Lets go of it, of its lock and of what was found of the files of the run, so that the next
// window opens the bank at its path as start-up does: for a process that runs several programs
// one after the other (the tests).
void LetGo();

}  // namespace runbank
