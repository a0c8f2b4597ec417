// Real espeak-ng synthesis into memory (no sound device involved), and the real synthesiser
// behind the queue on a machine without sound.

#include "framework/media/EspeakOutput.h"
#include "framework/media/Playback.h"
#include "framework/media/Speech.h"
#include "framework/media/SpeechSynthesis.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using media::SynthesizeSpeech;

TEST(SpeechSynthesis, RendersEnglishSpeechIntoMemory)
{
    if (!media::SpeechSynthesisAvailable())
        GTEST_SKIP() << "espeak-ng data is not installed";

    const media::PcmAudio audio = SynthesizeSpeech(QStringLiteral("The Correct Answer was C!"));

    EXPECT_EQ(audio.channels, 1);
    EXPECT_GT(audio.sampleRate, 8000);
    EXPECT_GT(audio.DurationMs(), 500);
    EXPECT_LT(audio.DurationMs(), 5000);
    // Said again, the text takes as long (espeak-ng varies a few samples): nothing of the
    // previous text is left over in the next.
    const qint64 again = SynthesizeSpeech(QStringLiteral("The Correct Answer was C!")).DurationMs();
    EXPECT_NEAR(double(again), double(audio.DurationMs()), audio.DurationMs() * 0.05);
}

TEST(SpeechSynthesis, SaysNothingForBlankText)
{
    EXPECT_TRUE(SynthesizeSpeech(QString()).samples.isEmpty());
    EXPECT_TRUE(SynthesizeSpeech(QStringLiteral(" ")).samples.isEmpty());
}

TEST(SpeechSynthesis, StopsEarlyWhenCancelled)
{
    if (!media::SpeechSynthesisAvailable())
        GTEST_SKIP() << "espeak-ng data is not installed";
    const QString text = QStringLiteral("Pictures and videos must be stored in specific folders in order for "
                                        "this feature to work correctly.  Images should be stored in the "
                                        "pictures folder in the main application directory.");
    const qint64 whole = SynthesizeSpeech(text).DurationMs();
    const qint64 cut = SynthesizeSpeech(text, [] { return true; }).DurationMs();
    EXPECT_LT(cut, whole / 2);
}

TEST(SpeechSynthesis, ReadsMarkupAsPlainText)
{
    if (!media::SpeechSynthesisAvailable())
        GTEST_SKIP() << "espeak-ng data is not installed";
    // Markup is not obeyed: a break tag of ten seconds is read out, not waited for.
    const media::PcmAudio audio = SynthesizeSpeech(QStringLiteral("<break time=\"10s\"/>"));
    EXPECT_LT(audio.DurationMs(), 8000);
}

TEST(SpeechSynthesis, WithoutASoundDeviceTheSynthesiserFinishesSilently)
{
    if (media::HasAudioDevice())
        GTEST_SKIP() << "this machine has a sound device; the test would speak aloud";
    EspeakOutput voice;
    QSignalSpy finished(&voice, &SpeechOutput::Finished);
    voice.Start(QStringLiteral("Correct!"));
    EXPECT_TRUE(finished.wait(2000));

    Speech::SetOutput(&voice);
    Speech::Speak(QStringLiteral("Correct!"));
    Speech::Speak(QStringLiteral("Next question."));
    EXPECT_TRUE(Speech::IsSpeaking());
    EXPECT_TRUE(patience::WaitFor([] { return !Speech::IsSpeaking(); }));
    Speech::SetOutput(nullptr);
}
