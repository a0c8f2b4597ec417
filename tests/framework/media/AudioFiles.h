/*
 * Assembles sound files in memory from small byte helpers, so that a test can state a header and
 * its samples exactly. The integer writers and chunk feed aiff and wav, which wrap the caller's
 * raw sample bytes without converting them: the data must already be in the file's byte order.
 * toneAiff makes its own samples, and writeFile puts a result on disk. Nothing checks the
 * arguments, which lets tests build broken files too.
 */
#pragma once
// Builds small AIFF and WAV files byte by byte, for the decoder and the players.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <cmath>

namespace audiofiles {

// The cast keeps the low 16 bits, so a negative sample comes out in two's complement: -2 becomes
// FF FE.
inline QByteArray be16(int v) { QByteArray b(2, 0); qToBigEndian<quint16>(quint16(v), b.data()); return b; }
inline QByteArray be32(quint32 v) { QByteArray b(4, 0); qToBigEndian<quint32>(v, b.data()); return b; }
inline QByteArray le16(int v) { QByteArray b(2, 0); qToLittleEndian<quint16>(quint16(v), b.data()); return b; }
inline QByteArray le32(quint32 v) { QByteArray b(4, 0); qToLittleEndian<quint32>(v, b.data()); return b; }

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// The 80-bit extended float AIFF uses for its sample rate (whole rates only).
inline QByteArray extended(quint32 rate)
{
    // Finds the highest set bit, so the rate must not be zero. For 22050 it is bit 14: the
    // exponent is 16383 + 14 and the mantissa is shifted left by 49, putting its leading one in
    // bit 63.
    int top = 31;
    while (!(rate & (1u << top)))
        --top;
    const quint64 mantissa = quint64(rate) << (63 - top);
    QByteArray b = be16(16383 + top);
    QByteArray m(8, 0);
    qToBigEndian<quint64>(mantissa, m.data());
    return b + m;
}

inline QByteArray chunk(const QByteArray& id, const QByteArray& body, bool bigEndian)
{
    QByteArray c = id + (bigEndian ? be32(body.size()) : le32(body.size())) + body;
    // The pad byte is not counted in the size field: a body of "abc" states 3 but takes 4 bytes.
    if (body.size() % 2)
        c.append('\0');
    return c;
}

// An AIFF file; with a compression type it is written as AIFF-C.
inline QByteArray aiff(int channels, quint32 rate, int bits, const QByteArray& data,
                       const QByteArray& compression = {}, quint32 ssndOffset = 0, const QByteArray& extraChunks = {})
{
    // Sample widths round up to whole bytes, so 12 bits take two. With no channels this is 0, and
    // the frame count below avoids dividing by it.
    const int frameBytes = channels * ((bits + 7) / 8);
    QByteArray comm = be16(channels) + be32(frameBytes ? data.size() / frameBytes : 0) + be16(bits) + extended(rate);
    if (!compression.isEmpty())
        comm += compression + bytes({0, 0});   // empty Pascal string name, padded
    const QByteArray ssnd = be32(ssndOffset) + be32(0) + QByteArray(int(ssndOffset), '\0') + data;
    const QByteArray body = QByteArray(compression.isEmpty() ? "AIFF" : "AIFC") + extraChunks
        + chunk("COMM", comm, true) + chunk("SSND", ssnd, true);
    return "FORM" + be32(body.size()) + body;
}

inline QByteArray wav(int format, int channels, quint32 rate, int bits, const QByteArray& data, bool extensible = false)
{
    const int block = channels * bits / 8;
    QByteArray fmt = le16(extensible ? 0xFFFE : format) + le16(channels) + le32(rate) + le32(rate * block)
        + le16(block) + le16(bits);
    // The real format moves into the extension, whose 2 + 4 + 2 + 14 bytes make the 22 stated
    // first.
    if (extensible)
        fmt += le16(22) + le16(bits) + le32(0) + le16(format) + QByteArray(14, '\x01');
    const QByteArray body = "WAVE" + chunk("fmt ", fmt, false) + chunk("data", data, false);
    return "RIFF" + le32(body.size()) + body;
}

// A quiet tone as 16-bit mono AIFF, like the splash sound.
inline QByteArray toneAiff(int milliseconds, quint32 rate = 22050)
{
    QByteArray data;
    const int frames = int(qint64(rate) * milliseconds / 1000);
    for (int i = 0; i < frames; ++i)
        data += be16(int(3000 * std::sin(i * 2 * M_PI * 440 / rate)));
    return aiff(1, rate, 16, data);
}

inline bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}  // namespace audiofiles
