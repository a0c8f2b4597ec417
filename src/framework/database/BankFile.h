#pragma once
// What the file system says about a bank's file before SQLite reads it. SQLite alone would take a
// folder that cannot be entered for a missing file, hang on a named pipe, and open a bank in a
// read-only folder only to fail at its first write (the journal is written beside the file).

#include <QByteArray>
#include <QString>

namespace bankfile {

// What keeps the file at `path` from serving as a bank that is read and written.
enum class Kind {
    Sound,
    Missing,          // nothing there, or a folder on the way is no folder
    Shut,             // a folder on the way, or the file itself, that this user may not open
    NotAFile,         // a folder, a pipe, a device
    Empty,
    ReadOnlyFile,
    ReadOnlyFolder,   // the folder the journal is written in
};

struct Finding {
    Kind kind = Kind::Sound;
    QString words;   // in plain words; empty when sound
};

Finding Check(const QString& path);

// Check(path).words.
QString Fault(const QString& path);

// Whether this user may read (R_OK), write (W_OK) or enter (X_OK) a path; access(2) unless replaced.
// Every permission is granted to root, so tests running as root put an answer of their own here.
using AccessCheck = bool (*)(const QByteArray& path, int mode);
void SetAccessCheck(AccessCheck check);  // nullptr restores access(2)

}  // namespace bankfile
