#pragma once
// What another part of the program's process does to the bank's files without SQLite: a file
// dialog naming their types, a thumbnail. Each of them that is there is opened, read a little
// and closed, in this process.

#include <QString>

void PeekAtBankFiles(const QString& bankPath);
