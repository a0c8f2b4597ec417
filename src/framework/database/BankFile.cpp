#include "framework/database/BankFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace bankfile {

namespace {

bool systemAccess(const QByteArray& path, int mode)
{
    return ::access(path.constData(), mode) == 0;
}

AccessCheck accessCheck = systemAccess;

bool allowed(const QString& path, int mode)
{
    return accessCheck(QFile::encodeName(path), mode);
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

Finding found(Kind kind, const QString& words)
{
    return {kind, words};
}

// The folders from the root down to `folder`; the first one that cannot be entered hides the rest.
Finding folderFault(const QString& folder)
{
    QStringList chain;
    for (QString f = QDir::cleanPath(folder);; f = QFileInfo(f).path()) {
        chain.prepend(f);
        if (QDir(f).isRoot() || f == QFileInfo(f).path())
            break;
    }
    for (const QString& f : chain) {
        struct stat st {};
        if (::stat(QFile::encodeName(f).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return found(Kind::Missing, QStringLiteral("The file does not exist."));
        if (!allowed(f, X_OK))
            return found(Kind::Shut, QStringLiteral("The folder %1 cannot be reached: this user may not open it.").arg(shown(f)));
    }
    return {};
}

QString kindFault(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("It is a folder, not a file.");
    if (S_ISFIFO(mode))
        return QStringLiteral("It is a named pipe, not a regular file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("It is a device, not a regular file.");
    if (!S_ISREG(mode))
        return QStringLiteral("It is not a regular file.");
    return QString();
}

}  // namespace

void SetAccessCheck(AccessCheck check)
{
    accessCheck = check ? check : systemAccess;
}

Finding Check(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const Finding onTheWay = folderFault(folder);
    if (onTheWay.kind != Kind::Sound)
        return onTheWay;
    struct stat st {};
    // stat, not lstat: a link is judged by what it leads to.
    if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &st) != 0)
        return found(Kind::Missing, QStringLiteral("The file does not exist."));
    const QString notAFile = kindFault(st.st_mode);
    if (!notAFile.isEmpty())
        return found(Kind::NotAFile, notAFile);
    if (!allowed(path, R_OK))
        return found(Kind::Shut, QStringLiteral("The file cannot be read."));
    if (st.st_size == 0)
        return found(Kind::Empty, QStringLiteral("The file is empty."));
    if (!allowed(path, W_OK))
        return found(Kind::ReadOnlyFile, QStringLiteral("The file can only be read."));
    // SQLite writes its journal beside the bank: without that, every change would fail. Through
    // a link that is beside the file the link leads to, which SQLite follows.
    const QString fileFolder = QFileInfo(info.canonicalFilePath()).absolutePath();
    if (!allowed(fileFolder, W_OK))
        return found(Kind::ReadOnlyFolder, QStringLiteral("Its folder %1 is read-only, so nothing could be stored in the bank.")
                                               .arg(shown(fileFolder)));
    return {};
}

QString Fault(const QString& path)
{
    return Check(path).words;
}

}  // namespace bankfile
