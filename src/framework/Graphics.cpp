#include "framework/Graphics.h"

#include "data/Text.h"

#include <QGuiApplication>
#include <QHash>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>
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

struct Graphics::Wrapped {
    QString text;
    int wrapWidth = 0;
    QStringList lines;
    QList<qreal> widths;   // each line's width, negative until it is measured
};

namespace {

// The widths of words measured in one font: the texts of a print share most of their words, and
// measuring a word shapes it anew each time. Kept to a bounded number of words.
class WordWidths {
public:
    qreal of(const QFontMetricsF& metrics, const QString& word)
    {
        const auto known = widths_.constFind(word);
        if (known != widths_.cend())
            return *known;
        if (widths_.size() >= kMostWords)
            widths_.clear();
        const qreal width = metrics.horizontalAdvance(word);
        widths_.insert(word, width);
        return width;
    }

private:
    static constexpr qsizetype kMostWords = 8192;
    QHash<QString, qreal> widths_;
};

}  // namespace

struct Graphics::TextCache {
    // The settings the font was made from.
    QString family;
    int size;
    bool bold;
    bool italic;
    bool underline;

    QFont font;
    QFontMetricsF metrics;
    WordWidths words;
    // The texts last broken into lines: a print measures a text, then draws it.
    std::array<Wrapped, 2> recent;
    int nextRecent = 0;

    bool madeFor(const Graphics& g) const
    {
        return size == g.TextSize() && bold == g.Bold() && italic == g.Italic() && underline == g.Underline()
               && family == g.TextFont();
    }
};

namespace {

// A print switches among a title, a foot and a body font; more are rarely in use at once.
constexpr std::size_t kFontsKept = 4;

// Widths of words measured one by one add up to the width of the line they make, except for
// the kerning next to each space, which is far less than this share of the text size.
constexpr qreal kKerningSlackPerSpace = 0.25;

// A paragraph longer than this is wider than any wrap width in its first part already: measuring
// all of it, megabytes in one call, would only say so slowly.
constexpr int kSurelyWiderAfter = 4096;
// Words broken into lines between two calls of the pace.
constexpr int kWordsBetweenPaces = 2048;

class LineBreaker {
public:
    LineBreaker(const QFontMetricsF& metrics, WordWidths& words, qreal textSize, int wrapWidth,
                const std::function<void()>& pace)
        : metrics_(metrics)
        , words_(words)
        , pace_(pace)
        , wrapWidth_(wrapWidth)
        , space_(metrics.horizontalAdvance(u' '))
        , slackPerSpace_(kKerningSlackPerSpace * textSize)
    {
    }

    void add(const QString& paragraph)
    {
        if (wrapWidth_ <= 0) {
            addLine(paragraph, -1);
            return;
        }
        if (paragraph.size() > kSurelyWiderAfter && metrics_.horizontalAdvance(paragraph, kSurelyWiderAfter) > wrapWidth_) {
            breakAtSpaces(paragraph);
            return;
        }
        const qreal whole = metrics_.horizontalAdvance(paragraph);
        if (whole <= wrapWidth_) {
            addLine(paragraph, whole);
            return;
        }
        breakAtSpaces(paragraph);
    }

    QStringList lines;
    QList<qreal> widths;

private:
    void addLine(const QString& line, qreal width)
    {
        lines << line;
        widths << width;
    }

    // Words are added to the line while the line, measured whole, fits the wrap width. Measuring
    // the growing line again for every word made long texts slow, so its width is the sum of its
    // words' widths, and it is measured whole only when that sum is too near the wrap width to
    // decide. A tab's width depends on where it stands, so a paragraph with one is measured whole.
    void breakAtSpaces(const QString& paragraph)
    {
        const qreal slackPerSpace = paragraph.contains(u'\t') ? qInf() : slackPerSpace_;
        QString line;
        qreal lineWidth = 0;
        int unmeasuredSpaces = 0;   // spaces of the line since it was last measured whole
        const QStringList words = paragraph.split(u' ');
        for (const QString& word : words) {
            if (pace_ && ++wordsSincePace_ == kWordsBetweenPaces) {
                wordsSincePace_ = 0;
                pace_();
            }
            const qreal wordWidth = words_.of(metrics_, word);
            const bool first = line.isEmpty();
            const QString candidate = first ? word : line + u' ' + word;
            qreal width = first ? wordWidth : lineWidth + space_ + wordWidth;
            int spaces = first ? 0 : unmeasuredSpaces + 1;
            const qreal slack = spaces * slackPerSpace;
            if (spaces > 0 && width + slack > wrapWidth_ && width - slack <= wrapWidth_) {
                width = metrics_.horizontalAdvance(candidate);
                spaces = 0;
            }
            if (width <= wrapWidth_) {
                line = candidate;
                lineWidth = width;
                unmeasuredSpaces = spaces;
                continue;
            }
            if (!line.isEmpty())
                addLine(line, unmeasuredSpaces == 0 ? lineWidth : -1);
            // A word wider than the wrap width is broken where it no longer fits.
            line = word;
            lineWidth = wordWidth;
            unmeasuredSpaces = 0;
            if (lineWidth > wrapWidth_)
                breakWord(line, lineWidth);
        }
        addLine(line, unmeasuredSpaces == 0 ? lineWidth : -1);
    }

    // Cuts pieces off the front of a word too wide for a line, each the longest that fits (at
    // least one letter), until the rest fits; leaves the rest and its width. Measuring the whole
    // rest after every cut, and every length from one letter up, made a word of thousands of
    // letters take seconds: the search starts from the last piece's length, and the rest is
    // measured whole only once it is no longer than a piece.
    void breakWord(QString& rest, qreal& restWidth)
    {
        const auto fits = [&](int length) { return metrics_.horizontalAdvance(rest.left(length)) <= wrapWidth_; };
        int guess = 1;
        while (rest.size() > 1) {
            int fit = std::clamp(guess, 1, int(rest.size()));
            if (fits(fit)) {
                while (fit < rest.size() && fits(fit + 1))
                    ++fit;
            } else {
                while (fit > 1 && !fits(fit))
                    --fit;
            }
            if (fit == rest.size())
                break;   // the rest fits
            addLine(rest.left(fit), -1);
            rest = rest.mid(fit);
            guess = fit;
        }
        restWidth = metrics_.horizontalAdvance(rest);
    }

    const QFontMetricsF& metrics_;
    WordWidths& words_;
    const std::function<void()>& pace_;
    int wordsSincePace_ = 0;
    const int wrapWidth_;
    const qreal space_;
    const qreal slackPerSpace_;
};

}  // namespace

Graphics::TextCache& Graphics::textCache() const
{
    for (std::size_t i = 0; i < textCaches_.size(); ++i) {
        if (textCaches_[i]->madeFor(*this)) {
            if (i > 0)
                std::rotate(textCaches_.begin(), textCaches_.begin() + i, textCaches_.begin() + i + 1);
            return *textCaches_.front();
        }
    }
    QFont font(resolveFamily(textFont_));
    // Sizes are in drawing units (points on paper, pixels on screen), as the designs give them.
    font.setPixelSize(textSize_ > 0 ? textSize_ : kPlatformTextSize);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    if (textCaches_.size() == kFontsKept)
        textCaches_.pop_back();
    textCaches_.insert(textCaches_.begin(),
                       std::unique_ptr<TextCache>(new TextCache{textFont_, textSize_, bold_, italic_, underline_, font,
                                                                QFontMetricsF(font), {}, {}, 0}));
    return *textCaches_.front();
}

const Graphics::Wrapped& Graphics::wrapped(const QString& s, int wrapWidth) const
{
    TextCache& cache = textCache();
    for (const Wrapped& recent : cache.recent) {
        if (recent.wrapWidth == wrapWidth && recent.text == s && !recent.lines.isEmpty())
            return recent;
    }
    LineBreaker breaker(cache.metrics, cache.words, cache.font.pixelSize(), wrapWidth, pace_);
    const QStringList paragraphs = text::ToDisplayLines(s).split(u'\n');
    for (const QString& paragraph : paragraphs)
        breaker.add(paragraph);
    Wrapped& slot = cache.recent[cache.nextRecent];
    cache.nextRecent = (cache.nextRecent + 1) % int(cache.recent.size());
    slot = {s, wrapWidth, breaker.lines, breaker.widths};
    return slot;
}

QFont Graphics::CurrentFont() const
{
    return textCache().font;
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
    return wrapped(s, wrapWidth).lines;
}

int Graphics::WidestLine(const QString& s, int wrapWidth) const
{
    auto& lines = const_cast<Wrapped&>(wrapped(s, wrapWidth));
    const QFontMetricsF& metrics = textCache().metrics;
    qreal widest = 0;
    for (int i = 0; i < lines.lines.size(); ++i) {
        if (lines.widths[i] < 0)
            lines.widths[i] = metrics.horizontalAdvance(lines.lines[i]);
        widest = std::max(widest, lines.widths[i]);
    }
    return static_cast<int>(std::ceil(widest));
}

int Graphics::TextHeight() const
{
    return static_cast<int>(std::ceil(textCache().metrics.height()));
}

int Graphics::TextAscent() const
{
    return static_cast<int>(std::ceil(textCache().metrics.ascent()));
}

int Graphics::StringWidth(const QString& s) const
{
    return static_cast<int>(std::ceil(textCache().metrics.horizontalAdvance(s)));
}

int Graphics::StringHeight(const QString& s, int wrapWidth) const
{
    return wrapped(s, wrapWidth).lines.size() * TextHeight();
}

void Graphics::DrawString(const QString& s, int x, int y, int wrapWidth)
{
    if (!painter_)
        return;
    applyPen();
    const QStringList lines = WrapLines(s, wrapWidth);
    painter_->setFont(textCache().font);
    const int lineHeight = TextHeight();
    int baseline = y;
    for (const QString& line : lines) {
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
