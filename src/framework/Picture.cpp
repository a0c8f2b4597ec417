#include "framework/Picture.h"

#include "framework/Graphics.h"

#include <QFile>
#include <QImageReader>

Picture::Picture(QImage image)
    : image_(std::move(image))
{
}

Picture::Picture(int width, int height)
    : image_(qMax(1, width), qMax(1, height), QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(Qt::transparent);
}

std::shared_ptr<Picture> Picture::Open(const QString& path)
{
    if (path.isEmpty())
        return nullptr;   // no name: nothing to look for
    // Opened by exact name: a reader given a path would also try the name with extensions added.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return std::make_shared<Picture>(std::move(image));
}

std::unique_ptr<Graphics> Picture::NewGraphics()
{
    return std::make_unique<Graphics>(&image_);
}
