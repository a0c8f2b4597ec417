#include "framework/printing/WholeWrites.h"

#include <QFileDevice>

namespace {

constexpr qsizetype kPiece = 64 * 1024;

}  // namespace

WholeWrites::WholeWrites(QFileDevice* file)
    : file_(file)
{
}

bool WholeWrites::Flush()
{
    return !failed_ && writeOut();
}

qint64 WholeWrites::readData(char*, qint64)
{
    return -1;
}

qint64 WholeWrites::writeData(const char* data, qint64 size)
{
    if (failed_)
        return -1;
    gathered_.append(data, size);
    if (gathered_.size() >= kPiece && !writeOut())
        return -1;
    return size;
}

// After a short count the rest is written again: the second try either goes on or fails with the
// system's reason.
bool WholeWrites::writeOut()
{
    qint64 written = 0;
    while (written < gathered_.size()) {
        const qint64 count = file_->write(gathered_.constData() + written, gathered_.size() - written);
        if (count <= 0) {
            failed_ = true;
            whyFailed_ = file_->error() != QFileDevice::NoError ? file_->errorString()
                                                                : QStringLiteral("the disk took only part of it");
            return false;
        }
        written += count;
    }
    gathered_.clear();
    return true;
}
