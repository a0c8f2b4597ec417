#pragma once
// A fresh copy of the print bank for every test, the main window launched on a chapter from the
// hub as the student does, the printing centre opened from the main window's "Print", and the
// finished print job read back call by call.

#include "framework/printing/Printing.h"
#include "printing/frmBuild.h"
#include "questions/DrillFixture.h"

#include <QDir>
#include <QProcess>

class PrintCentreTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("print_bank")).isEmpty()); }

public:
    static constexpr QRgb kTitleRed = 0xCC0000;
    static constexpr QRgb kTextNavy = 0x000080;

    // The main window on the chapter ("All" for the whole bank) and the printing centre in front.
    static frmBuild* OpenCentre(const QString& chapter)
    {
        frmMain* main = Launch(chapter);
        if (!main)
            return nullptr;
        main->cmdBuild->Push();
        EXPECT_TRUE(frmBuild::exists());
        return frmBuild::exists() ? frmBuild::instance() : nullptr;
    }

    // The next print dialog is confirmed, printing into a PDF in the test's home folder.
    static QString QueuePdf(const QString& name = QStringLiteral("print.pdf"))
    {
        const QString path = QDir::home().filePath(name);
        Responder().QueuePrintToPdf(path);
        return path;
    }

    // The text the last finished job drew, call by call.
    static QList<PrintRecord> DrawnStrings()
    {
        QList<PrintRecord> strings;
        for (const PrintRecord& record : PrintJobs::LastJobRecords()) {
            if (record.kind == QStringLiteral("DrawString"))
                strings.append(record);
        }
        return strings;
    }

    static QStringList Texts(const QList<PrintRecord>& records)
    {
        QStringList texts;
        for (const PrintRecord& record : records)
            texts << record.text;
        return texts;
    }

    // The PDF's text as pdftotext reads it, in reading order.
    static QString PdfText(const QString& path)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};
