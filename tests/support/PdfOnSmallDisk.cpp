/*
 * Make sets the scene in order: the disk, the optional earlier print, the shrink, the list of
 * files. After a print, Files and EarlierPrintKept read the folder afresh to compare with it.
 */
#include "support/PdfOnSmallDisk.h"

#include <QDir>
#include <QFile>

namespace {

const QByteArray kEarlierPrint = QByteArrayLiteral("%PDF-1.4 an earlier print");

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString filesOf(const QString& folder)
{
    // Sorted by name, QDir's default, so two listings compare as plain strings.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden).join(u' ');
}

}  // namespace

std::unique_ptr<PdfOnSmallDisk> PdfOnSmallDisk::Make(SmallDisk::Kind kind, bool earlierPrint, QString* whyNot,
                                                     qint64 room)
{
    auto pdf = std::unique_ptr<PdfOnSmallDisk>(new PdfOnSmallDisk);
    pdf->disk_ = SmallDisk::Make(kind, whyNot, room);
    if (!pdf->disk_)
        return nullptr;
    pdf->path_ = QDir(pdf->disk_->Folder()).filePath(QStringLiteral("test.pdf"));
    pdf->earlierPrint_ = earlierPrint;
    if (earlierPrint) {
        QFile earlier(pdf->path_);
        if (!earlier.open(QIODevice::WriteOnly) || earlier.write(kEarlierPrint) != kEarlierPrint.size()) {
            *whyNot = QStringLiteral("cannot put an earlier print there: %1").arg(earlier.errorString());
            return nullptr;
        }
    }
    if (!pdf->disk_->Shrink(whyNot))
        return nullptr;
    // Listed after the shrink, so whatever that leaves in the folder counts as there before the
    // print.
    pdf->filesBefore_ = filesOf(pdf->disk_->Folder());
    return pdf;
}

QString PdfOnSmallDisk::Files() const
{
    return filesOf(disk_->Folder());
}

bool PdfOnSmallDisk::EarlierPrintKept() const
{
    // Without an earlier print, an absent file passes: bytesOf gives empty bytes for it.
    return bytesOf(path_) == (earlierPrint_ ? kEarlierPrint : QByteArray());
}
