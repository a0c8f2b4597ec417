// Sounds: a missing file gives nothing, a bad one stays silent, and nothing is ever reported.

#include "AudioFiles.h"

#include "framework/media/PcmPlayback.h"
#include "framework/media/SoundFile.h"
#include "framework/media/Sound.h"
#include "support/TestResponder.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

using namespace audiofiles;

TEST(Sound, AMissingFileGivesNoSound)
{
    // Nothing in this test writes the file, so the path leads nowhere; the next line covers the
    // null path.
    EXPECT_EQ(Sound::Open(QDir::home().filePath(QStringLiteral("splash1.aif"))), nullptr);
    EXPECT_EQ(Sound::Open(QString()), nullptr);
    EXPECT_EQ(Sound::Open(QDir::homePath()), nullptr);   // a folder is not a sound
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST(Sound, AnAiffSoundOpensAndPlaysWithoutComplaint)
{
    const QString path = QDir::home().filePath(QStringLiteral("splash1.aif"));
    // Asserted because a failed write would make Open give nothing for the wrong reason.
    ASSERT_TRUE(writeFile(path, toneAiff(1500)));
    SoundPtr sound = Sound::Open(path);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->DurationMs(), 1500);

    sound->Play();
    // Only a machine without a device has a sure answer here: with one, the 1500 ms tone may well
    // still be playing.
    if (!media::HasAudioDevice()) {
        EXPECT_FALSE(sound->IsPlaying());   // silent, not an error
    }
    sound->Stop();
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST(Sound, AFileNoBackendCanPlayStaysSilent)
{
    const QString path = QDir::home().filePath(QStringLiteral("noise.aif"));
    // The letter Z 4096 times over has no AIFF header. Open still gives an object, so the bad
    // content must be borne by Play, not refused earlier.
    ASSERT_TRUE(writeFile(path, QByteArray(4096, '\x5a')));
    SoundPtr sound = Sound::Open(path);
    ASSERT_NE(sound, nullptr);
    sound->Play();
    // The backend tries and gives up; under load that can take a while.
    EXPECT_TRUE(patience::WaitFor([&] { return !sound->IsPlaying(); }));
    sound->Stop();
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST(PcmPlayback, KeepsItsPlaceWhenSilent)
{
    const QString path = QDir::home().filePath(QStringLiteral("tone.aif"));
    ASSERT_TRUE(writeFile(path, toneAiff(2000)));
    media::PcmPlayback playback(*media::ReadSoundFile(path));
    EXPECT_EQ(playback.DurationMs(), 2000);
    // Play is never called, so the position moves only when set and can be compared exactly.
    playback.SetPositionMs(750);
    EXPECT_EQ(playback.PositionMs(), 750);
    // Past the end the position is held at the end: 5000 becomes 2000.
    playback.SetPositionMs(5000);
    EXPECT_EQ(playback.PositionMs(), 2000);
    playback.Stop();
    EXPECT_EQ(playback.PositionMs(), 0);
    // The volume is held to its top of 1.0 in the same way.
    playback.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(playback.Volume(), 1.0f);
}
