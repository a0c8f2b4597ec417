#include "shell/BundlePictures.h"

#include <QCoreApplication>
#include <QDir>

namespace bundle {

PicturePtr LoadPicture(PicturePtr& slot, const char* fileName)
{
    if (slot)
        return slot;
    const QString folder = ResourcesFolder();
    if (folder.isEmpty())
        return nullptr;
    slot = Picture::Open(QDir(folder).filePath(QString::fromUtf8(fileName)));
    return slot;
}

QString ResourcesFolder()
{
    // Tests and the build point at a bundle explicitly; installed, the executable sits in bin/.
    QString root = qEnvironmentVariable("QV_BUNDLE_DIR");
    if (root.isEmpty()) {
        QDir dir(QCoreApplication::applicationDirPath());
        if (!dir.cdUp())
            return QString();
        root = dir.path();
    }
    const QDir resources(QDir(root).filePath(QStringLiteral("Resources")));
    return resources.exists() ? resources.path() : QString();
}

#define QV_DEFINE_PICTURE(name, file)       \
    PicturePtr _x_##name()                  \
    {                                       \
        static PicturePtr slot;             \
        return LoadPicture(slot, file);            \
    }
QV_BUNDLE_PICTURES(QV_DEFINE_PICTURE)
#undef QV_DEFINE_PICTURE

}  // namespace bundle
