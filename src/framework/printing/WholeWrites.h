#pragma once
// A device that gathers what is written and passes it to an unbuffered file in large pieces,
// counting every byte: a piece the file takes only in part is written on from where it stopped,
// so that a disk that has filled says so, and the failure is kept. Qt's file layer takes a short
// count from the disk for no error, or for one without a reason, and the PDF writer stops writing
// at it without a word; a job written through this device is judged by Flush().

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QFileDevice;

class WholeWrites : public QIODevice {
public:
    // Writes into `file`, opened unbuffered, which must stay open while this device is written.
    explicit WholeWrites(QFileDevice* file);

    // Writes out what is gathered; false once any write failed.
    bool Flush();
    bool Failed() const { return failed_; }
    QString WhyFailed() const { return whyFailed_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool writeOut();

    QFileDevice* file_;
    QByteArray gathered_;
    QString whyFailed_;
    bool failed_ = false;
};
