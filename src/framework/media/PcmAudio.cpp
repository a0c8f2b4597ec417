/*
 * Turns the bytes of an AIFF, AIFF-C or WAV file into interleaved 16-bit samples in the machine's
 * byte order. DecodePcm chooses a decoder by the 12-byte form header; the decoder walks the
 * chunks, notes the format and where the sound lies, and hands both to convert, which checks them
 * and reads sample by sample. The noted position is a pointer into the file's byte array, so that
 * array has to stay unchanged until convert returns. A form, encoding or layout not handled here
 * gives nullopt.
 */
#include "framework/media/PcmAudio.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace media {
namespace {

enum class Encoding { SignedInt, UnsignedInt, Float };

// How one stored sample is read. The decoders round bits up to whole bytes before convert sees it,
// so bytes() loses nothing.
struct SampleLayout {
    int bits = 0;
    bool bigEndian = false;
    Encoding encoding = Encoding::SignedInt;
    int bytes() const { return bits / 8; }
};

// A float sample of 1.0 scales to 32768, one more than qint16 holds; the clamp makes it 32767
// instead of letting it wrap to -32768.
qint16 clampToInt16(double v)
{
    return qint16(std::lround(std::clamp(v, -32768.0, 32767.0)));
}

// Relies on convert's check of the layout: a float that is not 4 bytes wide is read as 8.
qint16 readSample(const uchar* p, const SampleLayout& layout)
{
    const int n = layout.bytes();
    if (layout.encoding == Encoding::Float) {
        if (n == 4) {
            const quint32 bits = layout.bigEndian ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
            float f;
            // Copying the bits reinterprets them as a float without breaking the aliasing rules.
            std::memcpy(&f, &bits, sizeof f);
            return clampToInt16(double(f) * 32768.0);
        }
        const quint64 bits = layout.bigEndian ? qFromBigEndian<quint64>(p) : qFromLittleEndian<quint64>(p);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return clampToInt16(d * 32768.0);
    }
    // Integer samples: keep the most significant 16 bits.
    quint32 raw = 0;
    // Gathers the most significant byte first in either order: the little-endian bytes 56 34 12
    // become 0x123456.
    for (int i = 0; i < n; ++i)
        raw = (raw << 8) | (layout.bigEndian ? p[i] : p[n - 1 - i]);
    const int bits = n * 8;
    // 64 bits wide, because taking the sign out of a 32-bit sample subtracts 1 << 32. Unsigned
    // samples are centred instead: an 8-bit 128 becomes 0, while a signed 16-bit 0xFFFF becomes
    // 65535 - 65536 = -1.
    qint64 value = raw;
    if (layout.encoding == Encoding::UnsignedInt)
        value -= qint64(1) << (bits - 1);
    else if (raw & (quint32(1) << (bits - 1)))
        value -= qint64(1) << bits;
    // A 24-bit 0x123456 is shifted down to 0x1234; an 8-bit 127 is scaled up to 32512.
    return qint16(bits >= 16 ? value >> (bits - 16) : value * 256);
}

std::optional<PcmAudio> convert(const char* data, qint64 size, int channels, int rate, const SampleLayout& layout)
{
    const bool bitsOk = layout.encoding == Encoding::Float ? (layout.bits == 32 || layout.bits == 64)
                                                            : (layout.bits == 8 || layout.bits == 16
                                                               || layout.bits == 24 || layout.bits == 32);
    // Has to come before the division below: it guarantees at least one channel and one byte per
    // sample, so frameBytes is not zero.
    if (!bitsOk || channels < 1 || channels > 8 || rate < 1 || rate > 768000 || size < 0)
        return std::nullopt;
    const qint64 frameBytes = qint64(layout.bytes()) * channels;
    // Counts whole frames only. Ten bytes of 16-bit stereo make 10 / 4 = 2 frames, so 4 samples,
    // and the last two bytes are dropped.
    const qint64 samples = size / frameBytes * channels;

    PcmAudio audio;
    audio.sampleRate = rate;
    audio.channels = channels;
    audio.samples.resize(samples * 2);
    auto* out = reinterpret_cast<qint16*>(audio.samples.data());
    const auto* in = reinterpret_cast<const uchar*>(data);
    for (qint64 i = 0; i < samples; ++i)
        out[i] = readSample(in + i * layout.bytes(), layout);
    return audio;
}

// The 80-bit extended float in which AIFF stores its sample rate.
double extendedToDouble(const uchar* p)
{
    // The top bit of the first byte is the sign; the other 15 bits are the exponent.
    const int exponent = ((p[0] & 0x7f) << 8) | p[1];
    const quint64 mantissa = qFromBigEndian<quint64>(p + 2);
    if (exponent == 0 && mantissa == 0)
        return 0;
    // The mantissa holds its integer bit at bit 63, hence the further 63. For 44100 the exponent
    // is 16398 and the mantissa 0xAC44 followed by zeros, scaled by 2 to the -48, which leaves
    // 0xAC44.
    const double value = std::ldexp(double(mantissa), exponent - 16383 - 63);
    return (p[0] & 0x80) ? -value : value;
}

// Walks the chunks of an IFF-style file: id, size, data, padded to an even length.
template <class Visit>
void forEachChunk(const QByteArray& file, qint64 start, bool bigEndian, Visit visit)
{
    qint64 pos = start;
    while (pos + 8 <= file.size()) {
        const QByteArray id = file.mid(pos, 4);
        const auto* sizeField = reinterpret_cast<const uchar*>(file.constData() + pos + 4);
        const qint64 declared = bigEndian ? qFromBigEndian<quint32>(sizeField) : qFromLittleEndian<quint32>(sizeField);
        // A chunk that claims more than the file holds is cut to what is there, so visit is not
        // given a size reaching past the end.
        const qint64 available = qMin(declared, file.size() - pos - 8);
        visit(id, file.constData() + pos + 8, available);
        // Steps by the declared size, not the cut one, so an overlong chunk ends the walk. A chunk
        // of 5 bytes takes 8 + 5 + 1 = 14.
        pos += 8 + declared + (declared & 1);
    }
}

std::optional<PcmAudio> decodeAiff(const QByteArray& file)
{
    const bool compressed = file.mid(8, 4) == "AIFC";
    int channels = 0;
    int bits = 0;
    double rate = 0;
    SampleLayout layout;
    layout.bigEndian = true;
    bool supported = true;
    const char* sound = nullptr;
    qint64 soundSize = 0;

    // Only collects; converting waits until the walk is over, so the sound chunk may come before
    // the format chunk.
    forEachChunk(file, 12, true, [&](const QByteArray& id, const char* data, qint64 size) {
        const auto* p = reinterpret_cast<const uchar*>(data);
        // The fields read here end at byte 18: channels at 0, sample size at 6, rate at 8. The
        // frame count between them is skipped, as the length comes from the sound chunk.
        if (id == "COMM" && size >= 18) {
            channels = qFromBigEndian<qint16>(p);
            bits = qFromBigEndian<qint16>(p + 6);
            rate = extendedToDouble(p + 8);
            if (compressed && size >= 22) {
                const QByteArray kind = QByteArray(data + 18, 4);
                // Big-endian samples are the rule in this format; this kind is the little-endian
                // exception.
                if (kind == "sowt")
                    layout.bigEndian = false;
                else if (kind == "fl32" || kind == "FL32" || kind == "fl64" || kind == "FL64")
                    layout.encoding = Encoding::Float;
                else if (kind != "NONE" && kind != "twos")
                    supported = false;
            }
        } else if (id == "SSND" && size >= 8) {
            // The sound chunk opens with 8 bytes of its own, the first four an offset to the first
            // sample. It is limited to the bytes that follow, so an excessive offset leaves no
            // sound rather than a negative size.
            const qint64 offset = qFromBigEndian<quint32>(p);
            sound = data + 8 + qMin(offset, size - 8);
            soundSize = size - 8 - qMin(offset, size - 8);
        }
    });
    // A missing format chunk needs no test here: the channel count is then still 0, which convert
    // refuses.
    if (!supported || !sound)
        return std::nullopt;
    // Sample sizes that are not whole bytes are stored left-justified in whole bytes.
    layout.bits = (bits + 7) / 8 * 8;
    return convert(sound, soundSize, channels, int(std::lround(rate)), layout);
}

std::optional<PcmAudio> decodeWav(const QByteArray& file)
{
    int format = 0, channels = 0, rate = 0, bits = 0;
    const char* sound = nullptr;
    qint64 soundSize = 0;

    forEachChunk(file, 12, false, [&](const QByteArray& id, const char* data, qint64 size) {
        const auto* p = reinterpret_cast<const uchar*>(data);
        if (id == "fmt " && size >= 16) {
            format = qFromLittleEndian<quint16>(p);
            channels = qFromLittleEndian<quint16>(p + 2);
            // A rate too large for int turns negative here and is refused by convert.
            rate = int(qFromLittleEndian<quint32>(p + 4));
            bits = qFromLittleEndian<quint16>(p + 14);
            if (format == 0xFFFE && size >= 26)   // extensible: the real format opens the sub-format
                format = qFromLittleEndian<quint16>(p + 24);
        } else if (id == "data") {
            sound = data;
            soundSize = size;
        }
    });
    // 1 is integer PCM and 3 is IEEE float; compressed formats end here.
    if (!sound || (format != 1 && format != 3))
        return std::nullopt;
    SampleLayout layout;
    // Rounds up to whole bytes: 20 bits give 27 / 8 * 8 = 24.
    layout.bits = (bits + 7) / 8 * 8;
    // WAV stores samples of up to 8 bits unsigned and wider ones signed.
    layout.encoding = format == 3 ? Encoding::Float : (layout.bits == 8 ? Encoding::UnsignedInt : Encoding::SignedInt);
    return convert(sound, soundSize, channels, rate, layout);
}

}  // namespace

std::optional<PcmAudio> DecodePcm(const QByteArray& file)
{
    if (file.size() < 12)
        return std::nullopt;
    const QByteArray form = file.left(4);
    const QByteArray kind = file.mid(8, 4);
    if (form == "FORM" && (kind == "AIFF" || kind == "AIFC"))
        return decodeAiff(file);
    if (form == "RIFF" && kind == "WAVE")
        return decodeWav(file);
    return std::nullopt;
}

std::optional<PcmAudio> ReadPcmFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Peeking leaves the read position at the start, so readAll below still returns the header,
    // and a large file of another kind is turned down without being loaded.
    const QByteArray head = file.peek(12);
    if (!head.startsWith("FORM") && !head.startsWith("RIFF"))
        return std::nullopt;
    return DecodePcm(file.readAll());
}

}  // namespace media
