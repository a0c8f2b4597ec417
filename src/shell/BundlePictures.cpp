/*
 * Expands the header's picture list into one accessor per entry, each with a static slot of its
 * own that LoadPicture fills on demand.
 */
#include "shell/BundlePictures.h"

#include "framework/platform/Platform.h"

#include <QDir>

namespace bundle {

PicturePtr LoadPicture(PicturePtr& slot, const char* fileName)
{
    if (slot)
        return slot;
    const QString folder = Platform::ResourcesFolder();
    // An empty folder must be skipped: QDir would take it as the working directory and look for
    // the file there.
    if (!folder.isEmpty())
        slot = Picture::Open(QDir(folder).filePath(QString::fromUtf8(fileName)));
    return slot;
}

#define QV_DEFINE_PICTURE(name, file)       \
    PicturePtr _x_##name()                  \
    {                                       \
        static PicturePtr slot;             \
        return LoadPicture(slot, file);     \
    }
QV_BUNDLE_PICTURES(QV_DEFINE_PICTURE)
#undef QV_DEFINE_PICTURE

}  // namespace bundle
