/*
 * Lays out a private copy of a styled text once, keeps a flat list of its lines with their
 * vertical extents, and pours those lines onto pages. DrawBlock takes lines from nextLine_ on and
 * moves that index forward, so successive calls continue one another; DrawFlowing repeats it with
 * a page break between blocks. Each block is also recorded on the graphics context.
 */
#include "framework/printing/StyledTextPrinter.h"

#include "framework/PlainText.h"
#include "framework/TextControls.h"
#include "framework/printing/PrinterGraphics.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>

namespace {

// The copy reads no picture its text names: its parent answers for them.
std::unique_ptr<QTextDocument> copyOf(const QTextDocument* document, QObject* parent)
{
    if (!document)
        return std::make_unique<QTextDocument>(parent);
    return std::unique_ptr<QTextDocument>(document->clone(parent));
}

}  // namespace

StyledTextPrinter::StyledTextPrinter(const TextArea& area, PrinterGraphics& graphics, int width)
    : StyledTextPrinter(area.Document(), graphics, width, area.TextColor())
{
}

StyledTextPrinter::StyledTextPrinter(const QTextDocument* document, PrinterGraphics& graphics,
                                     int width, const QColor& textColor)
    : fetcher_(std::make_unique<plaintext::FetchesNothing>())
    , document_(copyOf(document, fetcher_.get()))
    , graphics_(graphics)
    , width_(width)
    , textColor_(textColor)
{
    // The block's left edge is where the text begins, and it wraps at exactly the width.
    document_->setDocumentMargin(0);
    // The width must be set before collectLines reads the layout, because wrapping decides which
    // lines exist.
    document_->setTextWidth(width);
    collectLines();
}

StyledTextPrinter::~StyledTextPrinter() = default;

void StyledTextPrinter::collectLines()
{
    // An empty document still holds one block; leaving lines_ empty makes EndOfText true at once.
    if (document_->isEmpty())
        return;
    QAbstractTextDocumentLayout* layout = document_->documentLayout();
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* blockLayout = block.layout();
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        const QString text = block.text();
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            QString lineText = text.mid(line.textStart(), line.textLength());
            // A soft break within a paragraph goes into the record as a newline; drawing uses the
            // layout, not this string.
            lineText.replace(QChar::LineSeparator, u'\n');
            const qreal top = origin.y() + line.y();
            lines_.append({block.blockNumber(), i, origin, top, top + line.height(), lineText});
        }
    }
}

bool StyledTextPrinter::EndOfText() const
{
    return nextLine_ >= lines_.size();
}

int StyledTextPrinter::DrawBlock(int left, int top, int height)
{
    if (EndOfText())
        return top;
    const qreal from = lines_[nextLine_].top;
    int last = nextLine_;
    while (last + 1 < lines_.size() && lines_[last + 1].bottom - from <= height)
        ++last;
    const qreal to = lines_[last].bottom;

    PrintRecord record = graphics_.MakeRecord(QStringLiteral("StyledText"));
    for (int i = nextLine_; i <= last; ++i) {
        // Only a new paragraph adds a newline to the record; the lines of a wrapped paragraph are
        // joined as they stand.
        if (lines_[i].index == 0 && i > nextLine_)
            record.text += u'\n';
        record.text += lines_[i].text;
    }
    record.x = left;
    record.y = top;
    record.wrap = width_;
    record.width = width_;
    record.height = static_cast<int>(std::ceil(to - from));
    const QFont font = document_->defaultFont();
    record.font = font.family();
    record.size = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF());
    record.color = textColor_;
    graphics_.AddRecord(record);

    if (QPainter* painter = graphics_.PagePainter()) {
        // Line by line, so that the page holds this block's lines and no hidden neighbours.
        painter->save();
        // Turns layout y into page y: with the first line at 120 and top at 72, the shift of -48
        // puts it at 72.
        painter->translate(left, top - from);
        for (int i = nextLine_; i <= last; ++i) {
            const Line& line = lines_[i];
            painter->setPen(textColor_);
            document_->findBlockByNumber(line.paragraph).layout()->lineAt(line.index).draw(painter, line.origin);
        }
        painter->restore();
    }
    // Moves on even without a painter, so the loop in DrawFlowing ends after a printer failure
    // too.
    nextLine_ = last + 1;
    return top + record.height;
}

int StyledTextPrinter::DrawFlowing(int left, int top, int bottom, int nextPagesTop)
{
    if (nextPagesTop < 0)
        nextPagesTop = top;
    int end = DrawBlock(left, top, bottom - top);
    while (!EndOfText()) {
        graphics_.NextPage();
        end = DrawBlock(left, nextPagesTop, bottom - nextPagesTop);
    }
    return end;
}
