#pragma once
// What can become of the bank's file while the program holds it open, made for real: deleted,
// moved away, replaced by another file (or a folder), or made read-only. Read-only is what refuses
// root too: as an ordinary user the permissions are taken away; as root (CI) the file or its folder
// is bind-mounted read-only in a mount namespace of the test's own thread, which the kernel refuses
// to any user. Where neither can be had, Make() says why and the test skips.

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

enum class PathChange {
    Deleted,
    Moved,
    ReadOnlyFile,
    ReadOnlyFolder,
    ReadOnlyFileAndFolder,
    EmptyFile,
    TextFile,
    DamagedCopy,
    Folder,
    AnotherSoundBank,
    FolderShut,   // its folder taken from this user (chmod 000 by its owner)
};

struct PathChangeInfo {
    PathChange change;
    const char* name;
    // Words of the sentence that tells the state (the first refused store), unique to its kind.
    const char* told;
};

const std::vector<PathChangeInfo>& EveryPathChange();

// While it lives, the bank's checks of what this user may do answer as for the file's owner when
// the tests run as root, who is granted every permission: by the mode bits.
class OwnerPermissions {
public:
    OwnerPermissions();
    ~OwnerPermissions();
    OwnerPermissions(const OwnerPermissions&) = delete;
    OwnerPermissions& operator=(const OwnerPermissions&) = delete;
};

// Undoes, when it goes, what a change set up that the test's temporary folder cannot simply be
// removed with (mounts, permissions).
class PathChangeMade {
public:
    virtual ~PathChangeMade() = default;
};

// A mount namespace for this thread, whose mounts stay out of the machine's: the program reads
// and writes its files on this thread too. False, with `whyNot`, where it cannot be had.
bool OwnMountNamespace(QString* whyNot);

// Makes the change to the file at BankPath(). Null, with `whyNot`, when it cannot be made here.
std::unique_ptr<PathChangeMade> MakePathChange(PathChange change, QString* whyNot);

// The permissions of `path` set to `mode` (chmod), as its owner sets them: the bank's checks
// answer by the mode bits for the owner, also for root. Null, with `whyNot`, when they cannot be set.
std::unique_ptr<PathChangeMade> ChangeMode(const QString& path, unsigned mode, QString* whyNot);

// Where Moved puts the file.
QString MovedBankPath();

// What stands at the bank's path, to compare before and after: a file's bytes, a folder's
// listing, or nothing.
QByteArray WhatStandsAtBankPath();

// What another program can write into the bank's own file while the program holds it open: the
// same file (its inode, its path), new bytes.
enum class InPlaceWrite {
    AnotherBank,        // cp other.qbk QRVL2D.qbk
    DamagedCopy,        // the bank's own bytes with its pages torn, its header as it was
    TextFile,           // a shell's >
    Emptied,            // : >
    PagesChanged,       // another SQLite connection's commit
};

struct InPlaceWriteInfo {
    InPlaceWrite write;
    const char* name;
    const char* told;   // words of every sentence that tells it
};

const std::vector<InPlaceWriteInfo>& EveryInPlaceWrite();

// The text every row of another bank begins with, in every table a window shows.
inline const QString kOtherBankMark = QStringLiteral("Other bank: ");

// Writes into the file at BankPath(), keeping the file. False when it could not be written.
bool WriteInPlace(InPlaceWrite write);
