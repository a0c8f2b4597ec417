#include "framework/media/EspeakOutput.h"

#include "framework/media/PcmPlayback.h"
#include "framework/media/SpeechSynthesis.h"

#include <QTimer>

EspeakOutput::EspeakOutput()
{
    thread_.setObjectName(QStringLiteral("speech synthesis"));
}

EspeakOutput::~EspeakOutput()
{
    ++currentJob_;   // ends a synthesis in progress at its next chunk
    if (thread_.isRunning()) {
        thread_.quit();
        thread_.wait();
    }
    delete worker_;
    dropPlayback();
}

void EspeakOutput::Start(const QString& text)
{
    const quint64 job = ++currentJob_;
    dropPlayback();
    if (!media::HasAudioDevice()) {
        QTimer::singleShot(0, this, [this, job] { finishIfCurrent(job); });
        return;
    }
    if (!worker_) {
        worker_ = new QObject;
        worker_->moveToThread(&thread_);
        thread_.start();
    }
    QMetaObject::invokeMethod(worker_, [this, job, text] {
        const auto cancelled = [this, job] { return currentJob_.load() != job; };
        media::PcmAudio audio = media::SynthesizeSpeech(text, cancelled);
        // Dropped by Qt if this output is gone by then (its destructor waits for us first).
        QMetaObject::invokeMethod(this, [this, job, audio = std::move(audio)]() mutable {
            rendered(job, std::move(audio));
        }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void EspeakOutput::rendered(quint64 job, media::PcmAudio audio)
{
    if (job != currentJob_.load())
        return;
    if (audio.samples.isEmpty()) {
        finishIfCurrent(job);
        return;
    }
    playback_ = new media::PcmPlayback(std::move(audio));
    connect(playback_, &media::Playback::Finished, this, [this, job] { finishIfCurrent(job); });
    playback_->Play();
    if (!playback_->IsPlaying())   // the device refused: carry on silently
        finishIfCurrent(job);
}

void EspeakOutput::finishIfCurrent(quint64 job)
{
    if (job == currentJob_.load())
        emit Finished();
}

void EspeakOutput::Cancel()
{
    ++currentJob_;
    dropPlayback();
}

// The playback may be the one whose signal is running: stop it now, release it later.
void EspeakOutput::dropPlayback()
{
    if (!playback_)
        return;
    playback_->disconnect(this);
    playback_->Stop();
    playback_->deleteLater();
    playback_ = nullptr;
}
