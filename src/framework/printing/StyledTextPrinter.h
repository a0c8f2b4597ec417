#pragma once
// Prints a text area's styled text (its typefaces, sizes, styles and colours as they show)
// on a printer context. The text is laid out once at a width in points and drawn in
// successive blocks, each continuing where the one before ended and holding the whole lines
// that fit in its height. A text area's sizes are drawing units, so they print as points.
// The lines are drawn one by one (text, styles, colours, inline pictures); list bullets,
// tables and paragraph backgrounds are not printed: the program's areas hold none.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <memory>

class PrinterGraphics;
class QObject;
class QTextDocument;
class TextArea;

class StyledTextPrinter {
public:
    // A copy of the text as it stands now is printed; later edits of the area do not count.
    StyledTextPrinter(const TextArea& area, PrinterGraphics& graphics, int width);
    // A document without a colour of its own prints in textColor; nullptr prints nothing.
    StyledTextPrinter(const QTextDocument* document, PrinterGraphics& graphics, int width,
                      const QColor& textColor = Qt::black);
    ~StyledTextPrinter();

    StyledTextPrinter(const StyledTextPrinter&) = delete;
    StyledTextPrinter& operator=(const StyledTextPrinter&) = delete;

    // Whether the whole text has been drawn (at once for an empty text).
    bool EndOfText() const;

    // Draws the next lines that fit in a block of the given height with its top-left corner
    // at (left, top) on the current page; a single line taller than the block is drawn all
    // the same. Returns the y where the drawn lines end (top when nothing was left).
    int DrawBlock(int left, int top, int height);

    // Draws the rest of the text from (left, top) down to bottom, then on as many new pages
    // as it needs, from nextPagesTop (top when negative) to bottom. Returns the y where the
    // text ended on the last page.
    int DrawFlowing(int left, int top, int bottom, int nextPagesTop = -1);

private:
    struct Line {
        int paragraph;    // block number in the laid-out copy
        int index;        // line within the paragraph
        QPointF origin;   // of the paragraph in the laid-out text
        qreal top;
        qreal bottom;
        QString text;
    };
    void collectLines();

    std::unique_ptr<QObject> fetcher_;   // the copy's parent; outlives it
    std::unique_ptr<QTextDocument> document_;
    PrinterGraphics& graphics_;
    int width_;
    QColor textColor_;
    QList<Line> lines_;
    int nextLine_ = 0;
};
