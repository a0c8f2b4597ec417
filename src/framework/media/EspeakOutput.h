#pragma once
// The real synthesiser: espeak-ng renders each text on a worker thread (the event loop
// never waits for it) and the sound plays through Qt Multimedia. Without a sound device
// nothing is rendered and every text finishes at once, silently.

#include "framework/media/SpeechOutput.h"

#include <QThread>
#include <atomic>
#include <memory>

namespace media {
class PcmPlayback;
struct PcmAudio;
}

class EspeakOutput : public SpeechOutput {
    Q_OBJECT
public:
    EspeakOutput();
    ~EspeakOutput() override;

    void Start(const QString& text) override;
    void Cancel() override;

private:
    void rendered(quint64 job, media::PcmAudio audio);
    void finishIfCurrent(quint64 job);
    void dropPlayback();

    QThread thread_;
    QObject* worker_ = nullptr;              // lives in thread_
    std::atomic<quint64> currentJob_{0};    // a job whose number is no longer current is cancelled
    media::PcmPlayback* playback_ = nullptr;
};
