// The eighteen skins' window and canvas pictures, drawn from one table of colours and motifs.
//
// The label schemes decide how light a picture may be: skins whose labels are white get dark
// pictures, skins with black labels light ones. "Bluff" and "Beach 2" open with white labels
// but the skin chooser gives them black ones, so their pictures keep to middle tones that
// carry both. "Breakers" (the mixed scheme) is dark at the top, where its white labels lie,
// and white with foam along the bottom, where the black ones lie.

#include "art.h"
#include "art_common.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace art {
namespace {

// Paints a skin's window and canvas pictures from code alone, with no image files read here.
// skinWindow and skinCanvas look the skin up in the constant theme table, fill an image with a
// base colour, and let painterFor choose the function that paints the theme's motif. The painters
// work back to front, so later layers hide the edges of earlier ones, and they place most things
// as fractions of the target rectangle. Randomness comes from a Dice built from the theme's seed
// and handed down by reference, so adding or moving a draw changes what follows it. Painters also
// share the QPainter's pen, brush and clip, so the order of state changes matters as much as the
// order of drawing.
enum class Motif { Pinstripe, Sea, Linen, Plasma, Cliffs, Breakers, Dunes, Flames, Brushed, Cove, NightCove, Wood, Paper };

// One row of the table. Rows are filled by position, so a new or moved field means editing every
// row in step. The pointer refers to a string literal, so nothing here owns or frees memory.
struct SkinTheme {
    const char* skin;
    Motif motif;
    // Each painter reads the bands in its own way. paintSea runs the sky from top to middle,
    // colours the water with low and the sand with bottom, while paintPlasma uses them as palette
    // entries and paintFlames keeps bottom for the strip along the lower edge.
    QColor top, middle, low, bottom;  // the scene's colour bands, from the top down
    QColor accent;                    // foam, threads, grain, stars, ridges
    // The alpha counts too: paintSea draws the halo at half of it and the disc at full, so "Beach
    // 3" with 110 gets a halo of 55 and a disc of 110. Colours given with three numbers are
    // opaque.
    QColor glow;                      // sun, moon, lamp or embers; transparent for none
    QColor canvasTop, canvasBottom;   // the calmer wash behind the question text
    // Feeds the Dice in both skinWindow and skinCanvas. The rows use 1 to 18 without repeats, so
    // two skins sharing a motif, such as the Sea ones, still get different layouts.
    unsigned seed;
};

// Stands above the table because the rows copy it, and objects at namespace scope in one file are
// initialised from top to bottom.
const QColor none(0, 0, 0, 0);

// The first string is the lookup key and must match the caller's skin name letter for letter,
// "Blue Linin" included. A changed spelling makes findTheme miss the row, and both public
// functions then return a null image.
const SkinTheme themes[] = {
    {"Apple", Motif::Pinstripe, {250, 250, 252}, {238, 240, 244}, {224, 227, 232}, {212, 216, 222},
     {120, 130, 145}, none, {249, 250, 252}, {228, 232, 238}, 1},
    {"Beach 1", Motif::Sea, {18, 45, 92}, {78, 124, 168}, {18, 78, 120}, {112, 92, 62},
     {205, 232, 242}, none, {40, 90, 140}, {70, 120, 160}, 2},
    {"Beach 2", Motif::Sea, {66, 100, 136}, {112, 140, 166}, {66, 110, 140}, {120, 108, 88},
     {185, 212, 224}, none, {112, 146, 176}, {96, 128, 156}, 3},
    {"Beach 3", Motif::Sea, {38, 50, 68}, {104, 118, 136}, {52, 70, 90}, {88, 82, 72},
     {172, 186, 202}, {236, 232, 214, 110}, {82, 98, 118}, {64, 78, 96}, 4},
    {"Beach 4", Motif::Sea, {146, 198, 240}, {226, 241, 250}, {118, 200, 212}, {240, 224, 188},
     {255, 255, 255}, {255, 250, 222, 220}, {226, 242, 248}, {246, 236, 210}, 5},
    {"Beach 5", Motif::Sea, {6, 26, 46}, {30, 108, 118}, {10, 68, 84}, {56, 58, 54},
     {150, 222, 214}, {228, 240, 255, 200}, {20, 70, 86}, {12, 48, 62}, 6},
    {"Blue Linin", Motif::Linen, {34, 62, 110}, {40, 72, 122}, {44, 78, 130}, {48, 84, 140},
     {172, 196, 232}, none, {92, 124, 172}, {70, 100, 150}, 7},
    {"Bluff", Motif::Cliffs, {92, 122, 144}, {134, 152, 162}, {70, 104, 120}, {104, 112, 98},
     {124, 144, 92}, none, {128, 152, 162}, {100, 124, 136}, 8},
    {"Breakers", Motif::Breakers, {8, 36, 52}, {24, 86, 100}, {14, 60, 74}, {226, 238, 238},
     {250, 255, 255}, none, {36, 92, 106}, {196, 222, 226}, 9},
    {"Dune", Motif::Dunes, {196, 218, 240}, {242, 236, 226}, {234, 212, 172}, {206, 176, 130},
     {176, 146, 106}, {255, 246, 220, 160}, {246, 240, 228}, {232, 216, 190}, 10},
    {"Fire", Motif::Flames, {14, 0, 0}, {58, 6, 0}, {112, 16, 0}, {40, 0, 0},
     {228, 88, 10}, {255, 196, 70}, {56, 12, 6}, {96, 26, 10}, 11},
    {"Gray", Motif::Brushed, {66, 69, 73}, {80, 83, 87}, {92, 95, 99}, {102, 106, 110},
     {206, 210, 215}, none, {124, 128, 132}, {152, 156, 160}, 12},
    {"Covemark 1", Motif::Cove, {226, 237, 248}, {247, 250, 253}, {198, 222, 236}, {226, 231, 224},
     {150, 170, 190}, {255, 240, 200}, {252, 253, 255}, {236, 242, 248}, 13},
    {"Covemark 2", Motif::NightCove, {4, 10, 32}, {26, 46, 86}, {8, 22, 46}, {10, 14, 22},
     {232, 236, 255}, {255, 234, 168}, {22, 38, 72}, {36, 56, 96}, 14},
    {"Plasma", Motif::Plasma, {26, 0, 46}, {92, 20, 124}, {40, 30, 132}, {16, 0, 32},
     {164, 40, 152}, none, {52, 12, 82}, {82, 26, 112}, 15},
    {"Sunset", Motif::Sea, {28, 18, 70}, {214, 104, 52}, {52, 26, 62}, {42, 26, 32},
     {240, 152, 92}, {255, 192, 92}, {96, 44, 84}, {150, 70, 60}, 16},
    {"Tolbeck Cherry", Motif::Wood, {112, 38, 28}, {142, 56, 38}, {88, 26, 18}, {72, 20, 14},
     {58, 14, 8}, {196, 96, 64}, {150, 70, 50}, {118, 48, 34}, 17},
    {"White", Motif::Paper, {255, 255, 255}, {250, 251, 252}, {245, 247, 249}, {240, 242, 245},
     {200, 210, 226}, none, {255, 255, 255}, {243, 245, 248}, 18},
};

// The result points into the static table, so it stays valid while the program runs and must not
// be deleted.
const SkinTheme* findTheme(const QString& skin)
{
    // A plain scan is enough for so short a table. The comparison is exact and case-sensitive, so
    // "beach 1" does not find "Beach 1"; with duplicate names the first row would win.
    for (const SkinTheme& theme : themes)
        if (skin == QLatin1String(theme.skin))
            return &theme;
    // Both callers test for this null before they touch the theme.
    return nullptr;
}

// Only paintSea and paintDunes ask this before using the glow. paintFlames, paintWood and
// paintCoveScene use it unconditionally, so a theme with one of those motifs needs a real colour,
// not none.
bool hasGlow(const QColor& c) { return c.alpha() > 0; }

// Paints a disc that fades from the given alpha at the centre to nothing at the rim, so it has no
// visible edge. It leaves the painter with no pen and the gradient as its brush; callers must save
// and restore around it or set their own pen and brush before drawing shapes.
void softGlow(QPainter& p, QPointF centre, qreal radius, const QColor& colour, int alpha)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, withAlpha(colour, alpha));
    // The rim keeps the same colour with zero alpha, so only the opacity falls off and the hue
    // does not drift towards black.
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// Darkens the corners over whatever is already painted, so painters call it last.
void vignette(QPainter& p, const QRectF& r, int alpha)
{
    // The radius is 0.6 of the diagonal, which puts the corners at 0.5 / 0.6 = 0.83 of it. On an
    // 800 by 600 picture the radius is 600, darkening starts 330 pixels from the centre, and a
    // corner at 500 pixels gets about 63% of the alpha: some 57 for the 90 passed by paintLinen.
    QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.6);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, alpha));
    p.fillRect(r, g);
}

// A wavy line across the picture.
QPainterPath waveLine(const QRectF& r, qreal y, qreal amplitude, qreal wavelength, qreal phase)
{
    // Only the left and right of the rectangle are read; y is an absolute height and phase is in
    // radians. The path is left open: callers either stroke it with no brush, since a brush would
    // fill it, or add the lower corners and close it, as paintSea does for the sand.
    QPainterPath path(QPointF(r.left(), y + amplitude * std::sin(phase)));
    // Sampling every 8 pixels and running up to 8 past the right edge ensures the last point lies
    // beyond the picture, so no gap shows there when the width is not a multiple of 8.
    for (qreal x = r.left(); x <= r.right() + 8; x += 8)
        path.lineTo(x, y + amplitude * std::sin(phase + (x - r.left()) / wavelength * 2 * M_PI));
    return path;
}

// --- motifs ---------------------------------------------------------------------------

void paintPinstripe(QPainter& p, const QRectF& r, const SkinTheme& t, Dice&)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, t.top);
    g.setColorAt(0.45, t.middle);
    g.setColorAt(1, t.bottom);
    p.fillRect(r, g);
    // Stripes 2 pixels high every 4 pixels, at alpha 12 out of 255, so they read as texture and
    // not as lines.
    for (qreal y = r.top(); y < r.bottom(); y += 4)
        p.fillRect(QRectF(r.left(), y, r.width(), 2), withAlpha(t.accent, 12));
    // A soft sweep of light, like brushed glass.
    QPainterPath sweep;
    sweep.moveTo(r.left(), r.top() + r.height() * 0.62);
    sweep.cubicTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.40, r.left() + r.width() * 0.65,
                  r.top() + r.height() * 0.85, r.right(), r.top() + r.height() * 0.55);
    sweep.lineTo(r.bottomRight());
    sweep.lineTo(r.bottomLeft());
    sweep.closeSubpath();
    p.fillPath(sweep, QColor(255, 255, 255, 60));
    // The highlight ends 12% of the way down. Filling the whole rectangle is harmless because a
    // gradient holds its last colour past its end, and that colour is fully transparent.
    QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.12));
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(r, gloss);
}

void paintSea(QPainter& p, const QRectF& r, const SkinTheme& t, Dice& dice)
{
    const qreal w = r.width(), h = r.height();
    // The horizon varies between 36% and 44% of the height while the shore stays fixed at 80%, so
    // the water keeps at least 36% of the picture. Sun, island, glitter and swells are all
    // measured from these two lines.
    const qreal horizon = r.top() + h * dice.real(0.36, 0.44);
    const qreal shore = r.top() + h * 0.80;

    QLinearGradient sky(r.topLeft(), QPointF(r.left(), horizon));
    sky.setColorAt(0, t.top);
    sky.setColorAt(0.6, mix(t.top, t.middle, 0.55));
    sky.setColorAt(1, t.middle);
    p.fillRect(QRectF(r.left(), r.top(), w, horizon - r.top()), sky);

    // Clouds: soft flattened glows.
    for (int i = 0; i < 9; ++i) {
        const QPointF c(r.left() + dice.real(0, w), r.top() + dice.real(0.05, 0.32) * h);
        p.save();
        // Moving the origin to the cloud first makes the squash act around the cloud's own centre.
        // A radius of 100 then becomes 100 across but only 28 up and down, gradient included. The
        // save and restore keep the transform and the glow's brush from leaking into the next
        // shape.
        p.translate(c);
        p.scale(1, 0.28);
        softGlow(p, QPointF(0, 0), dice.real(0.08, 0.2) * w, t.accent, 34);
        p.restore();
    }

    // Worked out even without a glow, since the light path on the water below reuses its x. The
    // disc's centre is 7% of the height above the horizon and its radius 5%, so on a 600 pixel
    // picture it clears the water by 12 pixels.
    const QPointF sun(r.left() + w * 0.22, horizon - h * 0.07);
    if (hasGlow(t.glow)) {
        p.save();
        // The halo reaches 34% of the height, far below the horizon, so it is clipped to the sky.
        p.setClipRect(QRectF(r.left(), r.top(), w, horizon - r.top()));
        softGlow(p, sun, h * 0.34, t.glow, t.glow.alpha() / 2);
        p.setBrush(withAlpha(t.glow, t.glow.alpha()));
        p.drawEllipse(sun, h * 0.05, h * 0.05);
        p.restore();
    }

    // Painted before the sea, whose fill starts at the horizon and hides the island's base, set
    // one pixel lower to avoid a gap. The two further draws happen only when the island appears,
    // so the rest of the scene differs in both cases.
    if (dice.chance(0.5)) {  // a low island far out
        const qreal from = r.left() + w * dice.real(0.45, 0.7);
        const qreal span = w * dice.real(0.12, 0.22);
        QPainterPath island(QPointF(from, horizon + 1));
        island.cubicTo(from + span * 0.2, horizon - h * 0.035, from + span * 0.6, horizon - h * 0.045, from + span,
                       horizon + 1);
        p.setPen(Qt::NoPen);
        p.setBrush(mix(t.middle, t.low, 0.55));
        p.drawPath(island);
    }

    QLinearGradient sea(QPointF(r.left(), horizon), QPointF(r.left(), shore));
    sea.setColorAt(0, mix(t.low, t.middle, 0.35));
    sea.setColorAt(1, t.low);
    // The fill runs to the bottom, not just to the shore, because the sand's edge is wavy and dips
    // below the shore line; water has to be there to show through.
    p.fillRect(QRectF(r.left(), horizon, w, r.bottom() - horizon), sea);
    // A thin light strip laid across the join softens the hard edge between sky and water.
    p.fillRect(QRectF(r.left(), horizon - 1, w, 2), withAlpha(t.middle.lighter(115), 160));

    if (hasGlow(t.glow)) {  // the sun's path on the water
        for (int i = 0; i < 60; ++i) {
            // f is the distance from the horizon towards the viewer. Glints get longer, thicker,
            // more scattered and fainter as it grows: the half-length before its random factor
            // goes from 8 to 58 pixels, and the alpha from 130 down to 52.
            const qreal f = dice.real(0, 1);
            const qreal y = horizon + 3 + f * (shore - horizon) * 0.9;
            const qreal half = (8 + f * 50) * dice.real(0.4, 1.2);
            const qreal x = sun.x() + dice.real(-1, 1) * (10 + f * 60);
            p.fillRect(QRectF(x - half, y, half * 2, 1.5 + f * 2), withAlpha(t.glow, int(130 * (1 - f * 0.6))));
        }
    }

    // Swells, closer together near the horizon.
    const int swells = 16;
    for (int i = 1; i <= swells; ++i) {
        // The power bunches the lines near the horizon to suggest depth: swell 8 of 16 lies at
        // 0.5^1.7, about 31% of the way to the shore, not 50%. The same f drives height, stroke
        // width and opacity, so nearer swells are also bolder.
        const qreal f = std::pow(qreal(i) / swells, 1.7);
        const qreal y = horizon + (shore - horizon) * f;
        p.setPen(QPen(withAlpha(t.accent, int(25 + 70 * f)), 0.8 + 1.8 * f));
        p.setBrush(Qt::NoBrush);
        p.drawPath(waveLine(r, y, 1 + 4 * f, w * (0.08 + 0.12 * f), dice.real(0, 6.28)));
    }

    // Sand with a foamy edge.
    QPainterPath beach = waveLine(r, shore, h * 0.012, w * 0.45, 0.7);
    beach.lineTo(r.right() + 8, r.bottom());
    beach.lineTo(r.left(), r.bottom());
    beach.closeSubpath();
    QLinearGradient sand(QPointF(r.left(), shore), r.bottomLeft());
    sand.setColorAt(0, mix(t.bottom, t.low, 0.25));
    sand.setColorAt(0.25, t.bottom.lighter(108));
    sand.setColorAt(1, t.bottom);
    p.fillPath(beach, sand);
    p.setPen(QPen(withAlpha(t.accent, 170), 3));
    p.drawPath(waveLine(r, shore, h * 0.012, w * 0.45, 0.7));
    p.setPen(QPen(withAlpha(t.accent, 80), 2));
    p.drawPath(waveLine(r, shore + h * 0.02, h * 0.008, w * 0.3, 2.1));
    // Light and dark grains are equally likely and equally faint, which gives texture without
    // shifting the sand's overall tone. Some land below the picture and are simply cut off.
    for (int i = 0; i < 2500; ++i) {
        const QPointF grain(r.left() + dice.real(0, w), shore + h * 0.03 + dice.real(0, r.bottom() - shore));
        p.fillRect(QRectF(grain, QSizeF(1.5, 1.5)),
                   dice.chance(0.5) ? QColor(255, 255, 255, 26) : QColor(0, 0, 0, 26));
    }
}

void paintLinen(QPainter& p, const QRectF& r, const SkinTheme& t, Dice& dice)
{
    fillVertical(p, r, t.top, t.bottom);
    // Threads 1.2 pixels thick every 3 pixels, each randomly light or black with its own faint
    // alpha. The vertical set is laid over the horizontal one, and the crossings make the weave.
    for (qreal y = r.top(); y < r.bottom(); y += 3) {
        const QColor thread = dice.chance(0.5) ? t.accent : QColor(0, 0, 0);
        p.fillRect(QRectF(r.left(), y, r.width(), 1.2), withAlpha(thread, dice.integer(6, 30)));
    }
    for (qreal x = r.left(); x < r.right(); x += 3) {
        const QColor thread = dice.chance(0.5) ? t.accent : QColor(0, 0, 0);
        p.fillRect(QRectF(x, r.top(), 1.2, r.height()), withAlpha(thread, dice.integer(6, 26)));
    }
    // Slubs: the short thick spots of woven flax.
    for (int i = 0; i < int(r.width() * r.height() / 900); ++i) {
        const QRectF slub(r.left() + dice.real(0, r.width()), r.top() + dice.real(0, r.height()), dice.real(6, 22), 1.6);
        p.fillRect(slub, withAlpha(t.accent, dice.integer(20, 55)));
    }
    vignette(p, r, 90);
}

void paintPlasma(QPainter& p, const QRectF& r, const SkinTheme& t, Dice& dice)
{
    // Neighbouring entries are blended, so their order sets which colours meet. top appears twice
    // to bring the scale back to a dark tone at its upper end.
    const QColor palette[] = {t.bottom, t.top, t.middle, t.accent, t.low, t.top};
    const int stops = int(sizeof(palette) / sizeof(palette[0]));
    const QSize size = r.size().toSize();
    QImage field(size, QImage::Format_RGB32);
    const qreal f1 = dice.real(140, 200), f2 = dice.real(90, 140), f3 = dice.real(180, 260), f4 = dice.real(70, 110);
    const QPointF eye(size.width() * 0.62, size.height() * 0.38);
    for (int y = 0; y < size.height(); ++y) {
        // Writing whole rows of QRgb needs the 32-bit format chosen above, where a pixel is
        // exactly one QRgb.
        auto* line = reinterpret_cast<QRgb *>(field.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Four sine waves are added: across, down, diagonal, and rings around the eye. The
            // divisors are floating point, so the integer coordinates are not truncated before the
            // sine.
            const qreal v = std::sin(x / f1) + std::sin(y / f2) + std::sin((x + y) / f3)
                            + std::sin(std::hypot(x - eye.x(), y - eye.y()) / f4);
            // The sum lies between -4 and 4 and is stretched over the palette's positions 0 to 5.
            // With v = 1 the position is 5 / 8 * 5 = 3.125, which is entry 3 blended 12.5% towards
            // entry 4.
            qreal pos = (v + 4) / 8 * (stops - 1);
            // Capped at 4 so that i + 1 stays inside the palette. At v = 4 the position is 5, i is
            // 4, and the blend fraction of 1 gives the last entry exactly.
            const int i = qBound(0, int(pos), stops - 2);
            line[x] = mix(palette[i], palette[i + 1], pos - i).rgb();
        }
    }
    p.drawImage(r.topLeft(), field);
    vignette(p, r, 110);
}

void paintCliffs(QPainter& p, const QRectF& r, const SkinTheme& t, Dice& dice)
{
    const qreal w = r.width(), h = r.height();
    const qreal seaLine = r.top() + h * 0.62;
    fillVertical(p, QRectF(r.left(), r.top(), w, seaLine - r.top()), t.top, t.middle);
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(r.left() + dice.real(0, w), r.top() + dice.real(0.05, 0.35) * h);
        p.scale(1, 0.3);
        softGlow(p, QPointF(0, 0), dice.real(0.1, 0.22) * w, QColor(230, 236, 240), 40);
        p.restore();
    }
    fillVertical(p, QRectF(r.left(), seaLine, w, r.bottom() - seaLine), mix(t.low, t.middle, 0.3), t.low);
    for (int i = 1; i <= 12; ++i) {
        const qreal f = qreal(i) / 12;
        p.setPen(QPen(withAlpha(QColor(220, 232, 236), int(20 + 50 * f)), 1 + f));
        // Squaring f crowds the lines at the sea line: the sixth of twelve is only a quarter of
        // the way down. The phase is random so that the waves do not line up.
        p.drawPath(waveLine(r, seaLine + (r.bottom() - seaLine) * f * f, 1 + 3 * f, w * 0.12, dice.real(0, 6)));
    }

    // Three headlands stepping out of the haze, the nearest darkest: a sheer face to the sea,
    // a grassy top rising gently inland.
    p.setRenderHint(QPainter::Antialiasing);
    // Farthest first, so each nearer headland covers part of the one before. Going from layer 0 to
    // 2, the cliff edge moves from 22% to 66% of the width, the top rises from 50% to 32% of the
    // height, and the foot drops from 63.5% to 83.5%.
    for (int layer = 0; layer < 3; ++layer) {
        const qreal nearness = layer / 2.0;
        // The far layer is blended 60% towards the sky's lower colour for haze; the nearest is the
        // plain bottom colour.
        const QColor rock = mix(mix(t.bottom, t.middle, 0.6), t.bottom, nearness);
        const qreal edge = r.left() + w * (0.22 + 0.22 * layer);
        const qreal top = r.top() + h * (0.50 - 0.09 * layer);
        const qreal foot = seaLine + h * (0.015 + 0.1 * layer);
        QPolygonF crest;
        crest << QPointF(edge + w * 0.012, top + h * 0.05) << QPointF(edge + w * 0.03, top);
        qreal y = top;
        for (qreal x = edge + w * 0.05; x < r.right() + w / 40; x += w / 40) {
            // A random walk: each step climbs 0.4% of the height on average, with up to 0.8% of
            // jitter either way. The bounds hold the crest within 8% above and 1% below the
            // layer's top, so a run of draws in one direction cannot carry it off.
            y = qBound(top - h * 0.08, y - h * 0.004 + dice.real(-1, 1) * h * 0.008, top + h * 0.01);
            crest << QPointF(x, y);
        }
        // The crest is kept as its own point list because it is used twice: here as the top of the
        // closed land shape, and later as an open line stroked for the grass.
        QPainterPath land(QPointF(edge - w * 0.01, foot));
        for (const QPointF& point : crest)
            land.lineTo(point);
        land.lineTo(r.right() + w / 40, foot);
        land.closeSubpath();
        // The shading runs sideways from the cliff edge, making the sheer face dark and the land
        // lighter inland.
        QLinearGradient shade(QPointF(edge, 0), QPointF(edge + w * 0.25, 0));
        shade.setColorAt(0, rock.darker(125));
        shade.setColorAt(0.25, rock);
        shade.setColorAt(1, rock.lighter(104));
        p.fillPath(land, shade);
        p.save();
        // The strata are waves across the whole picture, so the clip is what keeps them on this
        // headland.
        p.setClipPath(land);
        for (int k = 1; k < 7; ++k) {  // rock strata
            const qreal sy = top + (foot - top) * k / 7;
            p.setPen(QPen(withAlpha(rock.darker(140), 60), 1.5));
            p.drawPath(waveLine(r, sy, h * 0.004, w * 0.2, k));
        }
        p.restore();
        QPainterPath grass;
        grass.addPolygon(crest);
        p.setPen(QPen(withAlpha(t.accent, 200), 3 + layer * 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(grass);
        p.setPen(QPen(withAlpha(QColor(235, 242, 244), 140), 2));  // surf at the foot
        // A rectangle of zero height will do, since waveLine reads only its left and right; the
        // foot is passed as the height.
        p.drawPath(waveLine(QRectF(edge - w * 0.02, 0, r.right() - edge, 0), foot, 1.5, w * 0.05, layer));
    }
}

void paintBreakers(QPainter& p, const QRectF& r, const SkinTheme& t, Dice& dice)
{
    const qreal w = r.width(), h = r.height();
    fillVertical(p, r, t.top, t.middle);
    for (int i = 1; i <= 14; ++i) {
        const qreal f = qreal(i) / 14;
        p.setPen(QPen(withAlpha(t.accent, int(14 + 40 * f)), 1 + f));
        p.drawPath(waveLine(r, r.top() + h * 0.5 * f * f + h * 0.04, 2 + 5 * f, w * (0.1 + 0.1 * f), dice.real(0, 6)));
    }
    p.setRenderHint(QPainter::Antialiasing);

    // The wave: its face rises from the left and curls over towards the right.
    auto crestY = [&](qreal x) {
        return r.top() + h * (0.60 - 0.05 * (x - r.left()) / w) + h * 0.015 * std::sin(x / w * 9);
    };
    QPainterPath face(QPointF(r.left(), r.bottom()));
    for (qreal x = r.left(); x <= r.right() + 8; x += 8)
        face.lineTo(x, crestY(x) - h * 0.05);
    face.lineTo(r.right() + 8, r.bottom());
    face.closeSubpath();
    QLinearGradient faceShade(QPointF(0, r.top() + h * 0.5), QPointF(0, r.top() + h * 0.7));
    faceShade.setColorAt(0, t.middle.lighter(125));
    faceShade.setColorAt(1, t.low);
    p.fillPath(face, faceShade);

    // Foam from the crest down: white water where the black labels lie.
    QPainterPath foam(QPointF(r.left(), r.bottom()));
    for (qreal x = r.left(); x <= r.right() + 8; x += 6)
        foam.lineTo(x, crestY(x) + h * 0.035 + dice.real(-3, 3));
    foam.lineTo(r.right() + 8, r.bottom());
    foam.closeSubpath();
    QLinearGradient froth(QPointF(0, r.top() + h * 0.6), r.bottomLeft());
    froth.setColorAt(0, t.accent);
    froth.setColorAt(1, t.bottom);
    p.fillPath(foam, froth);
    p.save();
    // Streaks and bubbles are scattered without regard to the crest, bubbles from 55% of the
    // height down. The clip drops those that fall above the foam's edge.
    p.setClipPath(foam);
    for (int i = 0; i < 26; ++i) {  // streaks of water through the foam
        const qreal f = dice.real(0, 1);
        p.setPen(QPen(withAlpha(t.middle, int(20 + 30 * (1 - f))), 1 + 2 * f));
        p.setBrush(Qt::NoBrush);
        p.drawPath(waveLine(r, r.top() + h * (0.68 + 0.3 * f), 2 + 3 * f, w * dice.real(0.08, 0.2), dice.real(0, 6)));
    }
    for (int i = 0; i < int(w * h / 700); ++i) {
        const QPointF c(r.left() + dice.real(0, w), r.top() + dice.real(0.55, 1.0) * h);
        const qreal radius = dice.real(1.5, 7);
        p.setPen(QPen(withAlpha(t.middle, dice.integer(25, 60)), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, radius, radius);
    }
    p.restore();
    // Spray thrown up over the crest.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
        const qreal x = r.left() + dice.real(0, w);
        // Multiplying two random numbers favours small results: the spray can reach 9% of the
        // height above the crest but averages about a quarter of that, so it is thick at the crest
        // and thins out upwards. It is drawn after the restore because the foam's clip would cut
        // it away.
        const qreal y = crestY(x) - dice.real(0, h * 0.09) * dice.real(0, 1);
        p.setBrush(withAlpha(t.accent, dice.integer(60, 200)));
        const qreal radius = dice.real(0.6, 2.2);
        p.drawEllipse(QPointF(x, y), radius, radius);
    }
}

void paintDunes(QPainter& p, const QRectF& r, const SkinTheme& t, Dice& dice)
{
    const qreal w = r.width(), h = r.height();
    fillVertical(p, r, t.top, t.middle);
    if (hasGlow(t.glow))
        softGlow(p, QPointF(r.left() + w * 0.82, r.top() + h * 0.12), h * 0.4, t.glow, t.glow.alpha());
    p.setRenderHint(QPainter::Antialiasing);
    const int layers = 4;
    // Far to near: the base lines lie at 36%, 53%, 70% and 87% of the height and the swing grows
    // from 4% to 13%, so each dune overlaps the one behind it.
    for (int layer = 0; layer < layers; ++layer) {
        const qreal nearness = qreal(layer) / (layers - 1);
        const qreal baseY = r.top() + h * (0.36 + 0.17 * layer);
        const qreal amplitude = h * (0.04 + 0.03 * layer);
        const qreal wavelength = w * dice.real(0.5, 0.9);
        const qreal phase = dice.real(0, 6.28);
        // The second, weaker sine has a slightly longer period than the first, so the crest does
        // not repeat evenly. The ripples below call the same function, which is how they follow
        // the dune's outline.
        auto crest = [&](qreal x) {
            return baseY - amplitude * std::sin(phase + (x - r.left()) / wavelength * 2 * M_PI)
                   - amplitude * 0.35 * std::sin(phase * 1.7 + (x - r.left()) / wavelength * 5.1);
        };
        QPainterPath dune(QPointF(r.left(), r.bottom()));
        for (qreal x = r.left(); x <= r.right() + 6; x += 6)
            dune.lineTo(x, crest(x));
        dune.lineTo(r.right() + 6, r.bottom());
        dune.closeSubpath();
        // The farthest dune is blended 45% towards the sky colour at the horizon; the nearest uses
        // the plain sand colour.
        const QColor lit = mix(mix(t.low, t.middle, 0.45), t.low, nearness);
        QLinearGradient fill(QPointF(0, baseY - amplitude), QPointF(0, baseY + h * 0.2));
        fill.setColorAt(0, lit.lighter(104));
        fill.setColorAt(1, mix(lit, t.bottom, 0.6 + 0.3 * nearness));
        p.fillPath(dune, fill);
        // Wind ripples follow the crest.
        p.save();
        // Ripples hang up to 12.6% of the height below the crest. The clip keeps them on this
        // dune, and nearer dunes painted later cover what should not show.
        p.setClipPath(dune);
        for (int k = 1; k <= 7; ++k) {
            QPainterPath ripple;
            const qreal drop = h * 0.018 * k;
            ripple.moveTo(r.left(), crest(r.left()) + drop);
            for (qreal x = r.left(); x <= r.right() + 6; x += 6)
                ripple.lineTo(x, crest(x) + drop + 2 * std::sin(x / 23.0 + k));
            p.setPen(QPen(withAlpha(t.accent, int(30 + 20 * nearness)), 1));
            p.setBrush(Qt::NoBrush);
            p.drawPath(ripple);
        }
        p.restore();
    }
}

void paintFlames(QPainter& p, const QRectF& r, const SkinTheme& t, Dice& dice)
{
    const qreal w = r.width(), h = r.height();
    QLinearGradient base(r.topLeft(), r.bottomLeft());
    base.setColorAt(0, t.top);
    base.setColorAt(0.55, t.middle);
    base.setColorAt(1, t.low);
    p.fillRect(r, base);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor colours[] = {t.low.lighter(150), t.accent, t.glow};
    // Three passes go from wide and dark to narrow and bright: 34, 26 and 18 tongues, with heights
    // scaled by 1, 0.72 and 0.44. The tallest flames therefore reach 62% of the picture in the
    // first pass but only about 27% in the last, which puts the hottest colour low down.
    for (int pass = 0; pass < 3; ++pass) {
        const int tongues = 34 - pass * 8;
        for (int i = 0; i < tongues; ++i) {
            // Tongues may start 5% outside either side, so the flames do not thin out at the
            // edges. Their feet lie 4 pixels below the picture for the same reason.
            const qreal x = r.left() + dice.real(-0.05, 1.05) * w;
            const qreal half = w * dice.real(0.025, 0.06) * (1 - pass * 0.25);
            const qreal height = h * dice.real(0.22, 0.62) * (1 - pass * 0.28);
            const qreal lean = dice.real(-0.5, 0.5) * half * 2;
            const qreal foot = r.bottom() + 4;
            QPainterPath tongue(QPointF(x - half, foot));
            tongue.cubicTo(x - half * 1.2, foot - height * 0.45, x + lean - half * 0.2, foot - height * 0.7,
                           x + lean, foot - height);
            tongue.cubicTo(x + lean + half * 0.3, foot - height * 0.65, x + half * 1.3, foot - height * 0.4,
                           x + half, foot);
            tongue.closeSubpath();
            QLinearGradient fade(QPointF(0, foot), QPointF(0, foot - height));
            fade.setColorAt(0, withAlpha(colours[pass], 170 - pass * 30));
            fade.setColorAt(1, withAlpha(colours[pass], 0));
            p.setBrush(fade);
            p.drawPath(tongue);
        }
    }
    for (int i = 0; i < 260; ++i) {  // embers drifting up
        const QPointF c(r.left() + dice.real(0, w), r.top() + h * dice.real(0.1, 0.9));
        softGlow(p, c, dice.real(1.5, 4), t.glow, dice.integer(80, 200));
    }
    // Keep the bottom edge deep red so white labels there stay readable.
    QLinearGradient floor(QPointF(0, r.bottom() - h * 0.1), r.bottomLeft());
    floor.setColorAt(0, withAlpha(t.bottom, 0));
    floor.setColorAt(1, withAlpha(t.bottom, 200));
    p.fillRect(r, floor);
}

void paintBrushed(QPainter& p, const QRectF& r, const SkinTheme& t, Dice& dice)
{
    fillVertical(p, r, t.top, t.bottom);
    // Every pixel row gets its own faint tone, light or black, with an alpha of at most 16, which
    // looks like fine horizontal brushing.
    for (qreal y = r.top(); y < r.bottom(); y += 1) {
        const QColor tone = dice.chance(0.5) ? t.accent : QColor(0, 0, 0);
        p.fillRect(QRectF(r.left(), y, r.width(), 1), withAlpha(tone, dice.integer(0, 16)));
    }
    // Two light bands cross the picture diagonally, peaking at 42% and 62% with a dip between
    // them. The outer stops are transparent, so both far corners stay as they were.
    QLinearGradient sheen(r.topLeft(), r.bottomRight());
    sheen.setColorAt(0.25, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.42, QColor(255, 255, 255, 26));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 8));
    sheen.setColorAt(0.62, QColor(255, 255, 255, 22));
    sheen.setColorAt(0.8, QColor(255, 255, 255, 0));
    p.fillRect(r, sheen);
    vignette(p, r, 70);
}

// Day and night share one layout and differ in colours, sky and lamp. Each branch draws its own
// number of random values, so the swells that follow differ between the two as well.
void paintCoveScene(QPainter& p, const QRectF& r, const SkinTheme& t, Dice& dice, bool night)
{
    const qreal w = r.width(), h = r.height();
    const qreal seaLine = r.top() + h * 0.68;
    fillVertical(p, QRectF(r.left(), r.top(), w, seaLine - r.top()), t.top, t.middle);
    p.setRenderHint(QPainter::Antialiasing);

    if (night) {
        p.setPen(Qt::NoPen);
        // One star for every 2500 pixels of the whole picture, all placed in the sky: 1000 by 700
        // gives 280. The headlands and tower come later and cover any star behind them.
        for (int i = 0; i < int(w * h / 2500); ++i) {
            const QPointF star(r.left() + dice.real(0, w), r.top() + dice.real(0, seaLine - r.top()));
            const qreal size = dice.real(0.5, 1.8);
            p.setBrush(withAlpha(t.accent, dice.integer(70, 230)));
            p.drawEllipse(star, size, size);
        }
        const QPointF moon(r.left() + w * 0.18, r.top() + h * 0.16);
        softGlow(p, moon, h * 0.16, t.accent, 60);
        p.setBrush(QColor(240, 240, 228));
        p.drawEllipse(moon, h * 0.035, h * 0.035);
        p.setBrush(t.top);  // a crescent
        // A slightly smaller disc in the sky's top colour, shifted right and up, hides most of the
        // moon and leaves a lit sliver at the lower left.
        p.drawEllipse(moon + QPointF(h * 0.015, -h * 0.008), h * 0.032, h * 0.032);
    } else {
        for (int i = 0; i < 7; ++i) {
            p.save();
            p.translate(r.left() + dice.real(0, w), r.top() + dice.real(0.05, 0.4) * h);
            p.scale(1, 0.3);
            softGlow(p, QPointF(0, 0), dice.real(0.08, 0.18) * w, QColor(255, 255, 255), 150);
            p.restore();
        }
    }

    fillVertical(p, QRectF(r.left(), seaLine, w, r.bottom() - seaLine), t.low, mix(t.low, t.bottom, 0.4));
    for (int i = 1; i <= 9; ++i) {
        const qreal f = qreal(i) / 9;
        p.setPen(QPen(withAlpha(night ? t.glow : QColor(255, 255, 255), int(30 + 60 * f)), 1 + f));
        p.drawPath(waveLine(r, seaLine + (r.bottom() - seaLine) * f * f, 1 + 2.5 * f, w * 0.1, dice.real(0, 6)));
    }

    // The cove: a headland on each side, meeting the water; the lighthouse on the right one.
    const QColor land = night ? t.bottom : mix(QColor(196, 214, 190), t.accent, 0.2);
    // Both headlands reach 1.5% to 2% of the height below the sea line and are painted after the
    // water, so they overlap it without a gap. They end at 26% and 68% of the width, which leaves
    // the opening of the cove between them.
    QPainterPath left(QPointF(r.left(), seaLine + h * 0.015));
    left.lineTo(r.left(), seaLine - h * 0.10);
    left.cubicTo(r.left() + w * 0.10, seaLine - h * 0.12, r.left() + w * 0.16, seaLine - h * 0.03,
                 r.left() + w * 0.26, seaLine + h * 0.015);
    left.closeSubpath();
    QPainterPath right(QPointF(r.right(), seaLine + h * 0.02));
    right.lineTo(r.right(), seaLine - h * 0.16);
    right.cubicTo(r.right() - w * 0.08, seaLine - h * 0.18, r.right() - w * 0.18, seaLine - h * 0.10,
                  r.right() - w * 0.32, seaLine + h * 0.02);
    right.closeSubpath();
    QLinearGradient hill(QPointF(0, seaLine - h * 0.18), QPointF(0, seaLine + h * 0.02));
    // A factor of 100 leaves a QColor unchanged, so at night the hills are flat silhouettes; by
    // day they shade from slightly lighter at the top to darker at the waterline.
    hill.setColorAt(0, land.lighter(night ? 100 : 104));
    hill.setColorAt(1, land.darker(night ? 100 : 112));
    p.setPen(Qt::NoPen);
    p.setBrush(hill);
    p.drawPath(left);
    p.drawPath(right);

    const qreal towerHeight = h * 0.30;
    // Positioned from the sea line and the right headland's height of 16%. The foot works out at
    // 15% of the height above the water, 1% below the headland's height at the right edge.
    const QRectF tower(r.right() - w * 0.13, seaLine - h * 0.16 - towerHeight + h * 0.01, towerHeight * 0.3, towerHeight);
    // Filled by position, so the order of these four colours has to match the order of the
    // struct's fields.
    LighthouseColours colours{night ? QColor(24, 30, 44) : mix(QColor(255, 255, 255), t.accent, 0.15),
                              night ? QColor(36, 44, 62) : mix(QColor(214, 120, 110), t.middle, 0.45),
                              t.glow, night ? QColor(14, 18, 28) : t.accent};
    drawLighthouse(p, tower, colours, night);

    if (!night) {  // the maker's name, watermarked across the sky
        p.setFont(pixelFont(QStringLiteral("DejaVu Serif"), int(h * 0.09), QFont::Bold, true));
        p.setPen(withAlpha(t.accent, 34));
        p.drawText(QRectF(r.left(), r.top() + h * 0.30, w, h * 0.2), Qt::AlignCenter, QStringLiteral("Covemark Software"));
    }
}

void paintCove(QPainter& p, const QRectF& r, const SkinTheme& t, Dice& dice) { paintCoveScene(p, r, t, dice, false); }
void paintNightCove(QPainter& p, const QRectF& r, const SkinTheme& t, Dice& dice) { paintCoveScene(p, r, t, dice, true); }

void paintWood(QPainter& p, const QRectF& r, const SkinTheme& t, Dice& dice)
{
    const qreal w = r.width(), h = r.height();
    const int planks = 6;
    const qreal plankHeight = h / planks;
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < planks; ++i) {
        const QRectF plank(r.left(), r.top() + i * plankHeight, w, plankHeight);
        const QColor tone = mix(t.top, t.middle, dice.real(0, 1));
        fillVertical(p, plank, tone.lighter(104), mix(tone, t.low, 0.35));
        p.save();
        // Grain lines start anywhere from 10% above to 10% below the plank and sway further still.
        // The clip cuts them at its edges, so no line runs on into a neighbouring plank.
        p.setClipRect(plank);
        // One phase for the whole plank: its lines differ in sway and period but begin in step,
        // while each plank has a phase of its own.
        const qreal phase = dice.real(0, 6.28);
        for (int g = 0; g < 42; ++g) {  // grain lines with a slow sway
            const qreal y0 = plank.top() + dice.real(-0.1, 1.1) * plankHeight;
            const qreal sway = dice.real(2, 9);
            const qreal period = w * dice.real(0.2, 0.6);
            QPainterPath grain(QPointF(r.left(), y0));
            for (qreal x = r.left(); x <= r.right() + 10; x += 10)
                grain.lineTo(x, y0 + sway * std::sin(phase + x / period * 2 * M_PI) + dice.real(-0.4, 0.4));
            p.setPen(QPen(withAlpha(dice.chance(0.7) ? t.accent : t.glow, dice.integer(25, 70)), dice.real(0.6, 2.2)));
            p.setBrush(Qt::NoBrush);
            p.drawPath(grain);
        }
        if (dice.chance(0.5)) {  // a knot
            const QPointF knot(r.left() + dice.real(0.1, 0.9) * w, plank.center().y() + dice.real(-0.2, 0.2) * plankHeight);
            // From 35 by 13 pixels down to 7 by 2.6, with the outer rings the stronger. They come
            // out as outlines because the grain loop has left the painter without a brush.
            for (int ring = 5; ring >= 1; --ring) {
                p.setPen(QPen(withAlpha(t.accent, 40 + ring * 10), 1.2));
                p.drawEllipse(knot, ring * 7.0, ring * 2.6);
            }
        }
        p.restore();
        // The seam lies along the plank's own top edge; at the bottom edge, the next plank's fill
        // would paint over it. The thin light line beneath it reads as a bevel.
        p.fillRect(QRectF(r.left(), plank.top(), w, 2), withAlpha(t.bottom.darker(140), 200));  // seam
        p.fillRect(QRectF(r.left(), plank.top() + 2, w, 1), withAlpha(t.glow, 60));
    }
    // Varnish: a broad soft highlight.
    QLinearGradient varnish(r.topLeft(), r.bottomRight());
    varnish.setColorAt(0.2, QColor(255, 230, 210, 0));
    varnish.setColorAt(0.45, QColor(255, 230, 210, 30));
    varnish.setColorAt(0.7, QColor(255, 230, 210, 0));
    p.fillRect(r, varnish);
    vignette(p, r, 80);
}

void paintPaper(QPainter& p, const QRectF& r, const SkinTheme& t, Dice& dice)
{
    fillVertical(p, r, t.top, t.bottom);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 14; ++i) {
        const QPointF c(r.left() + dice.real(0, r.width()), r.top() + dice.real(0, r.height()));
        // Large, very faint blots keep the sheet from looking flat; at an alpha of 26 at most they
        // barely darken it.
        softGlow(p, c, dice.real(0.06, 0.2) * r.width(), t.accent, dice.integer(12, 26));
    }
}

using MotifPainter = std::function<void(QPainter &, const QRectF &, const SkinTheme &, Dice&)>;

// The switch has no default, which lets a compiler warn when a new Motif has no case. The return
// after it serves values outside the enum and gives every path a result.
MotifPainter painterFor(Motif motif)
{
    switch (motif) {
    case Motif::Pinstripe: return paintPinstripe;
    case Motif::Sea: return paintSea;
    case Motif::Linen: return paintLinen;
    case Motif::Plasma: return paintPlasma;
    case Motif::Cliffs: return paintCliffs;
    case Motif::Breakers: return paintBreakers;
    case Motif::Dunes: return paintDunes;
    case Motif::Flames: return paintFlames;
    case Motif::Brushed: return paintBrushed;
    case Motif::Cove: return paintCove;
    case Motif::NightCove: return paintNightCove;
    case Motif::Wood: return paintWood;
    case Motif::Paper: return paintPaper;
    }
    return paintPaper;
}

}  // namespace

// Gives a null QImage for an unknown skin, so callers should check for that before using the
// result.
QImage skinWindow(const QString& skin, QSize size)
{
    const SkinTheme* theme = findTheme(skin);
    if (!theme)
        return {};
    QImage image = canvasImage(size, theme->bottom);
    QPainter p(&image);
    // The width is part of the seed, so another width gives another arrangement, while the height
    // is not. "Beach 1" at 800 pixels wide starts from 2 * 7919 + 800 = 16638.
    Dice dice(theme->seed * 7919u + unsigned(size.width()));
    painterFor(theme->motif)(p, QRectF(QPointF(0, 0), QSizeF(size)), *theme, dice);
    return image;
}

// The canvas picture is the skin's scene seen through a wash of its canvas colours, so the
// question area stays calm while keeping the skin's character.
QImage skinCanvas(const QString& skin, QSize size)
{
    const SkinTheme* theme = findTheme(skin);
    if (!theme)
        return {};
    QImage image = canvasImage(size, theme->canvasBottom);
    QPainter p(&image);
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    // A different multiplier from skinWindow's and no width, so the canvas gets its own
    // arrangement, from the same seed at every size.
    Dice dice(theme->seed * 104729u);
    painterFor(theme->motif)(p, whole, *theme, dice);
    QLinearGradient wash(whole.topLeft(), whole.bottomLeft());
    // At 190 of 255 the wash covers about three quarters, leaving a quarter of the scene to show
    // through. It must follow the motif and precede the frame, which would otherwise be washed out
    // too.
    wash.setColorAt(0, withAlpha(theme->canvasTop, 190));
    wash.setColorAt(1, withAlpha(theme->canvasBottom, 190));
    p.fillRect(whole, wash);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(withAlpha(theme->accent, 90), 2));
    p.setBrush(Qt::NoBrush);
    // The inset of 6 pixels keeps the 2 pixel frame wholly inside the picture.
    p.drawRoundedRect(whole.adjusted(6, 6, -6, -6), 14, 14);
    return image;
}

}  // namespace art
