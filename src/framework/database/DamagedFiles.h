#pragma once
// The bank files SQLite has reported damaged in this run (SQLITE_CORRUPT or SQLITE_NOTADB, on any
// read or write of any connection). Writing on such a file can only spread the damage, so from
// then on every connection to it refuses to write until the program is started again; reading
// goes on as far as SQLite can read. A file is known by its real path, whatever name a connection
// opened it by.

#include <QString>

#include <functional>

class QObject;

namespace damagedfiles {

void Found(const QString& path);
bool Known(const QString& path);

// True the first time it is asked for a file found damaged, false after: whoever gets true
// tells the user, and no one else does.
bool FirstToTell(const QString& path);

// Runs `call` with the file's path each time a file is first found damaged, for as long as
// `owner` lives.
void WhenFound(QObject* owner, std::function<void(const QString& path)> call);

}  // namespace damagedfiles
