#pragma once
// The path of a PDF to print on a small disk (see SmallDisk), with or without an earlier print
// standing there, and what the print left of the folder: no file it did not hold before, and the
// earlier print's bytes.

#include "support/SmallDisk.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class PdfOnSmallDisk {
public:
    // Nullptr, saying why, where the disk cannot be made here.
    static std::unique_ptr<PdfOnSmallDisk> Make(SmallDisk::Kind kind, bool earlierPrint, QString* whyNot,
                                                qint64 room = 16 * 1024);

    QString Path() const { return path_; }
    QString FilesBefore() const { return filesBefore_; }
    QString Files() const;              // the folder's files' names, as FilesBefore() gives them
    bool EarlierPrintKept() const;      // the bytes at the path are the earlier print's, or none

private:
    std::unique_ptr<SmallDisk> disk_;
    QString path_;
    QString filesBefore_;
    bool earlierPrint_ = false;
};
