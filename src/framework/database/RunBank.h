#pragma once
// The one open bank of the run: set when start-up opens it, lent to every window after that.

#include <memory>

class Database;

namespace runbank {

std::shared_ptr<Database> Held();   // null until start-up opened the bank
void Hold(std::shared_ptr<Database> bank);
// Lets go of it and of what was found of the files of the run, so that the next window opens the
// bank at its path as start-up does: for a process that runs several programs one after the
// other (the tests).
void LetGo();

}  // namespace runbank
