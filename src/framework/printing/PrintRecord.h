#pragma once
// What a print job drew, call by call, so that tests can check printed positions exactly
// without reading the paper back.

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

struct PrintRecord {
    int page = 1;           // page the call drew on, from 1; for NextPage the page it began
    QString kind;           // DrawString, DrawPicture, DrawLine, DrawRect, FillRect, DrawOval,
                            // FillOval, NextPage, StyledText
    QString text;           // DrawString: the text as given; StyledText: the plain text of the block
    int x = 0;              // DrawString: left edge; DrawLine: start
    int y = 0;              // DrawString: baseline of the first line; StyledText: top of the block
    int wrap = 0;           // DrawString: wrap width (0 = unwrapped); StyledText: layout width
    QString font;           // typeface name as set on the context
    int size = 0;           // text size in points as set (0 = the default size)
    bool bold = false;
    QColor color;           // the fore colour in effect
    int width = 0;          // DrawString: widest drawn line (as read from a finished job or
                            // PrinterGraphics::Records()); pictures and shapes: their size;
                            // DrawLine: end x
    int height = 0;         // DrawString: height of the drawn lines; StyledText: height used;
                            // DrawLine: end y
};

// The jobs handed over during this run, newest last. A print usually releases its context
// inside the handler that made it, so tests look at the finished job here.
class PrintJobs {
public:
    static QList<PrintRecord> LastJobRecords();
    static QString LastJobOutputFile();   // the PDF written, empty for a printer
    static int FinishedCount();
    static void Clear();                  // forget every finished job (between tests)

    // Fills in what a job left to be worked out when its records are read.
    using Completion = std::function<void(QList<PrintRecord>&)>;
    // Called by a printer context when its job is handed over.
    static void JobFinished(const QList<PrintRecord>& records, const QString& outputFile,
                            Completion complete = nullptr);
};
