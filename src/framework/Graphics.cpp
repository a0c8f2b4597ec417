#include "framework/Graphics.h"

#include "data/Text.h"

#include <QGuiApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace {

constexpr int kPlatformTextSize = 12;

// The original's "System" typeface is whatever the platform uses for its interface.
QString resolveFamily(const QString& family)
{
    if (family.isEmpty() || text::SameText(family, QStringLiteral("System")))
        return QGuiApplication::font().family();
    return family;
}

}  // namespace

Graphics::Graphics(QPaintDevice* device)
    : painter_(new QPainter(device))
    , ownsPainter_(true)
    , width_(device->width())
    , height_(device->height())
{
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::TextAntialiasing);
}

Graphics::Graphics(QPainter* painter, int width, int height)
    : painter_(painter)
    , width_(width)
    , height_(height)
{
}

Graphics::~Graphics()
{
    if (ownsPainter_)
        delete painter_;
}

void Graphics::attachPainter(QPainter* painter, bool owned)
{
    if (ownsPainter_)
        delete painter_;
    painter_ = painter;
    ownsPainter_ = owned;
}

QFont Graphics::CurrentFont() const
{
    QFont font(resolveFamily(textFont_));
    // Sizes are in drawing units (points on paper, pixels on screen), as the designs give them.
    font.setPixelSize(textSize_ > 0 ? textSize_ : kPlatformTextSize);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    return font;
}

void Graphics::applyPen() const
{
    QPen pen(foreColor_);
    pen.setWidth(penWidth_);
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
}

QStringList Graphics::WrapLines(const QString& s, int wrapWidth) const
{
    const QFontMetricsF metrics(CurrentFont());
    QStringList lines;
    const QStringList paragraphs = text::ToDisplayLines(s).split(u'\n');
    for (const QString& paragraph : paragraphs) {
        if (wrapWidth <= 0 || metrics.horizontalAdvance(paragraph) <= wrapWidth) {
            lines << paragraph;
            continue;
        }
        QString line;
        const QStringList words = paragraph.split(u' ');
        for (const QString& word : words) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (metrics.horizontalAdvance(candidate) <= wrapWidth) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            // A word wider than the wrap width is broken where it no longer fits.
            line = word;
            while (metrics.horizontalAdvance(line) > wrapWidth && line.size() > 1) {
                int fit = 1;
                while (fit < line.size() && metrics.horizontalAdvance(line.left(fit + 1)) <= wrapWidth)
                    ++fit;
                lines << line.left(fit);
                line = line.mid(fit);
            }
        }
        lines << line;
    }
    return lines;
}

int Graphics::TextHeight() const
{
    return static_cast<int>(std::ceil(QFontMetricsF(CurrentFont()).height()));
}

int Graphics::TextAscent() const
{
    return static_cast<int>(std::ceil(QFontMetricsF(CurrentFont()).ascent()));
}

int Graphics::StringWidth(const QString& s) const
{
    return static_cast<int>(std::ceil(QFontMetricsF(CurrentFont()).horizontalAdvance(s)));
}

int Graphics::StringHeight(const QString& s, int wrapWidth) const
{
    return WrapLines(s, wrapWidth).size() * TextHeight();
}

void Graphics::DrawString(const QString& s, int x, int y, int wrapWidth)
{
    if (!painter_)
        return;
    applyPen();
    painter_->setFont(CurrentFont());
    const int lineHeight = TextHeight();
    int baseline = y;
    for (const QString& line : WrapLines(s, wrapWidth)) {
        painter_->drawText(QPointF(x, baseline), line);
        baseline += lineHeight;
    }
}

void Graphics::DrawPicture(const Picture& picture, int x, int y)
{
    if (painter_)
        painter_->drawImage(QPoint(x, y), picture.Image());
}

void Graphics::DrawPicture(const Picture& picture, int x, int y, int width, int height,
                           int sourceX, int sourceY, int sourceWidth, int sourceHeight)
{
    if (!painter_)
        return;
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    painter_->drawImage(QRect(x, y, width, height), picture.Image(),
                        QRect(sourceX, sourceY, sourceWidth, sourceHeight));
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    if (!painter_)
        return;
    applyPen();
    painter_->drawLine(x1, y1, x2, y2);
}

void Graphics::DrawRect(int x, int y, int width, int height)
{
    if (!painter_)
        return;
    applyPen();
    painter_->drawRect(x, y, width - 1, height - 1);
}

void Graphics::FillRect(int x, int y, int width, int height)
{
    if (painter_)
        painter_->fillRect(x, y, width, height, foreColor_);
}

void Graphics::DrawOval(int x, int y, int width, int height)
{
    if (!painter_)
        return;
    applyPen();
    painter_->drawEllipse(x, y, width - 1, height - 1);
}

void Graphics::FillOval(int x, int y, int width, int height)
{
    if (!painter_)
        return;
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(foreColor_);
    painter_->drawEllipse(x, y, width, height);
}
