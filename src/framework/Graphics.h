#pragma once
// A drawing context: a window's or canvas's painting, a picture, or a printed page.
// Positions are whole units with the origin at the top left; text is drawn with y at the
// baseline of its first line. Carriage returns in a text are line breaks.

#include "framework/Picture.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

class Graphics {
public:
    explicit Graphics(QPaintDevice* device);               // paints on the device until destroyed
    Graphics(QPainter* painter, int width, int height);     // borrows a painter that is already active
    virtual ~Graphics();

    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& c) { foreColor_ = c; }
    QString TextFont() const { return textFont_; }
    void SetTextFont(const QString& family) { textFont_ = family; }
    int TextSize() const { return textSize_; }              // 0 is the platform's size
    void SetTextSize(int size) { textSize_ = size; }
    bool Bold() const { return bold_; }
    void SetBold(bool on) { bold_ = on; }
    bool Italic() const { return italic_; }
    void SetItalic(bool on) { italic_ = on; }
    bool Underline() const { return underline_; }
    void SetUnderline(bool on) { underline_ = on; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int w) { penWidth_ = w; }

    // Text. A wrap width of 0 draws each line as it stands.
    virtual void DrawString(const QString& text, int x, int y, int wrapWidth = 0);
    int StringWidth(const QString& text) const;
    int StringHeight(const QString& text, int wrapWidth) const;  // height the drawn lines take
    int TextHeight() const;                                      // one line
    int TextAscent() const;
    // The lines DrawString draws for the text: the one line breaker shared by drawing and measuring.
    QStringList WrapLines(const QString& text, int wrapWidth) const;
    // The width of the widest of those lines.
    int WidestLine(const QString& text, int wrapWidth) const;
    // Called now and then while a long text is broken into lines: a print yields there, so that a
    // text of megabytes leaves the windows painted. Never set where the lines are drawn for a paint.
    void SetPace(std::function<void()> pace) { pace_ = std::move(pace); }

    // Pictures: whole at (x, y), or a source rectangle scaled into a destination rectangle.
    virtual void DrawPicture(const Picture& picture, int x, int y);
    virtual void DrawPicture(const Picture& picture, int x, int y, int width, int height,
                             int sourceX, int sourceY, int sourceWidth, int sourceHeight);

    virtual void DrawLine(int x1, int y1, int x2, int y2);
    virtual void DrawRect(int x, int y, int width, int height);
    virtual void FillRect(int x, int y, int width, int height);
    virtual void DrawOval(int x, int y, int width, int height);
    virtual void FillOval(int x, int y, int width, int height);

    QFont CurrentFont() const;

protected:
    QPainter* painter() const { return painter_; }
    void setSize(int width, int height)
    {
        width_ = width;
        height_ = height;
    }
    // For contexts (printing) that set their painter up after construction.
    void attachPainter(QPainter* painter, bool owned);

private:
    struct TextCache;
    struct Wrapped;
    // The font in effect with its metrics, and the texts last broken into lines in it.
    TextCache& textCache() const;
    const Wrapped& wrapped(const QString& text, int wrapWidth) const;
    void applyPen() const;

    QPainter* painter_ = nullptr;
    bool ownsPainter_ = false;
    int width_ = 0;
    int height_ = 0;
    QColor foreColor_ = Qt::black;
    QString textFont_ = QStringLiteral("System");
    int textSize_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    int penWidth_ = 1;
    // A print measures a text for its height and then draws it: fonts and line breaks are
    // worked out once per font and text, not on every call.
    mutable std::vector<std::unique_ptr<TextCache>> textCaches_;
    std::function<void()> pace_;
};
