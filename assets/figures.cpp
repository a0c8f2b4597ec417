// Line drawings attached to questions of the sample bank: simple labelled figures on white.

#include "art.h"
#include "art_common.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <functional>
#include <vector>

namespace art {
namespace {

// Palette shared by the figures. All coordinates and widths below are units of the 400 x 300 grid,
// which figure() scales to the picture's real size.
const QColor ink(30, 34, 42);
const QColor skin(246, 222, 200);
const QColor cloth(170, 196, 226);
const QColor accentRed(196, 40, 40);
const QString sans = QStringLiteral("DejaVu Sans");

// A body part: a thick rounded stroke from a to b.
struct Limb {
    // The fill comes last and has a default, so the brace lists below can leave it out for bare
    // skin and name a colour only for clothing or marked regions.
    QPointF a, b;
    qreal width;
    QColor fill = skin;
};

// Draws limbs as one outlined shape: every outline first, then every fill over them, so the
// joints merge the way a drawn figure's do.
void drawBody(QPainter& p, const std::vector<Limb>& limbs)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline pen is 4 units wider than the fill, which leaves a 2-unit rim on either side: a
    // limb of width 16 is stroked at 20 and then at 16.
    for (const Limb& limb : limbs) {
        p.setPen(QPen(ink, limb.width + 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(limb.a, limb.b);
    }
    // Fills go on in list order, so a limb listed later covers the earlier ones where they
    // overlap. No outline is left between them; parts that need a visible edge have to be drawn in
    // a separate call.
    for (const Limb& limb : limbs) {
        p.setPen(QPen(limb.fill, limb.width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(limb.a, limb.b);
    }
    p.restore();
}

// Call this after drawBody, so that the full outline of the head stays visible over the neck or
// shoulders.
void drawHead(QPainter& p, QPointF centre, qreal radius, const QColor& fill = skin)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// Leaves its font and pen set on the painter. The text takes up the strip from y = 8 to 32, which
// label() keeps clear of.
void title(QPainter& p, const QString& text)
{
    p.setFont(pixelFont(sans, 17, QFont::Bold));
    p.setPen(ink);
    p.drawText(QRectF(12, 8, 376, 24), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A label with a thin leader to the point it names, kept inside the 400 x 300 grid.
void label(QPainter& p, const QString& text, QPointF at, QPointF target, Qt::Alignment align = Qt::AlignLeft)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(pixelFont(sans, 12));
    const QFontMetricsF metrics(p.font());
    // Room is measured from the anchor to a 4-unit margin on the side the text grows towards, then
    // held between 60 and 150. Left-aligned text at x = 300 wraps at 96 units; at x = 16 there
    // would be 380, so the cap of 150 applies.
    const qreal room = (align & Qt::AlignRight) ? at.x() - 4 : 396 - at.x();
    QRectF box = metrics.boundingRect(QRectF(0, 0, qBound<qreal>(60, room, 150), 200), Qt::TextWordWrap | align, text);
    const qreal leftEdge = (align & Qt::AlignRight) ? at.x() - box.width() : at.x();
    // The anchor's y is the middle of the text block, not its top, so a label that wraps onto more
    // lines grows equally up and down.
    box.moveTopLeft(QPointF(leftEdge, at.y() - box.height() / 2));
    // Pushes a box that sticks out back inside x 4 to 396 and y 34 to 296. A box ending at y = 300
    // moves up by 4; one that already fits gets a shift of zero.
    box.translate(qMin<qreal>(0, 396 - box.right()) + qMax<qreal>(0, 4 - box.left()),
                  qMin<qreal>(0, 296 - box.bottom()) + qMax<qreal>(0, 34 - box.top()));
    // Worked out after the box has been moved, so the leader still starts 3 units beside the text:
    // at its right side for right-aligned text, otherwise at its left.
    const QPointF from(align & Qt::AlignRight ? box.right() + 3 : box.left() - 3, box.center().y());
    p.setPen(QPen(QColor(90, 96, 108), 1));
    p.drawLine(from, target);
    p.setBrush(QColor(90, 96, 108));
    p.drawEllipse(target, 2, 2);
    p.setPen(ink);
    p.drawText(box, Qt::TextWordWrap | align, text);
    p.restore();
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour = accentRed, qreal width = 2.5)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // The two rear corners lie 9 units back from the tip, 0.45 radians (about 26 degrees) to
    // either side of the shaft. For an arrow straight up to (300, 60) they fall at about y = 68
    // and x = 296 and 304.
    const qreal angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const qreal head = 9;
    QPolygonF tip;
    tip << to << to - QPointF(head * std::cos(angle - 0.45), head * std::sin(angle - 0.45))
        << to - QPointF(head * std::cos(angle + 0.45), head * std::sin(angle + 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(tip);
    p.restore();
}

// Draws the floor line with short strokes slanting down to the left beneath it. The pen is left
// changed, so the caller sets its own before drawing on.
void ground(QPainter& p, qreal y)
{
    p.setPen(QPen(QColor(150, 156, 166), 2));
    p.drawLine(QPointF(10, y), QPointF(390, y));
    p.setPen(QPen(QColor(190, 194, 202), 1));
    for (qreal x = 16; x < 390; x += 14)
        p.drawLine(QPointF(x, y + 2), QPointF(x - 8, y + 10));
}

// A head in profile facing along the +x axis of its own frame, turned by angle degrees.
void headProfile(QPainter& p, QPointF centre, qreal angle, qreal scale)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // With this order a local point is scaled first, then turned, then moved to the centre.
    // HeadPose::at repeats the same arithmetic, so a change here must be made there too, or hands
    // and labels drift off the face.
    p.translate(centre);
    // Positive angles turn clockwise because y grows downwards; -90 makes the face look up the
    // picture, with the crown to the left.
    p.rotate(angle);
    p.scale(scale, scale);
    QPainterPath head(QPointF(8, 58));  // front of the neck
    head.lineTo(14, 40);
    head.cubicTo(26, 40, 38, 40, 40, 33);   // under the chin
    head.cubicTo(44, 30, 42, 24, 40, 22);   // chin to lower lip
    head.lineTo(44, 18);                    // lips
    head.lineTo(41, 13);
    head.cubicTo(50, 10, 54, 6, 49, 0);     // nose
    head.lineTo(40, -8);                    // bridge
    head.cubicTo(42, -14, 40, -26, 34, -32);  // forehead
    head.cubicTo(20, -48, -20, -48, -36, -24);  // crown
    head.cubicTo(-46, -6, -40, 20, -24, 34);    // back of the head
    head.lineTo(-22, 60);                       // back of the neck
    head.closeSubpath();
    // Dividing by the scale cancels the enlargement of the pen, so the outline stays 2.2 grid
    // units wide whatever the size of the head.
    p.setPen(QPen(ink, 2.2 / scale));
    p.setBrush(skin);
    p.drawPath(head);
    p.setBrush(ink);
    p.drawEllipse(QPointF(28, -6), 2.2, 2.2);  // eye
    p.setPen(QPen(ink, 1.6 / scale));
    p.setBrush(skin.darker(108));
    p.drawEllipse(QRectF(-10, -8, 12, 19));  // ear
    p.restore();
}

// A hand seen from the side: palm and four fingers laid together.
void hand(QPainter& p, QPointF at, qreal angle, qreal length)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(at);
    p.rotate(angle);
    p.setPen(QPen(ink, 2));
    p.setBrush(skin.darker(106));
    // The position lies within the palm and the fingers point along +x before turning. With a
    // length of 64 the palm runs from -22.4 to 16 and the fingers from 12.8 to 44.8, overlapping
    // it slightly so that no gap shows.
    p.drawRoundedRect(QRectF(-length * 0.35, -length * 0.16, length * 0.6, length * 0.32), 6, 6);
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(length * 0.2, -length * 0.15 + i * length * 0.1, length * 0.5, length * 0.1), 4, 4);
    p.restore();
}

// --- the figures ------------------------------------------------------------------------

void anatomicalPosition(QPainter& p)
{
    title(p, QStringLiteral("Anatomical position"));
    const qreal cx = 200;
    p.setPen(QPen(QColor(120, 130, 150), 1, Qt::DashLine));
    // The midline is drawn before the body, which therefore hides it except where it shows past
    // the figure.
    p.drawLine(QPointF(cx, 38), QPointF(cx, 290));
    // Left and right limbs mirror each other around cx. The arms come before the trunk, so the
    // clothing covers their shoulder ends.
    drawBody(p, {
                    {{cx - 24, 88}, {cx - 34, 140}, 15}, {{cx - 34, 140}, {cx - 40, 188}, 13},
                    {{cx + 24, 88}, {cx + 34, 140}, 15}, {{cx + 34, 140}, {cx + 40, 188}, 13},
                    {{cx, 74}, {cx, 82}, 14},
                    {{cx - 12, 92}, {cx - 12, 160}, 26, cloth}, {{cx + 12, 92}, {cx + 12, 160}, 26, cloth},
                    {{cx - 13, 170}, {cx - 16, 226}, 20, cloth}, {{cx - 16, 226}, {cx - 18, 276}, 15},
                    {{cx + 13, 170}, {cx + 16, 226}, 20, cloth}, {{cx + 16, 226}, {cx + 18, 276}, 15},
                });
    drawHead(p, QPointF(cx, 56), 18);
    // Palms turned forward: thumbs point away from the body.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2));
    p.setBrush(skin);
    // The side is the sign of the x offset, so one loop draws both halves: palm, thumb and foot.
    // The thumb sits at 52, outside the palm at 42, which is what shows the palm facing the
    // viewer.
    for (int side : {-1, 1}) {
        p.drawEllipse(QPointF(cx + side * 42, 200), 8, 11);
        p.drawEllipse(QPointF(cx + side * 52, 194), 3.5, 7);
        p.drawEllipse(QPointF(cx + side * 20, 282), 9, 5);
    }
    arrow(p, QPointF(300, 120), QPointF(300, 60), QColor(40, 90, 160));
    arrow(p, QPointF(300, 200), QPointF(300, 262), QColor(40, 90, 160));
    p.setFont(pixelFont(sans, 12, QFont::Bold));
    p.setPen(QColor(40, 90, 160));
    p.drawText(QRectF(308, 70, 90, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Superior"));
    p.drawText(QRectF(308, 214, 90, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Inferior"));
    // The figure faces the viewer, so the patient's right is on the left of the picture. Swapping
    // these two labels to match the page would make the drawing wrong.
    label(p, QStringLiteral("Patient's right"), QPointF(22, 110), QPointF(cx - 30, 118));
    label(p, QStringLiteral("Patient's left"), QPointF(252, 162), QPointF(cx + 37, 150));
    label(p, QStringLiteral("Palms facing forward"), QPointF(22, 230), QPointF(cx - 42, 204));
    label(p, QStringLiteral("Midline"), QPointF(230, 290), QPointF(cx, 286));
}

void powerLift(QPainter& p)
{
    title(p, QStringLiteral("Power lift"));
    ground(p, 272);
    // Each joint is named once and shared by the limbs that meet there, so moving a point keeps
    // the body connected.
    const QPointF ankle(150, 266), knee(196, 222), hip(140, 200), shoulder(162, 122), elbow(190, 168), wrist(214, 196);
    drawBody(p, {
                    {ankle, knee, 16}, {knee, hip, 22, cloth}, {hip, shoulder, 40, cloth},
                    {shoulder, elbow, 15}, {elbow, wrist, 13}, {ankle, ankle + QPointF(24, 2), 10},
                });
    drawHead(p, QPointF(176, 96), 18);
    // The load, held close.
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(214, 182, 130));
    p.drawRect(QRectF(204, 186, 84, 84));
    p.drawLine(QPointF(204, 206), QPointF(288, 206));
    // The forearm is drawn a second time because the box has just covered its end; this puts the
    // arm in front of the load.
    drawBody(p, {{elbow, wrist, 13}});
    p.setPen(QPen(QColor(40, 120, 70), 2, Qt::DashLine));
    // The guide follows the line from hip to shoulder and runs on a little past both, to show the
    // straight back.
    p.drawLine(QPointF(136, 212), QPointF(168, 104));
    label(p, QStringLiteral("Back kept straight and locked"), QPointF(20, 70), QPointF(150, 158));
    label(p, QStringLiteral("Load held close to the body"), QPointF(296, 120), QPointF(246, 186));
    label(p, QStringLiteral("Feet flat, shoulder-width apart"), QPointF(20, 252), QPointF(158, 268));
    arrow(p, QPointF(350, 258), QPointF(350, 200));
    p.setFont(pixelFont(sans, 12));
    p.setPen(ink);
    p.drawText(QRectF(300, 176, 100, 20), Qt::AlignCenter, QStringLiteral("Legs push up"));
}

// Where a head drawn by headProfile puts a point of its own upright frame.
struct HeadPose {
    QPointF centre;
    qreal angle;
    qreal scale;

    QPointF at(QPointF local) const
    {
        // Rotation, scale and shift as headProfile applies them. With centre (140, 214), angle -90
        // and scale 1.15, the local point (40, 0) on the face lands at (140, 168), straight above
        // the centre.
        const qreal a = qDegreesToRadians(angle);
        return centre + scale * QPointF(local.x() * std::cos(a) - local.y() * std::sin(a),
                                        local.x() * std::sin(a) + local.y() * std::cos(a));
    }
    qreal direction(QPointF from, QPointF to) const
    {
        // Both points go through at(), so the angle is the one seen in the picture, in the degrees
        // QPainter::rotate takes. From (0, 0) to (1, 0) it equals the head's own angle, here -90
        // or -106.
        const QPointF d = at(to) - at(from);
        return qRadiansToDegrees(std::atan2(d.y(), d.x()));
    }
};

void fingertip(QPainter& p, QPointF at, qreal angle)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(at);
    p.rotate(angle);
    p.setPen(QPen(ink, 2));
    p.setBrush(skin.darker(106));
    // The capsule is centred on the given point and looks the same after half a turn, so only the
    // line of the angle matters, not which way it points.
    p.drawRoundedRect(QRectF(-13, -5, 26, 10), 5, 5);
    p.restore();
}

// The patient lies face up with the head to the left and the body to the right.
void supinePatient(QPainter& p, const HeadPose& head)
{
    ground(p, 266);
    const qreal chest = 233;  // the trunk rests on the ground
    // Half of the width 62 plus the 2-unit outline reaches 33 below y = 233, exactly the ground
    // line at 266. The left end follows the neck of the posed head, and the right end's round cap
    // passes x = 400, so the body runs off the picture.
    drawBody(p, {{{head.at(QPointF(-8, 62)).x() + 10, chest}, {392, chest}, 62, cloth}});
    // The head comes after the trunk so that the neck overlaps the clothing.
    headProfile(p, head.centre, head.angle, head.scale);
}

void headTiltChinLift(QPainter& p)
{
    title(p, QStringLiteral("Head-tilt, chin-lift"));
    // At -90 the face would look straight up; the further 16 degrees tip it back towards the
    // crown. Hands, arrows and labels are placed through this pose, so they follow when the angle
    // or centre changes.
    const HeadPose head{{140, 214}, -106, 1.15};
    supinePatient(p, head);
    // Palm flat on the forehead, fingers towards the crown, pressing the head back.
    hand(p, head.at(QPointF(50, -30)), head.direction(QPointF(40, -10), QPointF(30, -40)), 64);
    arrow(p, head.at(QPointF(95, -34)), head.at(QPointF(58, -30)));
    // Two fingertips under the bony chin, lifting it.
    fingertip(p, head.at(QPointF(28, 47)), head.direction(QPointF(0, 0), QPointF(1, 0)));
    fingertip(p, head.at(QPointF(14, 49)), head.direction(QPointF(0, 0), QPointF(1, 0)));
    arrow(p, head.at(QPointF(-10, 76)), head.at(QPointF(30, 76)));  // up, towards the ceiling
    label(p, QStringLiteral("Palm presses the forehead back"), QPointF(16, 60), head.at(QPointF(52, -34)));
    label(p, QStringLiteral("Fingertips lift the bony part of the chin"), QPointF(250, 100),
          head.at(QPointF(28, 50)));
}

void jawThrust(QPainter& p)
{
    title(p, QStringLiteral("Jaw-thrust maneuver"));
    // The angle stays at -90, so the head is not tilted back as it is in the head-tilt figure.
    // Local +y then points right in the picture, which lays the fingertips level.
    const HeadPose head{{140, 214}, -90, 1.15};
    supinePatient(p, head);
    // Fingers behind the angle of the jaw push it forward; the thumb rests on the cheekbone.
    fingertip(p, head.at(QPointF(-6, 36)), head.direction(QPointF(0, 0), QPointF(0, 1)));
    fingertip(p, head.at(QPointF(-14, 30)), head.direction(QPointF(0, 0), QPointF(0, 1)));
    fingertip(p, head.at(QPointF(30, 12)), head.direction(QPointF(0, 0), QPointF(0, 1)));
    arrow(p, head.at(QPointF(-12, 62)), head.at(QPointF(24, 62)));
    label(p, QStringLiteral("Fingers behind the angle of the jaw"), QPointF(250, 110), head.at(QPointF(-10, 36)));
    label(p, QStringLiteral("Thumb rests on the cheekbone"), QPointF(16, 60), head.at(QPointF(30, 12)));
    label(p, QStringLiteral("Jaw pushed forward"), QPointF(250, 160), head.at(QPointF(6, 62)));
}

void recoveryPosition(QPainter& p)
{
    title(p, QStringLiteral("Recovery position (seen from above)"));
    // Lying on the left side, front of the body towards the bottom of the picture.
    const QPointF shoulder(110, 150), hip(228, 152);
    // The trunk is listed first, so the bent leg and the bare arms show on top of it.
    drawBody(p, {
                    {shoulder, hip, 46, cloth},
                    {{hip.x(), 146}, {368, 140}, 22, cloth},                                   // lower leg, straight
                    {{hip.x(), 162}, {280, 236}, 24, cloth}, {{280, 236}, {344, 222}, 17},     // upper leg, bent
                    {{116, 166}, {160, 214}, 14}, {{160, 214}, {210, 226}, 12},                // lower arm, forward
                    {{104, 170}, {88, 204}, 14}, {{88, 204}, {66, 170}, 12},                   // upper arm, hand to cheek
                });
    drawHead(p, QPointF(64, 146), 22);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2));
    p.setBrush(skin.darker(106));
    // The supporting hand is drawn after the head, so it lies over the lower edge of the face
    // instead of disappearing behind it.
    p.drawEllipse(QPointF(62, 166), 11, 8);
    label(p, QStringLiteral("Hand supports the cheek"), QPointF(14, 250), QPointF(62, 172));
    label(p, QStringLiteral("Upper knee bent so the body cannot roll"), QPointF(300, 262), QPointF(282, 236));
    label(p, QStringLiteral("Head tilted so the mouth drains"), QPointF(140, 62), QPointF(56, 130));
}

void tourniquet(QPainter& p)
{
    title(p, QStringLiteral("Tourniquet on the upper arm"));
    const QPointF shoulder(20, 150), elbow(230, 158), wrist(360, 150);
    // The shoulder's round cap passes the left edge of the picture, so the arm appears to continue
    // outside it.
    drawBody(p, {{shoulder, elbow, 58}, {elbow, wrist, 44}});
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2));
    p.setBrush(skin);
    p.drawEllipse(QPointF(378, 150), 20, 24);
    // The wound.
    p.setPen(Qt::NoPen);
    p.setBrush(accentRed);
    p.drawEllipse(QPointF(170, 146), 14, 7);
    p.setBrush(QColor(150, 20, 20));
    p.drawEllipse(QPointF(170, 146), 8, 3);
    // Strap around the arm and the windlass rod across it.
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(44, 64, 96));
    p.drawRect(QRectF(100, 118, 20, 64));
    p.setBrush(QColor(70, 74, 80));
    p.save();
    // Moving the origin to the middle of the strap makes the rod turn about its own centre. The
    // restore below is needed so that the time tag and the labels are not turned with it.
    p.translate(110, 150);
    p.rotate(-35);
    p.drawRoundedRect(QRectF(-6, -40, 12, 80), 4, 4);
    p.restore();
    p.setBrush(QColor(230, 200, 60));
    p.drawRect(QRectF(96, 188, 30, 20));
    p.setFont(pixelFont(sans, 9, QFont::Bold));
    p.setPen(ink);
    // Uses the same rectangle as the tag, so the word stays centred on it; move both together.
    p.drawText(QRectF(96, 188, 30, 20), Qt::AlignCenter, QStringLiteral("TIME"));
    label(p, QStringLiteral("Windlass rod, turned until the bleeding stops"), QPointF(150, 56), QPointF(124, 126));
    label(p, QStringLiteral("Strap"), QPointF(20, 236), QPointF(104, 176));
    label(p, QStringLiteral("Wound"), QPointF(200, 236), QPointF(170, 152));
    label(p, QStringLiteral("Time of application"), QPointF(20, 270), QPointF(100, 204));
}

void ruleOfNines(QPainter& p)
{
    title(p, QStringLiteral("Rule of nines (adult)"));
    const qreal cx = 150;
    // One colour per body region, used for the limbs and again in the key, so the two cannot
    // disagree.
    const QColor head(250, 214, 150), arm(170, 212, 170), trunk(240, 170, 160), leg(160, 190, 230), groin(200, 170, 220);
    // The groin is listed last because the trunk and the legs both reach into its place and would
    // cover it.
    drawBody(p, {
                    {{cx - 28, 92}, {cx - 40, 146}, 16, arm}, {{cx - 40, 146}, {cx - 46, 196}, 14, arm},
                    {{cx + 28, 92}, {cx + 40, 146}, 16, arm}, {{cx + 40, 146}, {cx + 46, 196}, 14, arm},
                    {{cx - 14, 96}, {cx - 14, 166}, 30, trunk}, {{cx + 14, 96}, {cx + 14, 166}, 30, trunk},
                    {{cx - 15, 188}, {cx - 18, 284}, 22, leg}, {{cx + 15, 188}, {cx + 18, 284}, 22, leg},
                    {{cx, 176}, {cx, 182}, 16, groin},
                });
    drawHead(p, QPointF(cx, 62), 22, head);
    p.setFont(pixelFont(sans, 12, QFont::Bold));
    p.setPen(ink);
    p.drawText(QRectF(cx - 30, 52, 60, 20), Qt::AlignCenter, QStringLiteral("9%"));
    p.drawText(QRectF(cx - 30, 118, 60, 20), Qt::AlignCenter, QStringLiteral("18%"));
    p.drawText(QRectF(cx - 92, 150, 40, 20), Qt::AlignCenter, QStringLiteral("9%"));
    p.drawText(QRectF(cx + 52, 150, 40, 20), Qt::AlignCenter, QStringLiteral("9%"));
    p.drawText(QRectF(cx - 66, 226, 40, 20), Qt::AlignCenter, QStringLiteral("18%"));
    p.drawText(QRectF(cx + 26, 226, 40, 20), Qt::AlignCenter, QStringLiteral("18%"));
    p.drawText(QRectF(cx + 10, 186, 40, 20), Qt::AlignCenter, QStringLiteral("1%"));

    // The key, with the back of the trunk that a front view cannot show.
    const QRectF key(252, 52, 136, 160);
    p.setPen(QPen(QColor(170, 176, 186), 1));
    p.setBrush(QColor(248, 249, 252));
    p.drawRoundedRect(key, 6, 6);
    // The front view can mark only one side of the trunk, so its colour has two rows here. With
    // the arms and legs counted twice the sum is 9 + 18 + 18 + 18 + 36 + 1 = 100, the total
    // printed below the key.
    const struct {
        QColor colour;
        const char* text;
    } rows[] = {{head, "Head and neck 9%"}, {arm, "Each arm 9%"}, {trunk, "Front of trunk 18%"},
                {trunk, "Back of trunk 18%"}, {leg, "Each leg 18%"}, {groin, "Genital area 1%"}};
    p.setFont(pixelFont(sans, 11));
    qreal y = key.top() + 10;
    for (const auto& row : rows) {
        p.setPen(QPen(ink, 1));
        p.setBrush(row.colour);
        p.drawRect(QRectF(key.left() + 8, y + 3, 12, 12));
        p.drawText(QRectF(key.left() + 26, y, key.width() - 30, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(row.text));
        // Six rows from y = 62 in steps of 24 put the last at 182 to 200, inside the key's lower
        // edge at 212. Another row would need a taller key.
        y += 24;
    }
    p.setFont(pixelFont(sans, 11, QFont::Bold));
    p.drawText(QRectF(key.left(), key.bottom() + 6, key.width(), 18), Qt::AlignCenter, QStringLiteral("Total 100%"));
}

void tractionSplint(QPainter& p)
{
    title(p, QStringLiteral("Traction splint on the leg"));
    ground(p, 236);
    const QPointF hip(40, 176), knee(196, 186), ankle(318, 190);
    // The last limb is the foot; it points up from the ankle because the patient lies on the back.
    // The splint is painted afterwards, so that it lies over the leg.
    drawBody(p, {{hip, knee, 46, cloth}, {knee, ankle, 34, cloth}, {ankle, ankle + QPointF(14, -30), 20}});
    p.setRenderHint(QPainter::Antialiasing);
    // Frame: a rod from the pad at the top of the thigh to beyond the foot.
    p.setPen(QPen(QColor(120, 126, 136), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(52, 214), QPointF(376, 214));
    p.drawLine(QPointF(376, 214), QPointF(376, 150));
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(60, 64, 72));
    p.drawRoundedRect(QRectF(40, 150, 22, 72), 8, 8);  // ischial pad
    p.setBrush(QColor(44, 64, 96));
    // Each strap runs from y = 160 to 216, across the leg and down onto the rod at 214, which ties
    // the two together.
    for (qreal x : {110.0, 170.0, 236.0, 284.0})        // support straps
        p.drawRect(QRectF(x, 160, 12, 56));
    p.setBrush(QColor(230, 200, 60));
    p.drawRoundedRect(QRectF(318, 176, 18, 30), 5, 5);  // ankle hitch
    p.setPen(QPen(QColor(44, 64, 96), 3));
    // The cord starts at the hitch's right edge and ends at x = 370, just inside the ratchet,
    // which is drawn later and hides its end.
    p.drawLine(QPointF(336, 190), QPointF(370, 172));
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(90, 94, 102));
    p.drawRect(QRectF(366, 160, 20, 24));  // ratchet
    arrow(p, QPointF(300, 120), QPointF(360, 120));
    p.setFont(pixelFont(sans, 12));
    p.setPen(ink);
    p.drawText(QRectF(250, 96, 140, 18), Qt::AlignCenter, QStringLiteral("Traction"));
    label(p, QStringLiteral("Ischial pad"), QPointF(20, 70), QPointF(50, 158));
    label(p, QStringLiteral("Support straps"), QPointF(130, 70), QPointF(176, 164));
    label(p, QStringLiteral("Ankle hitch"), QPointF(240, 272), QPointF(326, 204));
    label(p, QStringLiteral("Frame"), QPointF(120, 272), QPointF(150, 214));
}

// Maps a figure key to the function that draws it. A new figure needs an entry here, with the key
// spelled exactly as the caller passes it, since the comparison is case-sensitive.
const struct {
    const char* key;
    void (*draw)(QPainter&);
} figures[] = {
    {"anatomical-position", anatomicalPosition}, {"power-lift", powerLift},
    {"head-tilt-chin-lift", headTiltChinLift},   {"jaw-thrust", jawThrust},
    {"recovery-position", recoveryPosition},     {"tourniquet", tourniquet},
    {"rule-of-nines", ruleOfNines},              {"traction-splint", tractionSplint},
};

}  // namespace

// Looks the key up and paints only on a match; an unknown key falls out of the loop and returns a
// null image.
QImage figure(QSize size, const QString& key)
{
    for (const auto& entry : figures) {
        if (key != QLatin1String(entry.key))
            continue;
        QImage image = canvasImage(size, Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Line widths and font sizes scale along with the coordinates: an 800 x 600 picture
        // doubles everything. A size that is not 4:3 stretches the drawing, because the two axes
        // scale separately.
        p.scale(size.width() / 400.0, size.height() / 300.0);  // drawn on a 400 x 300 grid
        entry.draw(p);
        // Back to real pixels, so the frame is one pixel wide at any picture size. The half-pixel
        // inset centres the line on the outermost pixels instead of letting half of it fall
        // outside.
        p.resetTransform();
        p.setPen(QPen(QColor(200, 204, 212), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
        // The canvas began as opaque white, so dropping the alpha channel loses nothing.
        return image.convertToFormat(QImage::Format_RGB32);
    }
    return {};
}

}  // namespace art
