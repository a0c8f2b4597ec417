/*
 * Grabs what a list's viewport draws for one row and sorts the pixels into an inner area and a
 * ring just inside the border. The commonest colour of each group becomes the background and the
 * edge colour. The background has to be found first, because the text colour is the inner pixel
 * that contrasts most with it.
 */
#include "support/RowPixels.h"

#include "framework/ColourContrast.h"
#include "framework/Lists.h"

#include <QHash>
#include <QImage>
#include <QTreeWidget>

namespace {

// Equal counts keep the colour that got there first; an empty list gives black.
QColor commonest(const QList<QRgb>& pixels)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    for (const QRgb p : pixels) {
        if (++counts[p] > counts.value(best))
            best = p;
    }
    return QColor(best);
}

}  // namespace

RowLook LookOfRow(ListBox* list, int row)
{
    auto* tree = static_cast<QTreeWidget*>(list->widget());
    // A row partly scrolled out of view is measured only where it shows.
    const QRect box = tree->visualItemRect(tree->topLevelItem(row)).intersected(tree->viewport()->rect());
    const QImage image = tree->viewport()->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    QList<QRgb> inside;
    QList<QRgb> edge;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool onEdge = x == 1 || y == 1 || x == image.width() - 2 || y == image.height() - 2;
            // Pixels 0 and 2 from each border belong to neither group. In a 100 by 20 image the
            // inside is x 3 to 96 and y 3 to 16; below 7 pixels either way it is empty and the
            // text colour stays invalid.
            const bool within = x >= 3 && y >= 3 && x < image.width() - 3 && y < image.height() - 3;
            if (onEdge && x >= 1 && y >= 1 && x <= image.width() - 2 && y <= image.height() - 2)
                edge << image.pixel(x, y);
            else if (within)
                inside << image.pixel(x, y);
        }
    }
    RowLook look;
    look.back = commonest(inside);
    look.edge = commonest(edge);
    double most = 0;
    for (const QRgb p : inside) {
        const double ratio = colours::ContrastRatio(QColor(p), look.back);
        if (ratio > most) {
            most = ratio;
            look.text = QColor(p);
        }
    }
    return look;
}
