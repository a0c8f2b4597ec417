// Our own reader of AIFF and WAV sound files.

#include "AudioFiles.h"

#include "framework/media/PcmAudio.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cstring>
#include <vector>

using namespace audiofiles;
using media::DecodePcm;

namespace {

// The decoded samples are a byte array of 16-bit values in the machine's own byte order, with
// channels interleaved. Its size is in bytes, hence the halving.
std::vector<qint16> samplesOf(const media::PcmAudio& audio)
{
    const auto* p = reinterpret_cast<const qint16*>(audio.samples.constData());
    return std::vector<qint16>(p, p + audio.samples.size() / 2);
}

QByteArray floats(std::initializer_list<float> values, bool bigEndian)
{
    QByteArray b;
    for (float f : values) {
        quint32 bits;
        // Copies the bit pattern rather than converting the value: 0.5 is 0x3F000000, written as
        // 3F 00 00 00 when big-endian.
        std::memcpy(&bits, &f, 4);
        b += bigEndian ? be32(bits) : le32(bits);
    }
    return b;
}

}  // namespace

TEST(PcmAudio, DecodesEverySupportedLayoutToSigned16Bit)
{
    struct Case {
        const char* name;
        QByteArray file;
        int rate, channels;
        std::vector<qint16> samples;
    };
    // Narrow samples are scaled up to 16 bits: AIFF's signed 0x7F gives 127 * 256 = 32512, while
    // WAV's unsigned bytes are first centred on 0x80, so 0x80 gives 0 and 0x00 gives -32768.
    // 24-bit samples keep their top two bytes, so FF FF FF gives -1. Floats are multiplied by
    // 32768: 0.25 gives 8192.
    const std::vector<Case> cases = {
        {"AIFF 16-bit mono", aiff(1, 22050, 16, bytes({0x01, 0x02, 0xFF, 0xFE, 0x7F, 0xFF})), 22050, 1, {258, -2, 32767}},
        {"AIFF 8-bit stereo", aiff(2, 8000, 8, bytes({0x7F, 0x80, 0x01, 0x00})), 8000, 2, {32512, -32768, 256, 0}},
        {"AIFF 24-bit", aiff(1, 44100, 24, bytes({0x12, 0x34, 0x56, 0xFF, 0xFF, 0xFF, 0x80, 0, 0})), 44100, 1, {0x1234, -1, -32768}},
        {"AIFF 12-bit kept in two bytes", aiff(1, 11025, 12, bytes({0x12, 0x30})), 11025, 1, {0x1230}},
        {"AIFF-C uncompressed", aiff(1, 22050, 16, bytes({0x01, 0x02}), "NONE"), 22050, 1, {258}},
        {"AIFF-C little-endian", aiff(1, 22050, 16, bytes({0x02, 0x01}), "sowt"), 22050, 1, {258}},
        {"AIFF-C float", aiff(1, 48000, 32, floats({0.5f, -1.0f}, true), "fl32"), 48000, 1, {16384, -32768}},
        {"AIFF sound data after an offset", aiff(1, 22050, 16, bytes({0x00, 0x05}), {}, 3), 22050, 1, {5}},
        {"AIFF with an odd-sized chunk first", aiff(1, 22050, 16, bytes({0x00, 0x07}), {}, 0, chunk("NAME", "abc", true)), 22050, 1, {7}},
        {"WAV 16-bit stereo", wav(1, 2, 44100, 16, bytes({0x02, 0x01, 0xFE, 0xFF})), 44100, 2, {258, -2}},
        {"WAV 8-bit unsigned", wav(1, 1, 11025, 8, bytes({0x80, 0xFF, 0x00})), 11025, 1, {0, 32512, -32768}},
        {"WAV float", wav(3, 1, 22050, 32, floats({0.25f}, false)), 22050, 1, {8192}},
        {"WAV extensible PCM", wav(1, 1, 16000, 16, bytes({0x34, 0x12}), true), 16000, 1, {0x1234}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto audio = DecodePcm(c.file);
        // Ends the whole test at the first layout refused, since the lines below read the value.
        // The trace names the layout.
        ASSERT_TRUE(audio.has_value());
        EXPECT_EQ(audio->sampleRate, c.rate);
        EXPECT_EQ(audio->channels, c.channels);
        EXPECT_EQ(samplesOf(*audio), c.samples);
    }
}

TEST(PcmAudio, ATruncatedFileKeepsItsWholeFrames)
{
    QByteArray file = aiff(1, 22050, 16, bytes({0, 1, 0, 2, 0, 3}));
    // The sound data is the last chunk and of even size, so the byte cut is a sample's and not
    // padding. The header still promises three frames, but only five bytes are left: two whole
    // samples.
    file.chop(1);   // the last sample loses a byte
    const auto audio = DecodePcm(file);
    ASSERT_TRUE(audio.has_value());
    EXPECT_EQ(samplesOf(*audio), (std::vector<qint16>{1, 2}));
}

TEST(PcmAudio, RefusesWhatItCannotDecode)
{
    // Each must give no value rather than an empty sound. Some are not AIFF or WAV at all; others
    // have a proper header but an encoding, a channel count or a missing chunk that leaves nothing
    // to decode. The size of 4 in the bare FORM files covers the kind alone.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", {}},
        {"text", "This is not a sound at all."},
        {"another IFF kind", "FORM" + be32(4) + "ILBM"},
        {"compressed AIFF-C", aiff(1, 22050, 16, bytes({1, 2}), "ima4")},
        {"AIFF without sound data", "FORM" + be32(4) + "AIFF"},
        {"compressed WAV", wav(2, 1, 22050, 16, bytes({1, 2}))},
        {"AIFF with no channels", aiff(0, 22050, 16, bytes({1, 2}))},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DecodePcm(file).has_value());
    }
}

TEST(PcmAudio, ReadsFilesAndNamesTheirLength)
{
    const QString path = QDir::home().filePath(QStringLiteral("splash1.aif"));
    // 1500 ms at 44100 Hz is 66150 frames exactly, so the length read back needs no tolerance.
    ASSERT_TRUE(writeFile(path, toneAiff(1500, 44100)));
    const auto audio = media::ReadPcmFile(path);
    ASSERT_TRUE(audio.has_value());
    EXPECT_EQ(audio->DurationMs(), 1500);

    // A file that cannot be opened gives no value, just like one that cannot be decoded.
    EXPECT_FALSE(media::ReadPcmFile(QDir::home().filePath(QStringLiteral("missing.aif"))).has_value());
}
