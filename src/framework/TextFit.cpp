#include "framework/TextFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRect>
#include <QStringList>

namespace textfit {

namespace {

constexpr int kUnbounded = 1 << 20;

QSize needed(const QFont& font, const QString& text, int width, Lines lines)
{
    const QFontMetrics metrics(font);
    if (lines == Lines::Wrapped)
        return metrics.boundingRect(QRect(0, 0, width, kUnbounded), Qt::TextWordWrap, text).size();
    return metrics.boundingRect(QRect(0, 0, kUnbounded, kUnbounded), 0, text).size();
}

bool fits(const QFont& font, const QString& text, const QSize& room, Lines lines)
{
    const QSize size = needed(font, text, room.width(), lines);
    // Kept lines pair with another label's lines: only the height decides their size, so both
    // labels of a pair keep one size; a long line is cut instead.
    return (lines == Lines::Kept || size.width() <= room.width()) && size.height() <= room.height();
}

QString elided(const QFont& font, const QString& text, int width)
{
    QStringList shown = text.split(QLatin1Char('\n'));
    for (QString& line : shown)
        line = Cut(font, line, width);
    return shown.join(QLatin1Char('\n'));
}

}  // namespace

QString Cut(const QFont& font, const QString& line, int width)
{
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(line) > width ? metrics.elidedText(line, Qt::ElideRight, width) : line;
}

int PixelSize(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

int Floor(int pixelSize)
{
    return qMax(5, pixelSize * 2 / 5);
}

Fitted Fit(const QFont& font, const QString& text, const QSize& room, Lines lines)
{
    if (text.isEmpty() || room.width() <= 0 || room.height() <= 0)
        return {font, text};
    if (fits(font, text, room, lines))
        return {font, lines == Lines::Kept ? elided(font, text, room.width()) : text};
    const int size = PixelSize(font);
    QFont smaller = font;
    // The largest size that fits, by halving the range between the floor and the size.
    int low = Floor(size);
    int high = size - 1;
    int best = low;
    while (low <= high) {
        const int middle = (low + high) / 2;
        smaller.setPixelSize(middle);
        if (fits(smaller, text, room, lines)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    smaller.setPixelSize(qMin(best, size));
    if (lines == Lines::Wrapped)
        return {smaller, text};
    return {smaller, elided(smaller, text, room.width())};
}

}  // namespace textfit
