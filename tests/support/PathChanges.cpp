/*
 * Makes real changes to the bank's file or folder and hands back an object whose destruction
 * undoes what needs undoing. MakePathChange replaces, moves, deletes or locks what stands at
 * BankPath(), while WriteInPlace keeps the file and changes its contents. Locking takes one of two
 * ways, by user: permissions for an ordinary user, read-only mounts in a private mount namespace
 * for root. Where root has to be judged by mode bits, OwnerPermissions installs ownerModeBits as
 * the bank's access check. The caller must keep the returned object for as long as the change is
 * to last.
 */
#include "support/PathChanges.h"

#include "support/BankFaults.h"
#include "support/TestBank.h"

#include "framework/database/BankFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

QString errorText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Read-only bind mounts, undone when the change goes.
class ReadOnlyMounts : public PathChangeMade {
public:
    // Undone last to first, because a file's mount may lie inside its folder's. MNT_DETACH takes a
    // mount off the tree even while a file in it is still open, where a plain unmount would be
    // refused as busy.
    ~ReadOnlyMounts() override
    {
        for (auto p = mounted_.rbegin(); p != mounted_.rend(); ++p)
            ::umount2(p->constData(), MNT_DETACH);
    }

    // Binds the path onto itself, then makes that mount read-only. It takes two calls because the
    // kernel does not apply MS_RDONLY in the call that creates a bind mount.
    bool Add(const QString& path, QString* whyNot)
    {
        const QByteArray p = QFile::encodeName(path);
        if (::mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) != 0) {
            *whyNot = QStringLiteral("cannot bind-mount %1: %2").arg(path, errorText());
            return false;
        }
        // Recorded before the second call, so that the destructor also removes a mount that could
        // not be made read-only.
        mounted_.push_back(p);
        if (::mount(nullptr, p.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            *whyNot = QStringLiteral("cannot make the mount of %1 read-only: %2").arg(path, errorText());
            return false;
        }
        return true;
    }

private:
    std::vector<QByteArray> mounted_;
};

// Write permissions taken away, given back when the change goes.
class WritesTakenAway : public PathChangeMade {
public:
    ~WritesTakenAway() override
    {
        for (const auto& [path, permissions] : taken_)
            QFile::setPermissions(path, permissions);
    }

    // Takes the write bits from owner, group and others and leaves the rest: 0644 becomes 0444.
    // The old permissions are recorded only once the change has worked, so the destructor gives
    // back just what was taken.
    bool Add(const QString& path, QString* whyNot)
    {
        const QFileDevice::Permissions before = QFileInfo(path).permissions();
        const QFileDevice::Permissions after = before
            & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther);
        if (!QFile::setPermissions(path, after)) {
            *whyNot = QStringLiteral("cannot take the write permission off %1").arg(path);
            return false;
        }
        taken_.emplace_back(path, before);
        return true;
    }

private:
    std::vector<std::pair<QString, QFileDevice::Permissions>> taken_;
};

// A mount namespace for this thread, whose mounts stay out of the machine's: the program reads
// the bank on this thread too.
bool ownMountNamespace(QString* whyNot)
{
    // The outcome is remembered for the whole process, yet unshare moves only the calling thread,
    // so calls belong on the one thread that does the mounting and reading. After a refusal later
    // calls repeat the same reason without trying again.
    static int state = 0;   // 1 made, -1 refused
    static QString refused;
    if (state == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            refused = QStringLiteral("no mount namespace of the test's own (%1)").arg(errorText());
        else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            refused = QStringLiteral("the test's mounts could not be kept private (%1)").arg(errorText());
        state = refused.isEmpty() ? 1 : -1;
    }
    if (state < 0)
        *whyNot = refused;
    return state > 0;
}

// All paths or none: when one fails, made is destroyed on return and undoes those already changed.
template <class Made>
std::unique_ptr<PathChangeMade> readOnly(const QStringList& paths, QString* whyNot)
{
    auto made = std::make_unique<Made>();
    for (const QString& path : paths) {
        if (!made->Add(path, whyNot))
            return nullptr;
    }
    return made;
}

std::unique_ptr<PathChangeMade> makeReadOnly(const QStringList& paths, QString* whyNot)
{
    // Permission bits do not hold root back, and an ordinary user may not mount, so each gets the
    // way that works.
    if (::geteuid() != 0)
        return readOnly<WritesTakenAway>(paths, whyNot);
    if (!ownMountNamespace(whyNot))
        return nullptr;
    return readOnly<ReadOnlyMounts>(paths, whyNot);
}

// Another file saved over the bank's name, as an editor or a sync tool saves: written beside it,
// then renamed over it.
bool putInPlace(const QByteArray& bytes)
{
    // The new file lies in the same folder, hence on the same file system, as rename requires. A
    // program that has the old file open keeps the old inode, while the path now leads to the new
    // one.
    const QString next = BankPath() + QStringLiteral(".next");
    QFile file(next);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Closing writes out what is still buffered, so the file is complete when it takes the bank's
    // name.
    file.close();
    return ::rename(QFile::encodeName(next).constData(), QFile::encodeName(BankPath()).constData()) == 0;
}

class NothingToUndo : public PathChangeMade {};

// What access(2) answers the file's owner when the owner is not root.
bool ownerModeBits(const QByteArray& path, int mode)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return false;
    // Each right is tested only if it was asked for. With mode bits 0444, R_OK passes and R_OK |
    // W_OK fails; a mode of 0 asks only whether the file exists.
    return (!(mode & R_OK) || (st.st_mode & S_IRUSR)) && (!(mode & W_OK) || (st.st_mode & S_IWUSR))
        && (!(mode & X_OK) || (st.st_mode & S_IXUSR));
}

// A path's permissions changed, given back when the change goes; seen as by the file's owner.
class ModeChanged : public PathChangeMade {
public:
    ModeChanged(const QString& path, mode_t mode) : path_(QFile::encodeName(path))
    {
        struct stat st {};
        // The order matters: stat must read the old mode before chmod replaces it. If either
        // fails, changed_ stays false and the destructor leaves the path alone.
        changed_ = ::stat(path_.constData(), &st) == 0 && ::chmod(path_.constData(), mode) == 0;
        // Keeps the permission, set-id and sticky bits and drops the file type, which chmod does
        // not take.
        mode_ = st.st_mode & 07777;
    }
    ~ModeChanged() override
    {
        if (changed_)
            ::chmod(path_.constData(), mode_);
    }
    bool Changed() const { return changed_; }

private:
    QByteArray path_;
    mode_t mode_ = 0;
    bool changed_ = false;
    // Lives exactly as long as the changed mode. As a member it is destroyed after the
    // destructor's body, so the old mode is back before the access check is reset.
    OwnerPermissions asOwner_;
};

// The bank's own bytes with its pages torn after the header.
QByteArray tornCopy()
{
    QByteArray bytes = BankFileBytes();
    // The first 100 bytes are SQLite's file header and stay whole, so the file still looks like a
    // database. From there bytes 100, 107, 114 and so on are overwritten.
    for (int i = 100; i < bytes.size(); i += 7)
        bytes[i] = char(0xA5);
    return bytes;
}

// A bank of the same shape whose rows read otherwise, built from a copy of this one.
QByteArray anotherBank()
{
    // The copy goes with this folder on return, so the bytes are handed back and not a path. Any
    // failed step gives an empty array, which the caller takes as failure.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("other.qbk"));
    if (!folder.isValid() || !QFile::copy(BankPath(), path))
        return {};
    sqlite3* db = nullptr;
    const QByteArray mark = kOtherBankMark.toUtf8();
    const QByteArray sql = "UPDATE Questions SET Question = '" + mark + "' || Question, Chapter = '" + mark
        + "' || Chapter; UPDATE Chapters SET Chapter = '" + mark + "' || Chapter, Line = '99'; UPDATE Terms SET terms = '"
        + mark + "' || terms, def = '" + mark + "' || def; UPDATE Recall SET Chapter = '" + mark
        + "' || Chapter; UPDATE Settings1 SET fontmain = '" + mark + "', fontbold = '99', fontItal = '99';";
    const bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed before the file is read, so that the connection is done with it. The call also
    // accepts the null handle that a failed open can leave.
    sqlite3_close_v2(db);
    QFile file(path);
    return ok && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Into the file that stands there, as cp and a shell's > write: truncated, then written.
bool overwrite(const QByteArray& bytes)
{
    // Truncating keeps the inode, so a program that has the bank open sees the new bytes through
    // its own handle, unlike after putInPlace.
    QFile file(BankPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

OwnerPermissions::OwnerPermissions()
{
    // For an ordinary user no check is installed.
    if (::geteuid() == 0)
        bankfile::SetAccessCheck(ownerModeBits);
}

OwnerPermissions::~OwnerPermissions()
{
    // Resets the check whatever was set before. Two of these must not overlap, or the first to go
    // ends the effect for both.
    bankfile::SetAccessCheck(nullptr);
}

std::unique_ptr<PathChangeMade> ChangeMode(const QString& path, unsigned mode, QString* whyNot)
{
    // The constructor makes the change; a failed one is dropped here with nothing to give back.
    auto changed = std::make_unique<ModeChanged>(path, mode);
    if (changed->Changed())
        return changed;
    *whyNot = QStringLiteral("cannot change the permissions of %1").arg(path);
    return nullptr;
}

const std::vector<PathChangeInfo>& EveryPathChange()
{
    static const std::vector<PathChangeInfo> changes = {
        {PathChange::Deleted, "deleted", "deleted or moved away"},
        {PathChange::Moved, "moved", "deleted or moved away"},
        {PathChange::ReadOnlyFile, "read_only_file", "made read-only"},
        {PathChange::ReadOnlyFolder, "read_only_folder", "made read-only"},
        {PathChange::ReadOnlyFileAndFolder, "read_only_file_and_folder", "made read-only"},
        {PathChange::EmptyFile, "empty_file", "replaced by an empty file"},
        {PathChange::TextFile, "text_file", "replaced by a file that is not a question bank"},
        {PathChange::DamagedCopy, "damaged_copy", "replaced by another database file"},
        {PathChange::Folder, "folder", "replaced by a folder"},
        {PathChange::AnotherSoundBank, "another_sound_bank", "replaced by another database file"},
        {PathChange::FolderShut, "folder_shut", "cannot be reached any more (the folder "},
    };
    return changes;
}

QString MovedBankPath()
{
    return QDir::home().filePath(QStringLiteral("Elsewhere/QRVL2D.qbk"));
}

std::unique_ptr<PathChangeMade> MakePathChange(PathChange change, QString* whyNot)
{
    const QString path = BankPath();
    const QString folder = QFileInfo(path).absolutePath();
    // For changes that leave no mount or permission behind. Success still needs an object, since
    // null means failure to the caller.
    auto done = [whyNot](bool ok, const char* what) -> std::unique_ptr<PathChangeMade> {
        if (ok)
            return std::make_unique<NothingToUndo>();
        *whyNot = QString::fromLatin1(what);
        return nullptr;
    };
    switch (change) {
    case PathChange::Deleted:
        return done(QFile::remove(path), "cannot delete the bank");
    case PathChange::Moved:
        return done(QDir::home().mkpath(QStringLiteral("Elsewhere")) && QFile::rename(path, MovedBankPath()),
                    "cannot move the bank");
    case PathChange::ReadOnlyFile:
        return makeReadOnly({path}, whyNot);
    case PathChange::ReadOnlyFolder:
        return makeReadOnly({folder}, whyNot);
    case PathChange::ReadOnlyFileAndFolder:
        // The folder comes first, so that the file's mount is made inside the folder's and is the
        // first to be taken off.
        return makeReadOnly({folder, path}, whyNot);
    case PathChange::EmptyFile:
        return done(putInPlace(QByteArray()), "cannot save an empty file over the bank");
    case PathChange::TextFile:
        return done(putInPlace("Chapters to read before Friday:\n1. Airway\n"), "cannot save a text over the bank");
    case PathChange::DamagedCopy: {
        // An empty result is refused, as saving it would only repeat the EmptyFile case.
        const QByteArray bytes = tornCopy();
        return done(!bytes.isEmpty() && putInPlace(bytes), "cannot save a damaged copy over the bank");
    }
    case PathChange::Folder:
        // The name has to be free before the folder can be made, so the file is removed first.
        return done(QFile::remove(path) && QDir().mkdir(path), "cannot put a folder in the bank's place");
    case PathChange::AnotherSoundBank:
        // The bytes are the bank's own, but they arrive as a new file with another inode: a sound
        // bank that is not the one held open.
        return done(putInPlace(BankFileBytes()), "cannot save a copy over the bank");
    case PathChange::FolderShut:
        // Mode 0 also takes away the right to search the folder, so the bank's path cannot be
        // followed by its owner.
        return ChangeMode(folder, 0, whyNot);
    }
    return nullptr;
}

const std::vector<InPlaceWriteInfo>& EveryInPlaceWrite()
{
    static const std::vector<InPlaceWriteInfo> writes = {
        {InPlaceWrite::AnotherBank, "another_bank", "written over by another program"},
        {InPlaceWrite::DamagedCopy, "damaged_copy", "written over by another program"},
        {InPlaceWrite::TextFile, "text", "written over by another program"},
        {InPlaceWrite::Emptied, "emptied", "emptied by another program"},
        {InPlaceWrite::PagesChanged, "pages_changed", "written over by another program"},
    };
    return writes;
}

bool WriteInPlace(InPlaceWrite write)
{
    switch (write) {
    case InPlaceWrite::AnotherBank: {
        // Built completely before the bank is touched, so a failure here leaves the bank as it
        // was.
        const QByteArray other = anotherBank();
        return !other.isEmpty() && overwrite(other);
    }
    case InPlaceWrite::DamagedCopy:
        return overwrite(tornCopy());
    case InPlaceWrite::TextFile:
        return overwrite("Chapters to read before Friday:\n1. Airway\n");
    case InPlaceWrite::Emptied:
        return overwrite(QByteArray());
    case InPlaceWrite::PagesChanged:
        // Only rows whose ID divides by three get the mark: 3, 6 and 9 change, 1 and 2 stay. The
        // bank thus holds changed and unchanged questions side by side.
        AnotherProgramRuns(QStringLiteral("UPDATE Questions SET Question = '%1' || Question WHERE ID % 3 = 0")
                               .arg(kOtherBankMark));
        return true;
    }
    return false;
}

QByteArray WhatStandsAtBankPath()
{
    const QFileInfo info(BankPath());
    // The prefix tells an empty folder from an empty file. Names are joined with commas, without
    // the "." and ".." entries.
    if (info.isDir())
        return "folder: " + QDir(BankPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u',').toUtf8();
    return BankFileBytes();
}

bool OwnMountNamespace(QString* whyNot)
{
    return ownMountNamespace(whyNot);
}
