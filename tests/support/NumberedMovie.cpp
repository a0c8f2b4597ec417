/*
 * Builds numbered test movies in memory and reads a picture's number back from a painted image.
 * Write makes the AVI kinds itself: avi draws each picture, raw or as JPEG, wraps it in RIFF
 * chunks with headers and an index, and the result is saved in one go. For Theora and VP8, Write
 * first calls itself for an uncompressed AVI next to the target, and encode turns that into the
 * wanted file and deletes it. Drawing and Read share no data but the stripe layout given by
 * kStripes, so a change to the layout on one side must be matched on the other.
 */
#include "support/NumberedMovie.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QtEndian>

namespace numberedmovie {

namespace {

QByteArray le16(int v)
{
    QByteArray b(2, 0);
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

// The size field holds the body's own length; the zero byte that brings an odd body to an even
// length is not counted in it. A body of 5 bytes thus says 5 and takes 4 + 4 + 5 + 1 = 14 bytes,
// which is why offsets must be taken from the built bytes and not from the size fields.
QByteArray chunk(const QByteArray& id, const QByteArray& body)
{
    QByteArray c = id + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        c.append('\0');
    return c;
}

// The four-byte type is part of the body, so the size of the LIST chunk counts it.
QByteArray list(const QByteArray& type, const QByteArray& body)
{
    return chunk("LIST", type + body);
}

// Maps a column to its stripe and takes that bit of the number. With a width of 60, column 25
// falls into stripe 25 * 6 / 60 = 2, so number 5 (binary 101) is white there and black at column
// 15, in stripe 1. Bits from kStripes up are not drawn: 64 looks like 0.
bool isOne(int number, int x, int width)
{
    return (number >> (x * kStripes / width)) & 1;
}

// One picture as bottom-up BGR rows, each padded to four bytes.
QByteArray rawPicture(QSize size, int number)
{
    // Rounds up to a multiple of four: 10 pixels take 30 bytes, and (30 + 3) & ~3 gives 32.
    const int stride = (size.width() * 3 + 3) & ~3;
    QByteArray row(stride, '\0');
    for (int x = 0; x < size.width(); ++x) {
        const char level = isOne(number, x, size.width()) ? char(0xff) : char(0);
        row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = level;
    }
    // The rows are all alike, so their bottom-up order does not show in the picture.
    return row.repeated(size.height());
}

QByteArray jpegPicture(QSize size, int number)
{
    QImage image(size, QImage::Format_RGB888);
    for (int x = 0; x < size.width(); ++x) {
        const QRgb level = isOne(number, x, size.width()) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        for (int y = 0; y < size.height(); ++y)
            image.setPixel(x, y, level);
    }
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "JPG", 90);
    return bytes;
}

QByteArray avi(QSize size, int frames, int fps, bool jpeg)
{
    // Padding included. The headers carry this size for JPEG movies too, whose pictures differ in
    // size and are encoded only in the loop below.
    const quint32 rawBytes = quint32(rawPicture(size, 0).size());
    const QByteArray handler = jpeg ? QByteArray("MJPG") : QByteArray("DIB ");
    const QByteArray compression = jpeg ? QByteArray("MJPG") : le32(0);
    // The time per picture is in whole microseconds, 33333 at 30 fps, and fps must not be zero.
    const QByteArray avih = le32(quint32(1000000 / fps)) + le32(rawBytes * quint32(fps)) + le32(0)
        + le32(0x10) /* has an index */ + le32(quint32(frames)) + le32(0) + le32(1) + le32(rawBytes)
        + le32(quint32(size.width())) + le32(quint32(size.height())) + QByteArray(16, '\0');
    // Scale 1 and rate fps give the frame rate exactly, without the rounding of the main header.
    const QByteArray strh = QByteArray("vids") + handler + le32(0) + le16(0) + le16(0) + le32(0) + le32(1)
        + le32(quint32(fps)) + le32(0) + le32(quint32(frames)) + le32(rawBytes) + le32(0xffffffff) + le32(0)
        + le16(0) + le16(0) + le16(size.width()) + le16(size.height());
    // The 40 is the length of this header itself, with the sixteen zero bytes at its end. A
    // positive height means that rows run bottom-up.
    const QByteArray strf = le32(40) + le32(quint32(size.width())) + le32(quint32(size.height())) + le16(1)
        + le16(24) + compression + le32(rawBytes) + QByteArray(16, '\0');
    const QByteArray header = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    const QByteArray id = jpeg ? QByteArray("00dc") : QByteArray("00db");
    QByteArray movi;
    QByteArray index;
    for (int n = 0; n < frames; ++n) {
        // The index entry has to be made before the picture is appended, while movi.size() is
        // still the start of its chunk. The first entry gets offset 4; after a picture of 2400
        // bytes the second gets 4 + 2408 = 2412.
        const QByteArray picture = jpeg ? jpegPicture(size, n) : rawPicture(size, n);
        // The index counts from the "movi" type before the first chunk.
        index += id + le32(0x10) /* key frame */ + le32(quint32(4 + movi.size())) + le32(quint32(picture.size()));
        movi += chunk(id, picture);
    }
    return chunk("RIFF", QByteArray("AVI ") + header + list("movi", movi) + chunk("idx1", index));
}

// The flush brings out a write error that buffering would otherwise hide until the file is closed.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
}

// The uncompressed movie encoded by GStreamer's command-line tool: `encoder` and `muxer` as it
// names them.
bool encode(const QString& rawPath, const QString& path, const QStringList& encoder, const QString& muxer, QString* why)
{
    QStringList pipeline{QStringLiteral("-q"), QStringLiteral("filesrc"), QStringLiteral("location=") + rawPath,
                         QStringLiteral("!"), QStringLiteral("avidemux"), QStringLiteral("!"),
                         QStringLiteral("videoconvert"), QStringLiteral("!")};
    pipeline << encoder << QStringLiteral("!") << muxer << QStringLiteral("!") << QStringLiteral("filesink")
             << QStringLiteral("location=") + path;
    QProcess tool;
    tool.start(QStringLiteral("gst-launch-1.0"), pipeline);
    // The exit status and code mean something only once the tool has finished, so they are asked
    // last. A tool that cannot be started, or that runs for more than two minutes, counts as
    // failed.
    const bool done = tool.waitForFinished(120000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!done && why)
        *why = QStringLiteral("gst-launch-1.0: ") + tool.errorString() + QLatin1Char(' ')
            + QString::fromLocal8Bit(tool.readAllStandardError() + tool.readAllStandardOutput());
    // The intermediate movie goes whether or not the encoding worked.
    QFile::remove(rawPath);
    return done && QFileInfo(path).size() > 0;
}

}  // namespace

QString FileSuffix(Format format)
{
    switch (format) {
    case Format::UncompressedAvi:
    case Format::MotionJpegAvi: return QStringLiteral(".avi");
    case Format::TheoraOgg: return QStringLiteral(".ogv");
    case Format::Vp8WebM: return QStringLiteral(".webm");
    }
    return {};
}

bool Write(const QString& path, QSize size, int frames, int fps, Format format, QString* why)
{
    switch (format) {
    case Format::UncompressedAvi:
    case Format::MotionJpegAvi:
        if (writeFile(path, avi(size, frames, fps, format == Format::MotionJpegAvi)))
            return true;
        if (why)
            *why = QStringLiteral("cannot write ") + path;
        return false;
    case Format::TheoraOgg:
    case Format::Vp8WebM: {
        // The suffix keeps the intermediate file apart from the target. The call below goes one
        // level deep only, since the uncompressed format is written directly.
        const QString rawPath = path + QStringLiteral(".raw.avi");
        if (!Write(rawPath, size, frames, fps, Format::UncompressedAvi, why))
            return false;
        if (format == Format::TheoraOgg)
            return encode(rawPath, path, {QStringLiteral("theoraenc")}, QStringLiteral("oggmux"), why);
        return encode(rawPath, path, {QStringLiteral("vp8enc"), QStringLiteral("deadline=1")},
                      QStringLiteral("webmmux"), why);
    }
    }
    return false;
}

int Read(const QImage& shot, QRect area)
{
    if (area.width() < 2 * kStripes || area.height() < 4)
        return -1;
    int number = 0;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        // The middle of the stripe, away from its edges, where codecs smear.
        const int x = area.left() + (2 * stripe + 1) * area.width() / (2 * kStripes);
        const int y = area.center().y();
        // The mean of nine pixels keeps one stray pixel from deciding the stripe.
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                sum += qGray(shot.pixel(x + dx, y + dy));
        const int level = sum / 9;
        // A mean above 160 sets the stripe's bit and one below 96 leaves it zero. Anything from 96
        // to 160 gives up the whole picture, since one doubtful bit would make a wrong number.
        if (level > 160)
            number |= 1 << stripe;
        else if (level >= 96)
            return -1;
    }
    return number;
}

}  // namespace numberedmovie
