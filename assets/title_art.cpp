// The program's own pictures outside the skins: splash, about box, title art, the glossary's
// lighthouse panel, the skill-sheet window's video cover and the answer-picture states.

#include "art.h"
#include "art_common.h"

#include <QConicalGradient>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace art {
namespace {

// Paints each picture in code on a canvas of the requested size and hands it back as an RGB32
// image. Two of the pictures begin with coastScene, which covers the whole area, so gulls and
// lettering have to come after it. The order of drawing is the layering everywhere: background,
// clipped decoration, outline, then text. Positions mix fractions of the size with fixed pixels,
// so a new size moves some parts and leaves others where they were. Calls share nothing but the
// constant strings below, as each has its own image and painter.
const QString serif = QStringLiteral("DejaVu Serif");
const QString sans = QStringLiteral("DejaVu Sans");
const QString productName = QStringLiteral("Quorvel Tamsique");
const QString makerName = QStringLiteral("Covemark Software");

// The point is where the two wings meet, and span is the reach of one wing, so the bird is twice
// as wide: a span of 13 covers 26 pixels. The tips lie 0.15 of the span above that point and the
// curves are pulled up to 0.55.
void gull(QPainter& p, QPointF at, qreal span)
{
    QPainterPath wings(at + QPointF(-span, -span * 0.15));
    wings.quadTo(at + QPointF(-span * 0.5, -span * 0.55), at);
    wings.quadTo(at + QPointF(span * 0.5, -span * 0.55), at + QPointF(span, -span * 0.15));
    // The stroke grows with the bird but stops thinning below a span of 10: 13 gives 1.56 pixels,
    // while 9 and 7 both get 1.2.
    p.setPen(QPen(QColor(60, 70, 86), qMax<qreal>(1.2, span * 0.12), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wings);
}

// Sky, sea and a rocky point under a lighthouse: the maker's coast, used by several pictures.
void coastScene(QPainter& p, const QRectF& r, qreal seaLevel, const QRectF& lighthouse, bool lit)
{
    // The hint stays set on the caller's painter, and the gulls and titles drawn later depend on
    // it. The painter should arrive with its default empty brush, because the open wave paths
    // below are drawn with drawPath, which would fill them with any brush that is set.
    p.setRenderHint(QPainter::Antialiasing);
    // The sea level is a y coordinate inside the rectangle, not a share of its height. Sky and sea
    // meet exactly there, so together they leave no strip of the canvas uncovered.
    QLinearGradient sky(r.topLeft(), QPointF(r.left(), seaLevel));
    sky.setColorAt(0, QColor(172, 208, 238));
    sky.setColorAt(0.7, QColor(226, 238, 248));
    sky.setColorAt(1, QColor(252, 246, 232));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), seaLevel - r.top()), sky);

    QLinearGradient sea(QPointF(0, seaLevel), r.bottomLeft());
    sea.setColorAt(0, QColor(86, 148, 186));
    sea.setColorAt(1, QColor(30, 84, 124));
    p.fillRect(QRectF(r.left(), seaLevel, r.width(), r.bottom() - seaLevel), sea);
    for (int i = 1; i <= 10; ++i) {
        const qreal f = i / 10.0;
        const qreal y = seaLevel + (r.bottom() - seaLevel) * f * f;
        QPainterPath line(QPointF(r.left(), y));
        // Running one step past the right edge makes the line reach it even when the width is not
        // a multiple of 6.
        for (qreal x = r.left(); x <= r.right() + 6; x += 6)
            line.lineTo(x, y + (1 + 2 * f) * std::sin(x / (30 + 40 * f) + i));
        p.setPen(QPen(QColor(255, 255, 255, int(40 + 70 * f)), 1 + f));
        p.drawPath(line);
    }

    // The point the lighthouse stands on.
    const qreal foot = lighthouse.bottom();
    // The rock rises from the bottom edge to just above the middle of the tower's foot and falls
    // again on the right. It is measured in tower widths, 1.6 out to the left and 1.9 to the
    // right, so a wider tower brings a wider rock with it.
    QPainterPath rock(QPointF(lighthouse.left() - lighthouse.width() * 1.6, r.bottom()));
    rock.cubicTo(lighthouse.left() - lighthouse.width() * 1.2, foot - lighthouse.height() * 0.02,
                 lighthouse.left() - lighthouse.width() * 0.3, foot - lighthouse.height() * 0.03,
                 lighthouse.center().x(), foot - lighthouse.height() * 0.01);
    rock.cubicTo(lighthouse.right() + lighthouse.width() * 0.4, foot, lighthouse.right() + lighthouse.width() * 1.2,
                 foot + lighthouse.height() * 0.05, lighthouse.right() + lighthouse.width() * 1.9, r.bottom());
    rock.closeSubpath();
    QLinearGradient stone(QPointF(0, foot), QPointF(0, r.bottom()));
    stone.setColorAt(0, QColor(104, 112, 100));
    stone.setColorAt(1, QColor(58, 62, 58));
    p.setPen(Qt::NoPen);
    p.fillPath(rock, stone);
    p.setPen(QPen(QColor(116, 150, 88), 3));
    p.drawPath(rock);

    // The tower comes after the rock, so its base covers the crest where the two curves join.
    drawLighthouse(p, lighthouse,
                   {QColor(248, 248, 244), QColor(196, 48, 44), QColor(255, 236, 160), QColor(52, 56, 64)}, lit);
}

// Shrinks the font one pixel at a time until the text fits the width, measuring with the same
// family, weight and slant that will be drawn. It stops at 6 pixels, so a very long text can still
// come out wider than asked. A start size of 6 or less is returned unmeasured, and an empty text
// keeps the start size.
QFont fittedFont(const QString& family, const QString& text, qreal width, int startSize, int weight, bool italic)
{
    int size = startSize;
    QFont font = pixelFont(family, size, weight, italic);
    while (size > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font = pixelFont(family, --size, weight, italic);
    return font;
}

// RGB32 carries no alpha, so whatever shows the picture has nothing to blend.
QImage opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

QImage splash(QSize size)
{
    QImage image = canvasImage(size, Qt::white);
    QPainter p(&image);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    const qreal seaLevel = r.height() * 0.70;
    // The lighthouse stands at the left, so the build labels at the top right and the
    // sound player on the water keep a quiet background.
    coastScene(p, r, seaLevel, QRectF(54, r.height() * 0.20, 84, seaLevel - r.height() * 0.20 + 6), true);
    gull(p, QPointF(r.width() * 0.30, r.height() * 0.12), 13);
    gull(p, QPointF(r.width() * 0.36, r.height() * 0.17), 9);
    gull(p, QPointF(r.width() * 0.52, r.height() * 0.09), 7);

    // The fixed left edge of 170 clears the tower, which spans 54 to 138. At a width of 850 the
    // box is 660 wide and ends at 830, 20 pixels from the edge. The rule and the subtitle below
    // hang from this box and move with it.
    const QRectF titleBox(170, r.height() * 0.28, r.width() - 190, 96);
    p.setFont(fittedFont(serif, productName, titleBox.width(), 76, QFont::Bold, false));
    shadowedText(p, titleBox, Qt::AlignCenter, productName, QColor(22, 52, 96), QColor(255, 255, 255, 200), 3);
    p.setPen(QPen(QColor(22, 52, 96, 140), 2));
    p.drawLine(QPointF(titleBox.left() + 90, titleBox.bottom() + 6), QPointF(titleBox.right() - 90, titleBox.bottom() + 6));
    p.setFont(pixelFont(serif, 26, QFont::Normal, true));
    shadowedText(p, QRectF(titleBox.left(), titleBox.bottom() + 14, titleBox.width(), 40), Qt::AlignCenter,
                 QStringLiteral("Exam Preparation  \u00b7  Version 2.0"), QColor(36, 64, 104),
                 QColor(255, 255, 255, 170), 2);

    p.setFont(pixelFont(sans, 26, QFont::Bold));
    // The box ends at 97% of the width and starts at 40%. At 850 pixels that is 340, to the right
    // of the rock, whose foot ends near 298, so the white letters stand on water.
    shadowedText(p, QRectF(r.width() * 0.40, r.height() - 70, r.width() * 0.57, 40), Qt::AlignRight | Qt::AlignVCenter,
                 makerName, QColor(255, 255, 255), QColor(10, 30, 50, 180), 2);
    return opaque(image);
}

QImage about(QSize size)
{
    QImage image = canvasImage(size, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    // The inset leaves room for the 2 pixel outline, half of which falls outside the card's edge.
    const QRectF card = r.adjusted(3, 3, -3, -3);
    QLinearGradient night(card.topLeft(), card.bottomRight());
    night.setColorAt(0, QColor(16, 36, 74));
    night.setColorAt(1, QColor(24, 104, 126));
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, 18, 18);
    p.fillPath(cardPath, night);
    // Stars, water and tower are clipped to the card, which keeps the square strip of water inside
    // the rounded corners. The clip has to be lifted again before the outline is drawn, or its
    // outer half would be cut away.
    p.save();
    p.setClipPath(cardPath);
    Dice dice(42);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        p.setBrush(QColor(255, 255, 255, dice.integer(60, 200)));
        const qreal s = dice.real(0.4, 1.3);
        p.drawEllipse(QPointF(dice.real(card.left(), card.right()), dice.real(card.top(), card.height() * 0.6)), s, s);
    }
    fillVertical(p, QRectF(card.left(), card.bottom() - 46, card.width(), 46), QColor(20, 70, 100), QColor(10, 40, 64));
    // The tower's foot is 40 pixels above the card's lower edge and the water begins at 46, so it
    // stands 6 pixels deep in the strip and shows no gap.
    drawLighthouse(p, QRectF(30, 46, 52, card.bottom() - 40 - 46),
                   {QColor(236, 238, 240), QColor(190, 50, 46), QColor(255, 232, 150), QColor(20, 26, 36)}, true);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cardPath);

    // The column begins right of the tower, which ends at 82, and stops 14 pixels short of the
    // card's right edge. The lines below are placed by fixed offsets from its top, so a taller
    // title would need all of them moved.
    const QRectF text(110, 44, card.right() - 124, 150);
    p.setFont(fittedFont(serif, productName, text.width(), 34, QFont::Bold, false));
    shadowedText(p, QRectF(text.left(), text.top(), text.width(), 48), Qt::AlignLeft | Qt::AlignVCenter, productName,
                 Qt::white, QColor(0, 0, 0, 120), 2);
    p.setFont(pixelFont(serif, 20, QFont::Normal, true));
    p.setPen(QColor(214, 232, 246));
    p.drawText(QRectF(text.left(), text.top() + 52, text.width(), 28), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Version 2.0"));
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.5));
    p.drawLine(QPointF(text.left(), text.top() + 90), QPointF(text.right(), text.top() + 90));
    p.setFont(pixelFont(sans, 15, QFont::Bold));
    p.setPen(QColor(236, 244, 250));
    p.drawText(QRectF(text.left(), text.top() + 100, text.width(), 24), Qt::AlignLeft | Qt::AlignVCenter, makerName);
    return opaque(image);
}

QImage radio(QSize size, bool on)
{
    QImage image = canvasImage(size, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    // Taking 2 pixels off keeps the outline and its soft edge inside the image. A 16 by 16 picture
    // gets a radius of 6 and, when on, a white dot of about 2.3; the shorter side must exceed 4
    // for a circle to remain.
    const qreal radius = qMin(r.width(), r.height()) / 2 - 2;
    // The light sits up and to the left. The far rim is about 1.42 radii from that point, within
    // the gradient's 1.6, so the shading never runs out into a flat band.
    QRadialGradient face(r.center() - QPointF(radius * 0.3, radius * 0.3), radius * 1.6);
    face.setColorAt(0, on ? QColor(120, 180, 250) : QColor(255, 255, 255));
    face.setColorAt(1, on ? QColor(24, 96, 200) : QColor(214, 218, 224));
    p.setPen(QPen(on ? QColor(20, 70, 150) : QColor(128, 134, 142), 1.2));
    p.setBrush(face);
    p.drawEllipse(r.center(), radius, radius);
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(r.center(), radius * 0.38, radius * 0.38);
    }
    return opaque(image);
}

QImage lighthousePanel(QSize size)
{
    QImage image = canvasImage(size, Qt::white);
    QPainter p(&image);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    const qreal seaLevel = r.height() * 0.72;
    // The tower ends 4 pixels below the horizon, so its foot overlaps the water line instead of
    // resting on it.
    const QRectF tower(r.width() * 0.34, r.height() * 0.10, r.width() * 0.30, seaLevel - r.height() * 0.10 + 4);
    coastScene(p, r, seaLevel, tower, false);
    gull(p, QPointF(r.width() * 0.18, r.height() * 0.10), 9);
    gull(p, QPointF(r.width() * 0.80, r.height() * 0.18), 7);
    return opaque(image);
}

QImage banner(QSize size, const QString& words)
{
    QImage image = canvasImage(size, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    const QRectF plate = r.adjusted(2, 2, -2, -2);
    QLinearGradient sea(plate.topLeft(), plate.bottomLeft());
    sea.setColorAt(0, QColor(30, 104, 146));
    sea.setColorAt(1, QColor(14, 48, 88));
    QPainterPath shape;
    shape.addRoundedRect(plate, plate.height() * 0.22, plate.height() * 0.22);
    p.fillPath(shape, sea);
    p.save();
    p.setClipPath(shape);
    for (int i = 0; i < 3; ++i) {  // waves along the foot of the plate
        // Each wave lies higher and fainter than the one before: 10%, 19% and 28% of the plate's
        // height above its foot, with opacity 60, 45 and 30.
        const qreal y = plate.bottom() - plate.height() * (0.10 + 0.09 * i);
        QPainterPath wave(QPointF(plate.left(), y));
        for (qreal x = plate.left(); x <= plate.right() + 4; x += 4)
            wave.lineTo(x, y + plate.height() * 0.03 * std::sin(x / (plate.height() * 0.25) + i * 1.3));
        p.setPen(QPen(QColor(255, 255, 255, 60 - 15 * i), 1.5));
        p.drawPath(wave);
    }
    // The gloss fades out at half height. Below that the gradient goes on with its last, fully
    // transparent colour, so filling the whole plate leaves the lower half unchanged.
    QLinearGradient gloss(plate.topLeft(), QPointF(plate.left(), plate.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 80));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(plate, gloss);
    p.restore();
    p.setPen(QPen(QColor(196, 164, 92), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);

    // Height sets the starting size and width can only reduce it. A 300 by 60 banner has a plate
    // of 296 by 56, so the words start at 30 pixels and shrink until they fit in about 254.
    p.setFont(fittedFont(serif, words, plate.width() * 0.86, int(plate.height() * 0.55), QFont::Bold, true));
    // Raising only the top edge moves the centre up by half of that, 3% of the plate's height,
    // which lifts the words away from the waves.
    shadowedText(p, plate.adjusted(0, -plate.height() * 0.06, 0, 0), Qt::AlignCenter, words, QColor(255, 246, 222),
                 QColor(0, 0, 0, 140), qMax<qreal>(1, plate.height() * 0.03));
    return opaque(image);
}

QImage videoCover(QSize size)
{
    QImage image = canvasImage(size, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    fillVertical(p, r, QColor(20, 34, 64), QColor(8, 14, 28));

    // A disc, half out of its sleeve.
    const QPointF centre(r.center().x(), r.height() * 0.34);
    const qreal radius = r.width() * 0.36;
    // The first and last of the six colours are the same, so no seam shows where the sweep closes
    // at 30 degrees. A changed end colour must be changed at both ends.
    QConicalGradient sheen(centre, 30);
    const QColor rainbow[] = {QColor(220, 224, 232), QColor(190, 220, 250), QColor(236, 210, 250), QColor(250, 240, 200),
                              QColor(200, 246, 226), QColor(220, 224, 232)};
    for (int i = 0; i < 6; ++i)
        sheen.setColorAt(i / 5.0, rainbow[i]);
    p.setPen(QPen(QColor(140, 150, 170), 1));
    p.setBrush(sheen);
    p.drawEllipse(centre, radius, radius);
    // The hole is painted, not cut: it repeats the top colour of the background, so the two need
    // to be changed together.
    p.setBrush(QColor(20, 34, 64));
    p.drawEllipse(centre, radius * 0.16, radius * 0.16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawEllipse(centre, radius * 0.34, radius * 0.34);

    // A red cross on the disc's label: the series is about emergency care.
    const qreal arm = radius * 0.09;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    // Both bars are centred 0.55 of the radius above the disc's middle. The upright one runs from
    // 0.72 to 0.38, which keeps the cross just clear of the ring at 0.34.
    p.drawRect(QRectF(centre.x() - arm, centre.y() - radius * 0.72, arm * 2, radius * 0.34));
    p.drawRect(QRectF(centre.x() - radius * 0.17, centre.y() - radius * 0.55 - arm, radius * 0.34, arm * 2));

    // The two lines of text take 64 pixels from 62% of the height, and the red rule lies at 86%,
    // so they stay above it from a height of about 267 pixels.
    const QRectF words(12, r.height() * 0.62, r.width() - 24, r.height() * 0.3);
    p.setFont(fittedFont(serif, QStringLiteral("Skill Sheet"), words.width(), 30, QFont::Bold, false));
    p.setPen(Qt::white);
    p.drawText(QRectF(words.left(), words.top(), words.width(), 36), Qt::AlignCenter, QStringLiteral("Skill Sheet"));
    p.setFont(pixelFont(serif, 20, QFont::Normal, true));
    p.setPen(QColor(196, 214, 240));
    p.drawText(QRectF(words.left(), words.top() + 36, words.width(), 28), Qt::AlignCenter, QStringLiteral("Video Series"));
    p.fillRect(QRectF(0, r.height() * 0.86, r.width(), 2), QColor(200, 40, 40));
    p.setFont(pixelFont(sans, 13, QFont::Bold));
    p.setPen(QColor(230, 236, 246));
    p.drawText(QRectF(0, r.height() * 0.87, r.width(), r.height() * 0.13), Qt::AlignCenter, makerName);
    return opaque(image);
}

}  // namespace art
