/*
 * Builds the program's folder paths from the standard locations and the executable's place, and
 * finds or trashes items in them. The other paths are put together from the folder functions, so a
 * change to one of those moves what hangs below it.
 */
#include "framework/platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace Platform {
namespace {

QString clean(const QString& path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

}  // namespace

QString DocumentsFolder()
{
    return clean(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString PreferencesFolder()
{
    return clean(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString LibraryFolder()
{
    return clean(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString TrashFolder()
{
    return LibraryFolder() + QStringLiteral("/Trash/files");
}

QString ApplicationFolder()
{
    const QString override = qEnvironmentVariable("QV_BUNDLE_DIR");
    if (!override.isEmpty())
        return clean(override);
    // An installed bundle keeps the executable in bin/; the bundle is its parent.
    QDir folder(QCoreApplication::applicationDirPath());
    // An executable in /opt/app/bin gives /opt/app.
    if (folder.dirName() == QLatin1String("bin") && folder.cdUp())
        return clean(folder.path());
#ifdef QV_BUNDLE_DIR
    // The macro is a path fixed when the program is built; it counts only after the environment
    // and the bin/ test have given no answer.
    return clean(QStringLiteral(QV_BUNDLE_DIR));   // a program run from the build tree
#else
    folder.cdUp();
    return clean(folder.path());
#endif
}

QString ResourcesFolder()
{
    return ApplicationFolder() + QStringLiteral("/Resources");
}

QString BankPath()
{
    return DocumentsFolder() + QStringLiteral("/Covemark Data/QRVL2D.qbk");
}

QString Child(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    // An exact match wins, so "Pictures" and "pictures" stay distinct where both exist. The folder
    // is listed only when that fails.
    if (!name.isEmpty() && !dir.exists(name)) {
        const QStringList items = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& item : items) {
            if (item.compare(name, Qt::CaseInsensitive) == 0)
                return dir.filePath(item);
        }
    }
    // A name found in no spelling still gives a path, so the result does not prove that the item
    // exists.
    return dir.filePath(name);
}

bool MoveToTrash(const QString& path)
{
    return QFile::exists(path) && QFile::moveToTrash(path);
}

}  // namespace Platform
