// The print dialog service: cancelling prints nothing; confirming prints into a PDF.

#include "PrintFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Five bytes are just the length of "%PDF-". A file that cannot be opened gives an empty array,
// which fails the comparison.
QByteArray head(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
}

}  // namespace

TEST_F(PrintToPdf, CancelledDialogGivesNoContextAndWritesNothing)
{
    // Queued first, because the dialog is answered while the printer is being opened.
    Responder().QueueCancel();
    EXPECT_EQ(Printing::OpenPrinterGraphics(), nullptr);
    ASSERT_EQ(Responder().Requests().size(), 1);
    EXPECT_EQ(Responder().Requests()[0].kind, DialogKind::Print);
    EXPECT_EQ(PrintJobs::FinishedCount(), 0);
    // Looks at the whole folder, so a file under another name would be noticed too.
    EXPECT_TRUE(QDir(QFileInfo(pdfPath()).path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PrintToPdf, ConfirmedDialogPrintsIntoTheChosenPdf)
{
    std::unique_ptr<PrinterGraphics> g = openPrinter(QStringLiteral("chosen.pdf"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->OutputFile(), pdfPath(QStringLiteral("chosen.pdf")));
    g->DrawString(QStringLiteral("Answer Key"), 40, 20);
    // Releasing the context finishes the job; the file is read only after that.
    g.reset();
    EXPECT_EQ(head(pdfPath(QStringLiteral("chosen.pdf"))), QByteArray("%PDF-"));
    EXPECT_TRUE(pdf::Text(pdfPath(QStringLiteral("chosen.pdf"))).contains(QStringLiteral("Answer Key")));
}

TEST_F(PrintToPdf, ConfirmedWithoutFilePrintsIntoTheTemporaryFolder)
{
    // Confirms without naming a file, so the service has to choose one itself.
    Responder().QueueYes();
    std::unique_ptr<PrinterGraphics> g = Printing::OpenPrinterGraphics();
    ASSERT_TRUE(g);
    const QString output = g->OutputFile();
    EXPECT_EQ(QFileInfo(output).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_TRUE(output.endsWith(QStringLiteral(".pdf")));
    g->DrawString(QStringLiteral("Flash"), 150, 75);
    // Finished by hand while the context still lives, so the file must be complete before the
    // release.
    g->Finish();
    EXPECT_EQ(PrintJobs::LastJobOutputFile(), output);
    EXPECT_TRUE(pdf::Text(output).contains(QStringLiteral("Flash")));
    // The file lies in the general temporary folder, so the test clears it away itself.
    QFile::remove(output);
}

// A job with nothing drawn on it (an empty question set) still gives the PDF asked for.
TEST_F(PrintToPdf, EmptyJobStillWritesTheChosenPdf)
{
    // The context is released at once, with nothing drawn and no page turned.
    openPrinter().reset();
    EXPECT_EQ(PrintJobs::FinishedCount(), 1);
    EXPECT_TRUE(PrintJobs::LastJobRecords().isEmpty());
    EXPECT_EQ(pdf::PageCount(pdfPath()), 1);
    // Trimmed because pdftotext ends a page with a form feed even when the page is blank.
    EXPECT_TRUE(pdf::Text(pdfPath()).trimmed().isEmpty());
}
