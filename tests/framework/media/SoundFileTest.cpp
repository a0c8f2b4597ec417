// Sound files decoded by libsndfile into the 16-bit samples the audio sink plays.

#include "AudioFiles.h"

#include "framework/media/SoundFile.h"
#include "framework/media/Sound.h"
#include "support/TestResponder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cstring>
#include <vector>

using namespace audiofiles;
using media::ReadSoundFile;

namespace {

std::vector<qint16> samplesOf(const media::PcmAudio& audio)
{
    // Reads the bytes as 16-bit values in the machine's own order; two bytes make one sample of
    // one channel.
    const auto* p = reinterpret_cast<const qint16*>(audio.samples.constData());
    return std::vector<qint16>(p, p + audio.samples.size() / 2);
}

QByteArray floats(std::initializer_list<float> values, bool bigEndian)
{
    QByteArray b;
    // Each float goes out as its raw 32 bits in the order asked for, values beyond 1.0 included.
    for (float f : values) {
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        b += bigEndian ? be32(bits) : le32(bits);
    }
    return b;
}

// The file written into the test's home, and read back.
std::optional<media::PcmAudio> read(const QByteArray& content, const QString& name = QStringLiteral("sound.aif"))
{
    const QString path = QDir::home().filePath(name);
    // Not an ASSERT, which cannot be used in a function that returns a value. A failed write is
    // recorded and the read still goes on.
    EXPECT_TRUE(writeFile(path, content));
    return ReadSoundFile(path);
}

}  // namespace

TEST(SoundFile, DecodesCommonLayoutsToSigned16Bit)
{
    struct Case {
        const char* name;
        QByteArray file;
        int rate, channels;
        std::vector<qint16> samples;
    };
    // The 24-bit FF FF FF gives 0 here, where the reader tested in PcmAudioTest.cpp gives -1: it
    // is 1/256 of a step below zero, and the nearest 16-bit value is taken. A float of 4.0 must
    // stop at 32767 instead of wrapping round.
    const std::vector<Case> cases = {
        {"AIFF 16-bit mono", aiff(1, 22050, 16, bytes({0x01, 0x02, 0xFF, 0xFE, 0x7F, 0xFF})), 22050, 1, {258, -2, 32767}},
        {"AIFF 8-bit stereo", aiff(2, 8000, 8, bytes({0x7F, 0x80, 0x01, 0x00})), 8000, 2, {32512, -32768, 256, 0}},
        {"AIFF 24-bit", aiff(1, 44100, 24, bytes({0x12, 0x34, 0x56, 0xFF, 0xFF, 0xFF, 0x80, 0, 0})), 44100, 1, {0x1234, 0, -32768}},
        {"AIFF-C little-endian", aiff(1, 22050, 16, bytes({0x02, 0x01}), "sowt"), 22050, 1, {258}},
        {"AIFF-C float beyond full scale", aiff(1, 48000, 32, floats({0.5f, -1.0f, 4.0f}, true), "fl32"), 48000, 1,
         {16384, -32768, 32767}},
        {"AIFF with an odd-sized chunk first", aiff(1, 22050, 16, bytes({0x00, 0x07}), {}, 0, chunk("NAME", "abc", true)),
         22050, 1, {7}},
        {"WAV 16-bit stereo", wav(1, 2, 44100, 16, bytes({0x02, 0x01, 0xFE, 0xFF})), 44100, 2, {258, -2}},
        {"WAV 8-bit unsigned", wav(1, 1, 11025, 8, bytes({0x80, 0xFF, 0x00})), 11025, 1, {0, 32512, -32768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The WAV cases are also written as sound.aif, so the layout must be told by the content,
        // not by the suffix.
        const auto audio = read(c.file);
        ASSERT_TRUE(audio.has_value());
        EXPECT_EQ(audio->sampleRate, c.rate);
        EXPECT_EQ(audio->channels, c.channels);
        EXPECT_EQ(samplesOf(*audio), c.samples);
    }
}

TEST(SoundFile, ASplashLikeToneNamesItsLength)
{
    // 66150 frames at 44100 Hz, so the length is exactly 1500 ms.
    const auto audio = read(toneAiff(1500, 44100), QStringLiteral("splash1.aif"));
    ASSERT_TRUE(audio.has_value());
    EXPECT_EQ(audio->DurationMs(), 1500);
}

TEST(SoundFile, ATruncatedFileKeepsItsWholeFrames)
{
    QByteArray file = aiff(1, 22050, 16, bytes({0, 1, 0, 2, 0, 3}));
    // Five of the six data bytes remain, while the header still counts three frames. The half
    // sample must be dropped, not filled up.
    file.chop(1);   // the last sample loses a byte
    const auto audio = read(file);
    ASSERT_TRUE(audio.has_value());
    EXPECT_EQ(samplesOf(*audio), (std::vector<qint16>{1, 2}));
}

TEST(SoundFile, ADamagedOrUnreadableSoundGivesNothingToPlay)
{
    QByteArray claimsMore = aiff(1, 22050, 16, bytes({0, 1}));
    // The frame count stands 10 bytes into the chunk: 4 of id, 4 of size and 2 of channels. Four
    // bytes replace four, so every chunk size stays right and the count alone is false.
    claimsMore.replace(claimsMore.indexOf("COMM") + 10, 4, be32(0x7FFFFFFF));   // frames in the header
    // All of these start as a real AIFF or WAV file does, which is enough to claim them as sounds.
    // The one with 300 channels holds one full frame of 600 bytes, so the limit checked below also
    // means that it must not be decoded.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"AIFF header alone", "FORM" + be32(4) + "AIFF"},
        {"AIFF with no channels", aiff(0, 22050, 16, bytes({1, 2}))},
        {"AIFF with 300 channels", aiff(300, 22050, 16, QByteArray(600, '\1'))},
        {"AIFF-C of an unknown kind", aiff(1, 22050, 16, bytes({1, 2}), "zzzz")},
        {"WAV without sound data", "RIFF" + le32(4) + "WAVE"},
        {"WAV of an unknown encoding", wav(0x7777, 1, 22050, 16, bytes({1, 2}))},
        {"WAV with no sample rate", wav(1, 1, 0, 16, bytes({1, 2}))},
        {"AIFF claiming two billion frames", claimsMore},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        const auto audio = read(file);
        ASSERT_TRUE(audio.has_value()) << "a broken sound stays ours, silent";
        // The size is in bytes, so 2 allows one sample: all that the file with the false frame
        // count really holds. A buffer sized from its header would be vastly larger.
        EXPECT_LE(audio->samples.size(), 2) << "never more than the file holds";
    }
}

// No value here means "not ours", unlike the silent sound given for a damaged file. The difference
// decides whether the media backend gets to try the file.
TEST(SoundFile, WhatIsNoSoundIsLeftToTheMediaBackend)
{
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", {}},
        {"text", "This is not a sound at all."},
        {"noise", QByteArray(4096, '\x5a')},
        {"another IFF kind", "FORM" + be32(4) + "ILBM"},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(read(file).has_value());
    }
    EXPECT_FALSE(ReadSoundFile(QDir::home().filePath(QStringLiteral("missing.aif"))).has_value());
    // The clip is an Ogg file, a container libsndfile can also open for sound, so it must be
    // refused here or it would be played without its picture.
    EXPECT_FALSE(ReadSoundFile(QStringLiteral(QV_SOURCE_DIR "/tests/framework/media/clip.ogv")).has_value())
        << "a movie keeps its pictures";
}

// Every length a copy can be cut to, from nothing to the whole file, opens and plays
// without a crash or a word.
TEST(SoundFile, EveryCutOfASoundPlaysWithoutComplaint)
{
    // Short on purpose, as every length is tried: the AIFF holds 40 frames and the WAV 16 frames
    // of 4 bytes, which makes 134 and 108 bytes in all.
    const std::pair<const char*, QByteArray> files[] = {
        {"cut.aif", toneAiff(5, 8000)},
        {"cut.wav", wav(1, 2, 8000, 16, QByteArray(64, '\x11'))},
    };
    for (const auto& [name, whole] : files) {
        const QString path = QDir::home().filePath(QString::fromLatin1(name));
        // Both ends count: size 0 is an empty file, and the last round is the sound uncut.
        for (int size = 0; size <= whole.size(); ++size) {
            SCOPED_TRACE(std::string(name) + " cut to " + std::to_string(size));
            ASSERT_TRUE(writeFile(path, whole.left(size)));
            const auto audio = ReadSoundFile(path);
            if (!audio)
                continue;   // the first bytes name no sound yet: the media backend's
            // The source is 16-bit already, so decoding cannot make it grow. More bytes than the
            // whole file would mean that a header was believed over the data.
            EXPECT_LE(audio->samples.size(), whole.size());
            SoundPtr sound = Sound::Open(path);
            // Once the reader has claimed a cut file, opening it must give a sound object too,
            // even if no samples are left in it.
            ASSERT_NE(sound, nullptr);
            sound->Play();
            sound->Stop();
            // Checked with no wait: Stop must take effect at once, also for a sound that had
            // nothing to play.
            EXPECT_FALSE(sound->IsPlaying());
        }
    }
    // Checked once, after every cut of both files, so a text from any one of them fails the test.
    EXPECT_TRUE(Responder().Texts().isEmpty());
}
