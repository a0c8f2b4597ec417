#pragma once
// A picture read from a file (format recognised from its content) or made blank to draw into.

#include <QImage>
#include <QString>
#include <memory>

class Graphics;

class Picture {
public:
    explicit Picture(QImage image);
    Picture(int width, int height);  // blank, transparent

    // Reads a picture file; nothing when the file is missing or not a picture.
    static std::shared_ptr<Picture> Open(const QString& path);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage& Image() const { return image_; }

    // A drawing context on the picture; draw, then let it go before using the picture.
    std::unique_ptr<Graphics> NewGraphics();

private:
    QImage image_;
};

using PicturePtr = std::shared_ptr<Picture>;
