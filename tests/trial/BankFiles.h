#pragma once
// Looks at the bank file from outside the program.

#include <QString>

namespace trial {

// "ok", or what SQLite's integrity check finds wrong, over a connection of its own (which, like
// the next start of the program, first rolls back what a crash left half written).
QString IntegrityCheck(const QString& path);

// Answers half of the bank's questions, one in four of those wrongly, as on a bank drilled a
// while: the hub's statistics then list wrong answers (yielding as they fill the list), and the
// drills of mistakes have questions. False when the bank could not be written.
bool MarkDrilled(const QString& path);

// Whether this process still has the file, or its journal, open.
bool OpenInThisProcess(const QString& path);

}  // namespace trial
