#pragma once
// A print confirmed into a PDF of the test's home folder, and the finished job read back call
// by call.

#include "framework/Graphics.h"
#include "framework/printing/Printing.h"
#include "support/TestResponder.h"
#include "support/Patience.h"

#include <QImage>

#include <QDir>
#include <QProcess>

// The next print dialog is confirmed, printing into this PDF; its path.
inline QString QueuePdf(const QString& name = QStringLiteral("print.pdf"))
{
    const QString path = QDir::home().filePath(name);
    Responder().QueuePrintToPdf(path);
    return path;
}

// The calls of one kind ("DrawString", "DrawPicture", ...) the last finished job made, in order.
inline QList<PrintRecord> LastJobCalls(const QString& kind)
{
    QList<PrintRecord> calls;
    for (const PrintRecord& record : PrintJobs::LastJobRecords()) {
        if (record.kind == kind)
            calls.append(record);
    }
    return calls;
}

// The text the last finished job drew, call by call.
inline QList<PrintRecord> DrawnStrings()
{
    return LastJobCalls(QStringLiteral("DrawString"));
}

// The texts of some records, in order.
inline QStringList Texts(const QList<PrintRecord>& records)
{
    QStringList texts;
    for (const PrintRecord& record : records)
        texts << record.text;
    return texts;
}

// The PDF's text as pdftotext reads it, in reading order; empty when it cannot be read.
inline QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!process.waitForFinished(patience::Ms()) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The lowest point of what a record draws. A string's y is its first baseline: its letters rise
// the ascent of its face and size above it and end its height below that.
inline int InkBottom(const PrintRecord& r)
{
    if (r.kind != QStringLiteral("DrawString"))
        return r.y + r.height;
    QImage probe(8, 8, QImage::Format_RGB32);
    Graphics measure(&probe);
    measure.SetTextFont(r.font);
    measure.SetTextSize(r.size);
    measure.SetBold(r.bold);
    return r.y - measure.TextAscent() + r.height;
}

// The top of a foot line's letters: they rise less than its size (10 point) above its baseline.
constexpr int kFootTop = 730 - 10;
