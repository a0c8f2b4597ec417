#pragma once
// The bank files that take no more writes in this run: those SQLite reported damaged
// (SQLITE_CORRUPT or SQLITE_NOTADB, on any read or write of any connection), and those that left
// their path while a connection held them open (SQLITE_READONLY_DBMOVED; a file gone from its path
// is found too when a window opens on it): deleted or moved away, or replaced by another file.
// Writing on a damaged file can only spread the damage, and a file that left its path is no
// longer the one every window reads; so from then on every connection to it refuses to write
// until the program is started again. Reading goes on as far as SQLite can read. A file is known
// by its real path, whatever name a connection opened it by.

#include <QString>

#include <functional>

class QObject;

namespace readonlyfiles {

enum class Why {
    None,       // the file takes writes
    Damaged,
    Gone,       // deleted or moved away, with nothing in its place
    Replaced,   // another file now stands at its path
};

// The first reason found for a file stays for the run.
void Found(const QString& path, Why why);
Why WhyReadOnly(const QString& path);
inline bool Known(const QString& path)
{
    return WhyReadOnly(path) != Why::None;
}

// True the first time it is asked for a file known read-only, false after: whoever gets true
// tells the user, and no one else does.
bool FirstToTell(const QString& path);

// Runs `call` with the file's path each time a file first becomes read-only, for as long as
// `owner` lives.
void WhenFound(QObject* owner, std::function<void(const QString& path)> call);

}  // namespace readonlyfiles
