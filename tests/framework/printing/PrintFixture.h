#pragma once
// A print into a PDF of the test's own temporary folder, confirmed through the dialog
// responder the way every print of the program starts.

#include "PdfReader.h"
#include "framework/printing/Printing.h"
#include "support/TestResponder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class PrintToPdf : public ::testing::Test {
protected:
    void SetUp() override { PrintJobs::Clear(); }

    QString pdfPath(const QString& name = QStringLiteral("print.pdf")) const { return folder_.filePath(name); }

    // The print dialog, confirmed with the PDF file chosen.
    std::unique_ptr<PrinterGraphics> openPrinter(const QString& name = QStringLiteral("print.pdf"))
    {
        Responder().QueuePrintToPdf(pdfPath(name));
        return Printing::OpenPrinterGraphics();
    }

    static QList<PrintRecord> recordsOfKind(const QList<PrintRecord>& records, const QString& kind)
    {
        QList<PrintRecord> found;
        for (const PrintRecord& r : records) {
            if (r.kind == kind)
                found << r;
        }
        return found;
    }

    // The word of the PDF that starts at x on the page with its baseline at y, if any: the
    // baseline lies inside the word's box, in its lower part (above the descent).
    static const PdfWord* wordAt(const QList<PdfWord>& words, int page, const QString& text, double x, double y)
    {
        for (const PdfWord& w : words) {
            if (w.page == page && w.text == text && qAbs(w.xMin - x) <= 0.5 && w.yMin < y && y < w.yMax
                && w.yMax - y < (w.yMax - w.yMin) * 0.35)
                return &w;
        }
        return nullptr;
    }

private:
    QTemporaryDir folder_;
};
