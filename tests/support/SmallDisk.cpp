/*
 * Provides a temporary folder whose space runs out on demand, in one of two ways. Make() prefers a
 * mounted tmpfs, which needs root and a mount namespace, and otherwise falls back to process
 * limits and folder permissions. The caller puts its first files into Folder(), then calls
 * Shrink(), which applies the requested kind and can still fail with a reason. Destroying the
 * object undoes the mount, limit or permissions before the temporary folder is removed.
 */
#include "support/SmallDisk.h"

#include "support/PathChanges.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

constexpr qint64 kPage = 4096;

QString errorText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Fills the disk of `folder` until it takes no more.
void fill(const QString& folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    // Unbuffered, so each write meets the disk at once and its result shows whether the bytes
    // fitted.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(int(kPage), 'f');
    while (filler.write(block) == block.size()) {
    }
    // A whole block may fail while a few bytes are still free; single bytes use those up.
    const QByteArray byte(1, 'f');
    while (filler.write(byte) == 1) {
    }
}

class Tmpfs : public SmallDisk {
public:
    Tmpfs(Kind kind, qint64 room) : kind_(kind), room_(room) {}
    ~Tmpfs() override
    {
        // A lazy unmount succeeds even while a file on the disk is still open. It runs before
        // `dir_` is destroyed, so the folder is no longer a mount point when it is removed.
        if (mounted_)
            ::umount2(QFile::encodeName(Folder()).constData(), MNT_DETACH);
    }

    bool Mount(QString* whyNot)
    {
        // Rounded up to whole pages: a room of 5000 gives 8192. At least one page is needed
        // because tmpfs takes a size of 0 as no limit.
        const qint64 size = std::max(kPage, (room_ + kPage - 1) / kPage * kPage);
        const QByteArray options = QByteArrayLiteral("size=") + QByteArray::number(size);
        if (::mount("tmpfs", QFile::encodeName(Folder()).constData(), "tmpfs", 0, options.constData()) != 0) {
            *whyNot = QStringLiteral("cannot mount a tmpfs: %1").arg(errorText());
            return false;
        }
        mounted_ = true;
        return true;
    }

    QString Folder() const override { return dir_.path(); }

    bool Shrink(QString* whyNot) override
    {
        switch (kind_) {
        case Kind::Full:
            fill(Folder());
            return true;
        case Kind::RoomForAPart:
            return leaveRoom(whyNot);
        case Kind::ReadOnly:
            // Remounting keeps the files already there; only further writing is refused.
            if (::mount(nullptr, QFile::encodeName(Folder()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr)
                != 0) {
                *whyNot = QStringLiteral("cannot make the tmpfs read-only: %1").arg(errorText());
                return false;
            }
            return true;
        }
        return false;
    }

private:
    // The disk made the size of what stands on it and the room, in whole pages never more than
    // the room: a file put there first takes nothing of it.
    bool leaveRoom(QString* whyNot)
    {
        struct statvfs disk {};
        if (::statvfs(QFile::encodeName(Folder()).constData(), &disk) != 0) {
            *whyNot = QStringLiteral("cannot read the tmpfs's size: %1").arg(errorText());
            return false;
        }
        // Counts the blocks in use, so files put there before Shrink() are not charged to the
        // room.
        const qint64 used = qint64(disk.f_blocks - disk.f_bfree) * qint64(disk.f_frsize);
        // The room is rounded down here, unlike in Mount(): with 8192 bytes used and a room of
        // 10000 the size becomes 8192 + 2 * 4096 = 16384.
        const qint64 size = std::max(kPage, used + room_ / kPage * kPage);
        const QByteArray options = QByteArrayLiteral("size=") + QByteArray::number(size);
        if (::mount(nullptr, QFile::encodeName(Folder()).constData(), nullptr, MS_REMOUNT, options.constData())
            != 0) {
            *whyNot = QStringLiteral("cannot resize the tmpfs: %1").arg(errorText());
            return false;
        }
        return true;
    }

    QTemporaryDir dir_;
    Kind kind_;
    qint64 room_;
    bool mounted_ = false;
};

// Every file of the process limited to what stands in it plus the room (none for Full); a
// read-only folder by its permissions.
class Limited : public SmallDisk {
public:
    explicit Limited(Kind kind, qint64 room) : kind_(kind), room_(room) {}
    ~Limited() override
    {
        // Set only after the limit was applied, so a failed or uncalled Shrink() leaves nothing to
        // restore.
        if (limited_) {
            ::setrlimit(RLIMIT_FSIZE, &before_);
            std::signal(SIGXFSZ, handler_);
        }
        // The owner needs write permission again for `dir_` to delete what is inside it.
        if (kind_ == Kind::ReadOnly)
            QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString Folder() const override { return dir_.path(); }

    bool Shrink(QString* whyNot) override
    {
        if (kind_ == Kind::ReadOnly) {
            // Permission bits do not stop root, so the folder would still accept files.
            if (::geteuid() == 0) {
                *whyNot = QStringLiteral("root writes into a read-only folder");
                return false;
            }
            return QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::ExeOwner);
        }
        if (::getrlimit(RLIMIT_FSIZE, &before_) != 0) {
            *whyNot = QStringLiteral("cannot read the file size limit: %1").arg(errorText());
            return false;
        }
        // By default this signal ends the process. Ignored, it lets an oversized write fail with
        // an error the program can handle.
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Copying the old limits keeps the hard limit as it was; only the soft one is lowered, so
        // an unprivileged process can raise it back.
        rlimit limit = before_;
        limit.rlim_cur = rlim_t(kind_ == Kind::Full ? 0 : room_);
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            // The destructor skips its restoring while `limited_` is false, so the handler is put
            // back here.
            std::signal(SIGXFSZ, handler_);
            *whyNot = QStringLiteral("cannot limit the size of files: %1").arg(errorText());
            return false;
        }
        limited_ = true;
        return true;
    }

private:
    QTemporaryDir dir_;
    Kind kind_;
    qint64 room_;
    rlimit before_{};
    void (*handler_)(int) = SIG_DFL;
    bool limited_ = false;
};

}  // namespace

std::unique_ptr<SmallDisk> SmallDisk::Make(Kind kind, QString* whyNot, qint64 room)
{
    if (::geteuid() == 0 && OwnMountNamespace(whyNot)) {
        // If mounting fails, this object is destroyed with `mounted_` false and unmounts nothing.
        auto disk = std::make_unique<Tmpfs>(kind, room);
        if (disk->Mount(whyNot))
            return disk;
    }
    // A reason left by the tmpfs attempt no longer matters once the fallback is used.
    whyNot->clear();
    return std::make_unique<Limited>(kind, room);
}
