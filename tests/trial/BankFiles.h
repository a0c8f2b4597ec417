#pragma once
// Looks at the bank file from outside the program.

#include <QString>

namespace trial {

// "ok", or what SQLite's integrity check finds wrong, over a connection of its own (which, like
// the next start of the program, first rolls back what a crash left half written).
QString IntegrityCheck(const QString& path);

// Whether this process still has the file, or its journal, open.
bool OpenInThisProcess(const QString& path);

}  // namespace trial
