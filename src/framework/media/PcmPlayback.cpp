/*
 * Plays a PcmAudio from a buffer through a QAudioSink that is built when playing starts and
 * dropped by halt on a stop, seek, end or error. A pause keeps the sink suspended, so Play either
 * resumes it or builds a new one at pausedAtMs_. Once the sink has read the whole buffer, the
 * drain timer waits for the rest to be heard before finish reports the end.
 */
#include "framework/media/PcmPlayback.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace media {

PcmPlayback::PcmPlayback(PcmAudio audio)
    : audio_(std::move(audio))
{
    buffer_.setData(audio_.samples);
    drain_.setSingleShot(true);
    connect(&drain_, &QTimer::timeout, this, &PcmPlayback::finish);
}

PcmPlayback::~PcmPlayback()
{
    playing_ = false;   // no signals from a dying object
    halt(0);
}

qint64 PcmPlayback::PositionMs() const
{
    if (!sink_ || (!playing_ && !suspended_))
        return pausedAtMs_;
    // The sink counts from its own start, so startMs_ is added: started at 2000 ms with 500000 µs
    // processed, the position is 2500.
    return qMin(startMs_ + sink_->processedUSecs() / 1000, DurationMs());
}

void PcmPlayback::Play()
{
    if (playing_ || audio_.samples.isEmpty())
        return;
    if (suspended_ && sink_) {
        suspended_ = false;
        sink_->resume();
        setPlaying(true);
        // -1 means the pause interrupted no drain.
        if (drainLeftMs_ >= 0)
            drain_.start(int(drainLeftMs_));
        drainLeftMs_ = -1;
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;   // no sound output: stay silent
    QAudioFormat format;
    format.setSampleRate(audio_.sampleRate);
    format.setChannelCount(audio_.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setVolume(volume_);
    connect(sink_.get(), &QAudioSink::stateChanged, this, &PcmPlayback::sinkStateChanged);

    if (pausedAtMs_ >= DurationMs())
        pausedAtMs_ = 0;
    startMs_ = pausedAtMs_;
    const qint64 frame = audio_.channels * 2;
    buffer_.close();
    buffer_.open(QIODevice::ReadOnly);
    // Rounds down to a whole frame, or the channels would be read out of step. At 44100 Hz stereo,
    // 3 ms is byte 529, which becomes 528.
    buffer_.seek(startMs_ * audio_.BytesPerSecond() / 1000 / frame * frame);
    setPlaying(true);
    sink_->start(&buffer_);
    // A state change during start may already have run halt and released the sink, hence the first
    // test.
    if (sink_ && sink_->error() != QAudio::NoError)
        halt(0);
}

void PcmPlayback::Pause()
{
    if (!playing_ || !sink_)
        return;
    suspended_ = true;
    if (drain_.isActive()) {
        drainLeftMs_ = drain_.remainingTime();
        drain_.stop();
    }
    sink_->suspend();
    setPlaying(false);
}

void PcmPlayback::Stop()
{
    halt(0);
}

void PcmPlayback::SetPositionMs(qint64 position)
{
    const qint64 target = qBound<qint64>(0, position, DurationMs());
    // Read before halt, which clears playing_. A paused sound loses its sink here and stays paused
    // at the target.
    const bool wasPlaying = playing_;
    halt(target);
    if (wasPlaying)
        Play();
}

void PcmPlayback::SetVolume(float volume)
{
    volume_ = qBound(0.0f, volume, 1.0f);
    if (sink_)
        sink_->setVolume(volume_);
}

// Ends the running sink, if any, and remembers where the next Play starts.
void PcmPlayback::finish()
{
    halt(0);
    // Sent after halt, so a handler may call Play again and starts from 0.
    emit Finished();
}

void PcmPlayback::halt(qint64 resumeAtMs)
{
    drain_.stop();
    drainLeftMs_ = -1;
    suspended_ = false;
    pausedAtMs_ = resumeAtMs;
    // Released later: this may run inside the sink's own signal.
    if (QAudioSink* sink = sink_.release()) {
        // Disconnected before stop, so the resulting state change does not come back into
        // sinkStateChanged.
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater();
    }
    buffer_.close();
    setPlaying(false);
}

void PcmPlayback::sinkStateChanged()
{
    if (!sink_)
        return;
    const QAudio::State state = sink_->state();
    // Idle alone is not the end: the sink also idles when it runs short of data.
    if (state == QAudio::IdleState && buffer_.atEnd()) {
        // The sink has taken everything; what it holds is still to be heard.
        const qint64 remaining = DurationMs() - PositionMs();
        if (remaining > 0)
            drain_.start(int(remaining));
        else
            finish();
    } else if (state == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
        halt(0);   // the device went away or refused the format: silent from here
    }
}

void PcmPlayback::setPlaying(bool on)
{
    // Listeners hear of real changes only, so halt may be called in any state.
    if (playing_ == on)
        return;
    playing_ = on;
    emit StateChanged();
}

}  // namespace media
