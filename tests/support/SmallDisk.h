#pragma once
// A folder on a disk that takes only so many bytes more, made for real: as root a small tmpfs of
// the test's own (in the thread's own mount namespace), else a limit on the size of any file
// the process writes (RLIMIT_FSIZE, with SIGXFSZ ignored so that a write past it fails instead of
// ending the test). Where neither can be had, Make() says why and the test skips.

#include <QString>

#include <memory>

class SmallDisk {
public:
    enum class Kind { Full, RoomForAPart, ReadOnly };

    // `room` is what a file may still take for RoomForAPart once Shrink() made the disk small,
    // beside the files put there before (on a tmpfs in whole pages, never more than `room`).
    static std::unique_ptr<SmallDisk> Make(Kind kind, QString* whyNot, qint64 room = 16 * 1024);
    virtual ~SmallDisk() = default;

    // The folder to write into; files may be put there before the disk is made small with
    // Shrink(), which makes it what Make() was asked for.
    virtual QString Folder() const = 0;
    virtual bool Shrink(QString* whyNot) = 0;
};
