/*
 * Supplies the colour, font, gradient and text helpers that painters combine, and draws a whole
 * lighthouse from proportions of its box. A picture starts as a canvasImage with a QPainter opened
 * on it; the calls that follow paint over what is already there, so they go from back to front.
 * shadowedText leaves its own pen set on the caller's painter, while drawLighthouse saves and
 * restores the painter's state around its changes.
 */
#include "art_common.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {

// Interpolates each channel, alpha included: 100 and 200 at t = 0.25 give 125. Keep t within 0 to
// 1, since a channel outside 0 to 255 makes an invalid QColor.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    auto channel = [t](int x, int y) { return qRound(x + (y - x) * t); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QImage canvasImage(QSize size, const QColor& fill)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

QFont pixelFont(const QString& family, int pixelSize, int weight, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    // The hint steers font matching when the family is not installed, so that a serif face is
    // replaced by another serif.
    font.setStyleHint(family.contains(QLatin1String("Serif")) ? QFont::Serif : QFont::SansSerif);
    return font;
}

void fillVertical(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(rect, gradient);
}

void shadowedText(QPainter& p, const QRectF& rect, int flags, const QString& text, const QColor& colour,
                  const QColor& shadow, qreal offset)
{
    // The shadow goes first so that the real text covers it where the two overlap.
    p.setPen(shadow);
    p.drawText(rect.translated(offset, offset), flags, text);
    p.setPen(colour);
    p.drawText(rect, flags, text);
}

void drawLighthouse(QPainter& p, const QRectF& box, const LighthouseColours& colours, bool lit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    const qreal w = box.width();
    const qreal h = box.height();
    const qreal cx = box.center().x();
    const qreal base = box.bottom();
    // The tower starts 26% of the way down. The gallery, lantern and dome stack upwards from
    // there, and the tip of the spike ends at 0.055 h, still inside the box.
    const qreal towerTop = box.top() + h * 0.26;
    const qreal bottomHalf = w * 0.30;
    const qreal topHalf = w * 0.18;

    // Tower: a tapered body with alternate bands.
    QPainterPath tower;
    tower.moveTo(cx - bottomHalf, base);
    tower.lineTo(cx - topHalf, towerTop);
    tower.lineTo(cx + topHalf, towerTop);
    tower.lineTo(cx + bottomHalf, base);
    tower.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colours.body);
    p.drawPath(tower);
    p.save();
    // Clipping to the tower lets the bands and shading be plain rectangles. The inner restore
    // lifts the clip before the outline is stroked, or the outer half of that line would be cut
    // away.
    p.setClipPath(tower);
    const int bands = 4;
    // The tower is cut into 8 equal slices and slices 1, 3, 5 and 7 are painted, so it starts with
    // the body colour at the top and ends with a band at the base.
    const qreal bandHeight = (base - towerTop) / (bands * 2);
    for (int i = 0; i < bands; ++i)
        p.fillRect(QRectF(box.left(), towerTop + bandHeight * (2 * i + 1), w, bandHeight), colours.band);
    // Shade the right side so the tower reads as round.
    QLinearGradient shade(QPointF(cx - bottomHalf, 0), QPointF(cx + bottomHalf, 0));
    shade.setColorAt(0, QColor(255, 255, 255, 50));
    shade.setColorAt(0.45, QColor(255, 255, 255, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(box, shade);
    p.restore();
    p.setPen(QPen(colours.outline, qMax<qreal>(1, w * 0.015)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tower);

    // Gallery, lantern room and dome.
    const QRectF gallery(cx - topHalf * 1.45, towerTop - h * 0.025, topHalf * 2.9, h * 0.025);
    p.setBrush(colours.outline);
    p.drawRect(gallery);
    const QRectF lantern(cx - topHalf * 0.85, gallery.top() - h * 0.09, topHalf * 1.7, h * 0.09);
    p.setBrush(colours.lantern);
    p.drawRect(lantern);
    p.drawLine(QPointF(cx, lantern.top()), QPointF(cx, lantern.bottom()));
    QPainterPath dome;
    dome.moveTo(lantern.left() - topHalf * 0.15, lantern.top());
    dome.quadTo(cx, lantern.top() - h * 0.09, lantern.right() + topHalf * 0.15, lantern.top());
    dome.closeSubpath();
    p.setBrush(colours.band);
    p.drawPath(dome);
    p.drawLine(QPointF(cx, lantern.top() - h * 0.065), QPointF(cx, lantern.top() - h * 0.09));

    if (lit) {
        const QPointF lamp = lantern.center();
        QRadialGradient halo(lamp, w * 0.9);
        halo.setColorAt(0, withAlpha(colours.lantern, 200));
        halo.setColorAt(1, withAlpha(colours.lantern, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(lamp, w * 0.9, w * 0.9);
        // Beam sweeping to the left.
        QPainterPath beam;
        beam.moveTo(lamp);
        // The beam reaches seven box widths to the left, far outside the box, and fades to nothing
        // there.
        beam.lineTo(lamp.x() - w * 7, lamp.y() - h * 0.16);
        beam.lineTo(lamp.x() - w * 7, lamp.y() + h * 0.10);
        beam.closeSubpath();
        QLinearGradient fade(lamp, QPointF(lamp.x() - w * 7, lamp.y()));
        fade.setColorAt(0, withAlpha(colours.lantern, 110));
        fade.setColorAt(1, withAlpha(colours.lantern, 0));
        p.setBrush(fade);
        p.drawPath(beam);
    }
    p.restore();
}

}  // namespace art
