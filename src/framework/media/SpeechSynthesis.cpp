#include "framework/media/SpeechSynthesis.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <vector>

namespace media {
namespace {

std::mutex synthesisLock;
bool startTried = false;
int sampleRate = 0;   // 0: espeak-ng did not start

// The job being synthesised; espeak-ng's callback has no context of its own.
struct Job {
    std::vector<short> samples;
    const std::function<bool()>* cancelled = nullptr;
};
Job* currentJob = nullptr;

int collectSamples(short* wav, int count, espeak_EVENT*)
{
    if (!currentJob)
        return 1;
    if (wav && count > 0)
        currentJob->samples.insert(currentJob->samples.end(), wav, wav + count);
    const auto* cancelled = currentJob->cancelled;
    return (cancelled && *cancelled && (*cancelled)()) ? 1 : 0;
}

// Caller holds synthesisLock.
bool ensureStarted()
{
    if (!startTried) {
        startTried = true;
        // DONT_EXIT: without it espeak-ng ends the whole program when its data is missing.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate > 0) {
            if (espeak_SetVoiceByName("en-us") != EE_OK)
                espeak_SetVoiceByName("en");
            espeak_SetSynthCallback(collectSamples);
            sampleRate = rate;
        }
    }
    return sampleRate > 0;
}

}  // namespace

bool SpeechSynthesisAvailable()
{
    std::lock_guard<std::mutex> lock(synthesisLock);
    return ensureStarted();
}

PcmAudio SynthesizeSpeech(const QString& text, const std::function<bool()>& cancelled)
{
    std::lock_guard<std::mutex> lock(synthesisLock);
    PcmAudio audio;
    if (text.trimmed().isEmpty() || !ensureStarted())
        return audio;

    Job job;
    job.cancelled = &cancelled;
    currentJob = &job;
    // Plain text only: no SSML or phoneme markup, so the user's text is read, never obeyed.
    const QByteArray utf8 = text.toUtf8();
    espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, nullptr);
    currentJob = nullptr;

    audio.sampleRate = sampleRate;
    audio.channels = 1;
    audio.samples = QByteArray(reinterpret_cast<const char*>(job.samples.data()),
                               qsizetype(job.samples.size() * sizeof(short)));
    return audio;
}

}  // namespace media
