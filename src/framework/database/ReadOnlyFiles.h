#pragma once
// The bank files that take no more writes in this run: those SQLite reported damaged
// (SQLITE_CORRUPT or SQLITE_NOTADB, on any read or write of any connection), those that left
// their path while the program held them open (deleted or moved away, or replaced by another
// file), those the user made read-only or shut meanwhile (the file, its folder or both), and those
// another program wrote in place (written over, emptied). Writing on a
// damaged file can only spread the damage, a file that left its path is no longer the one at the
// bank's place, and a file made read-only was meant not to change; so from then on every
// connection to it refuses to write until the program is started again. Reading goes on as far as
// SQLite can read. A file is known by its real path, whatever name a connection opened it by.

#include <QString>

#include <functional>

class QObject;

namespace readonlyfiles {

enum class Why {
    None,       // the file takes writes
    Damaged,
    Gone,       // deleted or moved away, with nothing in its place
    Replaced,   // another file now stands at its path
    ReadOnly,   // the file or its folder was made read-only
    Shut,       // a folder on its way, or the file, may no longer be opened by this user
    // The file itself changed by another program (new bytes in the same file): what it holds now
    // is not what the program read, so it is neither read nor written any more.
    WrittenOver,
    Emptied,
    // Another program wrote the file while one of the program's stores wrote into it, or just
    // after: it may hold neither that program's bytes nor the store whole.
    WrittenWhileStoring,
};

// A file written over or emptied holds nothing of the bank the windows show: nothing more is
// read from it either.
inline bool Unreadable(Why why)
{
    return why == Why::WrittenOver || why == Why::Emptied || why == Why::WrittenWhileStoring;
}

// The first reason found for a file stays for the run, with `detail`: what stands at the path now
// (Replaced) or what makes it read-only (ReadOnly), in plain words.
void Found(const QString& path, Why why, const QString& detail = QString());
Why WhyReadOnly(const QString& path);
QString Detail(const QString& path);
inline bool Known(const QString& path)
{
    return WhyReadOnly(path) != Why::None;
}

// Forgets every file found: the next run starts with files that take writes.
void ForgetAll();

// True the first time it is asked for a file known read-only, false after: whoever gets true
// tells the user, and no one else does.
bool FirstToTell(const QString& path);

// Runs `call` with the file's path each time a file first becomes read-only, for as long as
// `owner` lives.
void WhenFound(QObject* owner, std::function<void(const QString& path)> call);

}  // namespace readonlyfiles
