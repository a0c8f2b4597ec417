#include "support/NumberedMovie.h"

#include <QFile>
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

QByteArray chunk(const QByteArray& id, const QByteArray& body)
{
    QByteArray c = id + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        c.append('\0');
    return c;
}

QByteArray list(const QByteArray& type, const QByteArray& body)
{
    return chunk("LIST", type + body);
}

// One picture as bottom-up BGR rows, each padded to four bytes.
QByteArray picture(QSize size, int number)
{
    const int stride = (size.width() * 3 + 3) & ~3;
    QByteArray row(stride, '\0');
    for (int x = 0; x < size.width(); ++x) {
        const int stripe = x * kStripes / size.width();
        const char level = (number >> stripe) & 1 ? char(0xff) : char(0);
        row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = level;
    }
    return row.repeated(size.height());
}

}  // namespace

bool Write(const QString& path, QSize size, int frames, int fps)
{
    const quint32 frameBytes = quint32(picture(size, 0).size());
    const QByteArray avih = le32(quint32(1000000 / fps)) + le32(frameBytes * quint32(fps)) + le32(0)
        + le32(0x10) /* has an index */ + le32(quint32(frames)) + le32(0) + le32(1) + le32(frameBytes)
        + le32(quint32(size.width())) + le32(quint32(size.height())) + QByteArray(16, '\0');
    const QByteArray strh = QByteArray("vidsDIB ") + le32(0) + le16(0) + le16(0) + le32(0) + le32(1)
        + le32(quint32(fps)) + le32(0) + le32(quint32(frames)) + le32(frameBytes) + le32(0xffffffff) + le32(0)
        + le16(0) + le16(0) + le16(size.width()) + le16(size.height());
    const QByteArray strf = le32(40) + le32(quint32(size.width())) + le32(quint32(size.height())) + le16(1)
        + le16(24) + le32(0) + le32(frameBytes) + QByteArray(16, '\0');
    const QByteArray header = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movi;
    QByteArray index;
    for (int n = 0; n < frames; ++n) {
        // The index counts from the "movi" type before the first chunk.
        index += QByteArray("00db") + le32(0x10) /* key frame */ + le32(quint32(4 + movi.size())) + le32(frameBytes);
        movi += chunk("00db", picture(size, n));
    }
    const QByteArray body = QByteArray("AVI ") + header + list("movi", movi) + chunk("idx1", index);
    const QByteArray file = chunk("RIFF", body);

    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size() && out.flush();
}

}  // namespace numberedmovie
