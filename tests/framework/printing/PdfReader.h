#pragma once
// Reads a printed PDF back with poppler's command-line tools, as a reader of the paper would.

#include <QImage>
#include <QList>
#include <QString>
#include <QSizeF>
#include <QStringList>

struct PdfWord {
    int page = 0;      // from 1
    QString text;
    double xMin = 0;   // points from the paper's left edge
    double yMin = 0;   // points from the paper's top edge
    double xMax = 0;
    double yMax = 0;
};

struct PdfImage {
    int page = 0;
    int width = 0;     // pixels stored in the file
    int height = 0;
};

namespace pdf {

QString Text(const QString& path);              // pdftotext -layout
QList<PdfWord> Words(const QString& path);      // pdftotext -bbox
int PageCount(const QString& path);             // pdfinfo
QSizeF PageSize(const QString& path);           // of the first page, in points
QList<PdfImage> Images(const QString& path);    // pdfimages -list
// A page rendered at 72 dots to the inch, so one pixel is one point (pdftoppm).
QImage RenderPage(const QString& path, int page);

}  // namespace pdf
