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
};

struct PathChangeInfo {
    PathChange change;
    const char* name;
    // Words of the sentence that tells the state (the first refused store), unique to its kind.
    const char* told;
};

const std::vector<PathChangeInfo>& EveryPathChange();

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

// Where Moved puts the file.
QString MovedBankPath();

// What stands at the bank's path, to compare before and after: a file's bytes, a folder's
// listing, or nothing.
QByteArray WhatStandsAtBankPath();
