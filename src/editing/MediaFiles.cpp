/*
 * Joins a stored name to its kind's folder under the application folder, but only after the name
 * passes the bare-name test, so callers must expect an empty path.
 */
#include "editing/MediaFiles.h"

#include "framework/platform/Platform.h"

namespace editing {

QString MediaFolder(MediaKind kind)
{
    const QString name = kind == MediaKind::Picture ? QStringLiteral("Pictures") : QStringLiteral("Video");
    return Platform::Child(Platform::ApplicationFolder(), name);
}

bool IsBareFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Both slashes are refused on every platform, and so is an embedded null character.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString MediaFilePath(MediaKind kind, const QString& name)
{
    if (!IsBareFileName(name))
        return QString();
    return Platform::Child(MediaFolder(kind), name);
}

}  // namespace editing
