#pragma once
// What the user is told when the bank refuses a write or a read: one message that says what was not
// done and why, in plain words. Every write path checks its result and, on failure, shows nothing as
// done and leaves the user's typing where it was.

#include <QString>

class Database;

namespace bank {

// Shows `sentence` (such as "Your answer was not stored.") and, on the next line, the bank's reason.
// Returns false, so a write path can end with `return bank::TellNotDone(...)`.
bool TellNotDone(const QString& sentence, const Database& db);
// The same with a reason of the program's own, for a write the bank did not refuse but could not make
// (the row it was meant for is gone).
bool TellNotDone(const QString& sentence, const QString& reason);

// `ok`, or the message above when the write failed.
bool Checked(bool ok, const QString& sentence, const Database& db);

}  // namespace bank
