/*
 * Draws a print job on a printer or into a PDF and records each call for PrintJobs. A drawing
 * method adds its record first, then asks PagePainter for the painter, which opens the device on
 * first need and carries out the page breaks that NextPage has counted. Finish closes the job,
 * passes on the records and tells the user of a failure; the destructor calls it too, so a job
 * that is simply dropped is still completed. After Finish, drawing calls do nothing.
 */
#include "framework/printing/PrinterGraphics.h"

#include "framework/Dialogs.h"
#include "framework/printing/WholeWrites.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace {

constexpr qreal kPointsPerInch = 72.0;

bool printsToPdf(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat;
}

}  // namespace

PrinterGraphics::PrinterGraphics(std::unique_ptr<QPrinter> printer)
    : Graphics(nullptr, 0, 0)
    , printer_(std::move(printer))
{
    // Positions are measured from the paper's edge, as the page designs give them.
    printer_->setFullPage(true);
    // The size is in points, which are also the drawing units: US Letter, 8.5 by 11 inches, gives
    // 612 by 792.
    const QRectF paper = printer_->pageLayout().fullRect(QPageLayout::Point);
    setSize(qRound(paper.width()), qRound(paper.height()));
}

PrinterGraphics::~PrinterGraphics()
{
    Finish();
}

QString PrinterGraphics::OutputFile() const
{
    return printsToPdf(*printer_) ? printer_->outputFileName() : QString();
}

// A printer draws itself; a PDF is drawn into a file beside the chosen one, which takes its
// place only once the job is written whole.
QPagedPaintDevice* PrinterGraphics::openDevice()
{
    if (!printsToPdf(*printer_))
        return printer_.get();
    const QString path = printer_->outputFileName();
    // Remembered for failureText, which tells the user that an older file was left as it was.
    fileStoodThere_ = QFileInfo::exists(path);
    pdfFile_ = std::make_unique<QSaveFile>(path);
    if (!pdfFile_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        whyFailed_ = pdfFile_->errorString();
        return nullptr;
    }
    // The writer draws into this stream, which passes the bytes to pdfFile_. Each holds a plain
    // pointer to the next, so handOver lets them go in the order writer, stream, file.
    pdfStream_ = std::make_unique<WholeWrites>(pdfFile_.get());
    pdfStream_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    pdfWriter_ = std::make_unique<QPdfWriter>(pdfStream_.get());
    QPageLayout layout = printer_->pageLayout();
    // Full page mode keeps the origin at the paper's corner, as on a printer; margins would shift
    // the drawing.
    layout.setMode(QPageLayout::FullPageMode);
    pdfWriter_->setPageLayout(layout);
    pdfWriter_->setResolution(printer_->resolution());
    pdfWriter_->setPdfVersion(printer_->pdfVersion());
    pdfWriter_->setTitle(printer_->docName());
    pdfWriter_->setCreator(printer_->creator());
    return pdfWriter_.get();
}

bool PrinterGraphics::startPrinting()
{
    // Set before anything can fail, so a device that does not open is tried once only and the user
    // gets one message.
    started_ = true;
    device_ = openDevice();
    auto* painter = new QPainter;
    if (!device_ || !painter->begin(device_)) {
        delete painter;
        failed_ = true;
        return false;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // One drawing unit is one point; text sizes, given as pixel sizes, become points too.
    painter->scale(device_->logicalDpiX() / kPointsPerInch, device_->logicalDpiY() / kPointsPerInch);
    attachPainter(painter, true);
    return true;
}

QPainter* PrinterGraphics::PagePainter()
{
    if (finished_)
        return nullptr;
    if (!started_)
        startPrinting();
    if (failed_)
        return nullptr;
    // Breaks wait here until something is drawn after them, so a NextPage at the very end of a job
    // leaves no blank sheet. Two in a row followed by a drawing do leave an empty page between.
    for (; pendingPageBreaks_ > 0; --pendingPageBreaks_)
        device_->newPage();
    return painter();
}

void PrinterGraphics::NextPage()
{
    if (finished_)
        return;
    // Raised before the record is made, so that the record carries the page begun, not the one
    // left.
    ++page_;
    ++pendingPageBreaks_;
    AddRecord(MakeRecord(QStringLiteral("NextPage")));
}

bool PrinterGraphics::Finish()
{
    // A repeated call, such as the destructor's after an explicit Finish, only gives the same
    // answer again.
    if (finished_)
        return !failed_;
    // A PDF the user asked for is written even when nothing was drawn; a printer gets no sheet.
    if (!started_ && printsToPdf(*printer_))
        startPrinting();
    const bool handedOver = handOver();
    // Set before the message below, so that drawing or finishing again while it is up changes
    // nothing.
    finished_ = true;
    // The lambda takes its own copy of the unmeasured texts, because this object may be gone when
    // the records are read. A failed job is handed over too, with an empty file name.
    PrintJobs::JobFinished(records_, handedOver ? OutputFile() : QString(),
                           [texts = unmeasured_](QList<PrintRecord>& records) mutable { measureTexts(records, texts); });
    if (!handedOver)
        Dialogs::MsgBox(failureText());
    return handedOver;
}

bool PrinterGraphics::handOver()
{
    if (QPainter* p = painter()) {
        if (!p->end())
            failed_ = true;
    }
    attachPainter(nullptr, false);
    // The painter has ended and is detached by now. Letting the writer go before the flush means
    // that nothing can write to the stream after its last bytes are counted.
    pdfWriter_.reset();
    // Without a file this is a printer, and ending the painter has closed its job. One that was
    // never drawn on counts as handed over.
    if (!pdfFile_)
        return !failed_;
    // What is still gathered is written first, every byte counted: the commit would take a failed
    // or short last write for a whole file. A file not committed is removed.
    const bool written = !failed_ && pdfStream_->Flush() && pdfFile_->commit();
    // The reason noted when the file was opened comes first, then the stream's own, then the
    // file's.
    if (!written && whyFailed_.isEmpty())
        whyFailed_ = pdfStream_ && pdfStream_->Failed() ? pdfStream_->WhyFailed() : pdfFile_->errorString();
    // Kept for later Finish calls, which answer from failed_.
    failed_ = !written;
    pdfStream_.reset();
    pdfFile_.reset();
    return written;
}

QString PrinterGraphics::failureText() const
{
    const QString why = whyFailed_.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(whyFailed_);
    if (!printsToPdf(*printer_))
        return QStringLiteral("Nothing was printed.\rThe printer could not take the job%1.").arg(why);
    // Both values go in with one arg call, so a file name that itself contains "%2" is not filled
    // in.
    QString text = QStringLiteral("Nothing was printed.\rThe PDF file \"%1\" could not be written%2.")
                       .arg(QDir::toNativeSeparators(printer_->outputFileName()), why);
    if (fileStoodThere_)
        text += QStringLiteral(" The file that was there before is left as it was.");
    return text;
}

const QList<PrintRecord>& PrinterGraphics::Records() const
{
    // Measures only the texts added since the last read, as measureTexts empties the list.
    measureTexts(records_, unmeasured_);
    return records_;
}

void PrinterGraphics::measureTexts(QList<PrintRecord>& records, QList<UnmeasuredText>& texts)
{
    // Measured in the style each text was drawn in, as DrawString would have measured it.
    Graphics measure(nullptr, 0, 0);
    for (const UnmeasuredText& text : std::as_const(texts)) {
        // text.record is an index into the list, so records may be appended but not removed or
        // reordered while texts wait to be measured.
        PrintRecord& record = records[text.record];
        measure.SetTextFont(record.font);
        measure.SetTextSize(record.size);
        measure.SetBold(record.bold);
        measure.SetItalic(text.italic);
        measure.SetUnderline(text.underline);
        record.width = measure.WidestLine(record.text, record.wrap);
    }
    texts.clear();
}

PrintRecord PrinterGraphics::MakeRecord(const QString& kind) const
{
    // Takes the style as it is now, since the caller may change font or colour before the records
    // are read. Position and size stay 0 for the caller to fill in.
    PrintRecord record;
    record.page = page_;
    record.kind = kind;
    record.font = TextFont();
    record.size = TextSize();
    record.bold = Bold();
    record.color = ForeColor();
    return record;
}

void PrinterGraphics::AddRecord(const PrintRecord& record)
{
    if (!finished_)
        records_.append(record);
}

void PrinterGraphics::DrawString(const QString& text, int x, int y, int wrapWidth)
{
    if (finished_)
        return;
    PrintRecord record = MakeRecord(QStringLiteral("DrawString"));
    record.text = text;
    record.x = x;
    record.y = y;
    record.wrap = wrapWidth;
    record.height = StringHeight(text, wrapWidth);
    // The index is taken before AddRecord appends: with three records stored it is 3, the place
    // the new one gets. Italic and underline travel along because PrintRecord has no field for
    // them, yet they can affect the width.
    unmeasured_.append({records_.size(), Italic(), Underline()});
    AddRecord(record);
    if (PagePainter())
        Graphics::DrawString(text, x, y, wrapWidth);
}

void PrinterGraphics::DrawPicture(const Picture& picture, int x, int y)
{
    if (finished_)
        return;
    recordShape(QStringLiteral("DrawPicture"), x, y, picture.Width(), picture.Height());
    if (PagePainter())
        Graphics::DrawPicture(picture, x, y);
}

void PrinterGraphics::DrawPicture(const Picture& picture, int x, int y, int width, int height,
                                  int sourceX, int sourceY, int sourceWidth, int sourceHeight)
{
    if (finished_)
        return;
    // The record holds the size on the page, not the part of the picture it was taken from.
    recordShape(QStringLiteral("DrawPicture"), x, y, width, height);
    if (PagePainter())
        Graphics::DrawPicture(picture, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

void PrinterGraphics::DrawLine(int x1, int y1, int x2, int y2)
{
    if (finished_)
        return;
    // The end point goes into width and height as it is: a line from (10, 20) to (110, 20) is
    // recorded with width 110 and height 20, not 100 and 0.
    recordShape(QStringLiteral("DrawLine"), x1, y1, x2, y2);
    if (PagePainter())
        Graphics::DrawLine(x1, y1, x2, y2);
}

void PrinterGraphics::DrawRect(int x, int y, int width, int height)
{
    if (finished_)
        return;
    // Recorded before the painter is asked for, so a job whose device did not open still lists
    // what it was told to draw.
    recordShape(QStringLiteral("DrawRect"), x, y, width, height);
    if (PagePainter())
        Graphics::DrawRect(x, y, width, height);
}

void PrinterGraphics::FillRect(int x, int y, int width, int height)
{
    if (finished_)
        return;
    recordShape(QStringLiteral("FillRect"), x, y, width, height);
    // This call is more than a test: it also starts the job and makes the waiting page breaks, so
    // it must come before the base class draws.
    if (PagePainter())
        Graphics::FillRect(x, y, width, height);
}

void PrinterGraphics::DrawOval(int x, int y, int width, int height)
{
    if (finished_)
        return;
    recordShape(QStringLiteral("DrawOval"), x, y, width, height);
    if (PagePainter())
        Graphics::DrawOval(x, y, width, height);
}

void PrinterGraphics::FillOval(int x, int y, int width, int height)
{
    if (finished_)
        return;
    recordShape(QStringLiteral("FillOval"), x, y, width, height);
    if (PagePainter())
        Graphics::FillOval(x, y, width, height);
}

void PrinterGraphics::recordShape(const QString& kind, int x, int y, int width, int height)
{
    PrintRecord record = MakeRecord(kind);
    record.x = x;
    record.y = y;
    record.width = width;
    record.height = height;
    AddRecord(record);
}
