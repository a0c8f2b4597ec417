#pragma once

// Small drawing helpers shared by the painters.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <random>

namespace art {

QColor mix(const QColor& a, const QColor& b, qreal t);
QColor withAlpha(QColor colour, int alpha);

// A picture to paint on, filled with one colour.
QImage canvasImage(QSize size, const QColor& fill);

// Font by pixel size, so pictures come out the same whatever the screen's resolution.
QFont pixelFont(const QString& family, int pixelSize, int weight = QFont::Normal, bool italic = false);

void fillVertical(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom);

// Text with a soft drop shadow, for titles laid over pictures.
void shadowedText(QPainter& p, const QRectF& rect, int flags, const QString& text, const QColor& colour,
                  const QColor& shadow, qreal offset);

// Deterministic randomness: the same pictures come out of every build.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}
    qreal real(qreal low, qreal high) { return std::uniform_real_distribution<qreal>(low, high)(m_engine); }
    int integer(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    bool chance(qreal p) { return real(0, 1) < p; }

private:
    std::mt19937 m_engine;
};

struct LighthouseColours {
    QColor body;
    QColor band;
    QColor lantern;
    QColor outline;
};

// A striped lighthouse standing on the bottom edge of box; the lamp shines a beam when lit.
void drawLighthouse(QPainter& p, const QRectF& box, const LighthouseColours& colours, bool lit);

}  // namespace art
