#pragma once
// Plays decoded sound from memory through QAudioSink.

#include "framework/media/PcmAudio.h"
#include "framework/media/Playback.h"

#include <QBuffer>
#include <QTimer>
#include <memory>

class QAudioSink;

namespace media {

class PcmPlayback : public Playback {
    Q_OBJECT
public:
    explicit PcmPlayback(PcmAudio audio);
    ~PcmPlayback() override;

    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() const override { return playing_; }
    qint64 PositionMs() const override;
    qint64 DurationMs() const override { return audio_.DurationMs(); }
    void SetPositionMs(qint64 position) override;
    float Volume() const override { return volume_; }
    void SetVolume(float volume) override;
    // A sound file that held nothing playable.
    bool Failed() const override { return audio_.samples.isEmpty(); }
    bool SoundUnheard() const override { return !Failed() && !HasAudioDevice(); }

    const PcmAudio& Audio() const { return audio_; }

private:
    void sinkStateChanged();
    void finish();
    void halt(qint64 resumeAtMs);
    void setPlaying(bool on);

    PcmAudio audio_;
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
    QTimer drain_;            // from the last byte handed over to the last one heard
    qint64 startMs_ = 0;      // where the running sink started
    qint64 pausedAtMs_ = 0;   // where the next Play starts
    qint64 drainLeftMs_ = -1; // the drain a pause interrupted
    float volume_ = 1.0f;
    bool playing_ = false;
    bool suspended_ = false;
};

}  // namespace media
