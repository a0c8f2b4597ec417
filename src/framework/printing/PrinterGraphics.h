#pragma once
// The printer's drawing context. Everything is in page points (72 to the inch) with the
// origin at the top-left corner of the paper, not of its printable area; text sizes are
// points too. Width() and Height() are the paper's size in points (612 x 792 for US Letter).
//
// A page goes to the printer only once something is drawn on it, so a job that ends right
// after NextPage() does not feed a blank sheet. The job is handed over by Finish() or when
// the context is destroyed. Every call is recorded (see PrintRecord).
//
// A PDF is written beside its file and put in its place only once written whole: a job that
// cannot be written whole (a full disk, one that fills midway, a folder that takes no file) leaves
// what stood there as it was, and Finish() tells the user so, with the system's reason.

#include "framework/Graphics.h"
#include "framework/printing/PrintRecord.h"

#include <QList>
#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QSaveFile;
class WholeWrites;

class PrinterGraphics : public Graphics {
public:
    // Takes over a printer whose output and paper are already chosen.
    explicit PrinterGraphics(std::unique_ptr<QPrinter> printer);
    ~PrinterGraphics() override;

    void NextPage();
    int Page() const { return page_; }    // the page being drawn on, from 1

    // Hands the job over (the PDF file is complete afterwards); later calls draw nothing. False,
    // told to the user, when the job could not be printed or written whole.
    bool Finish();
    bool Finished() const { return finished_; }
    QString OutputFile() const;           // the PDF being written, empty for a printer

    const QList<PrintRecord>& Records() const;

    void DrawString(const QString& text, int x, int y, int wrapWidth = 0) override;
    void DrawPicture(const Picture& picture, int x, int y) override;
    void DrawPicture(const Picture& picture, int x, int y, int width, int height,
                     int sourceX, int sourceY, int sourceWidth, int sourceHeight) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawRect(int x, int y, int width, int height) override;
    void FillRect(int x, int y, int width, int height) override;
    void DrawOval(int x, int y, int width, int height) override;
    void FillOval(int x, int y, int width, int height) override;

    // For drawing helpers of the printing layer (styled text): the painter of the current
    // page in points, started on demand; nullptr once finished or if the printer failed.
    QPainter* PagePainter();
    // A record filled with the page and the text settings in effect.
    PrintRecord MakeRecord(const QString& kind) const;
    void AddRecord(const PrintRecord& record);

private:
    void recordShape(const QString& kind, int x, int y, int width, int height);
    bool startPrinting();
    QPagedPaintDevice* openDevice();
    bool handOver();
    QString failureText() const;

    // The widths of drawn texts are measured only when the records are read: nothing but a
    // reader of the records needs them, and measuring a wrapped text again costs as much as
    // drawing it.
    struct UnmeasuredText {
        qsizetype record;
        bool italic;
        bool underline;
    };
    static void measureTexts(QList<PrintRecord>& records, QList<UnmeasuredText>& texts);

    std::unique_ptr<QPrinter> printer_;
    // A PDF job: the file written beside the chosen one, every write into it counted, and the
    // writer drawing into it.
    std::unique_ptr<QSaveFile> pdfFile_;
    std::unique_ptr<WholeWrites> pdfStream_;
    std::unique_ptr<QPdfWriter> pdfWriter_;
    QPagedPaintDevice* device_ = nullptr;   // what the painter draws on
    QString whyFailed_;                     // the system's reason, when it gave one
    bool fileStoodThere_ = false;           // the chosen PDF existed before the job
    mutable QList<PrintRecord> records_;
    mutable QList<UnmeasuredText> unmeasured_;
    int page_ = 1;
    int pendingPageBreaks_ = 0;   // NextPage calls not yet sent to the printer
    bool started_ = false;
    bool failed_ = false;
    bool finished_ = false;
};
