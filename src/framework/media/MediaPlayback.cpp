#include "framework/media/MediaPlayback.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace media {

MediaPlayback::MediaPlayback(const QString& path, QVideoSink* videoSink)
    : player_(new QMediaPlayer(this))
{
    // Without a sound output the movie still plays its pictures, silently.
    if (HasAudioDevice()) {
        audio_ = new QAudioOutput(this);
        player_->setAudioOutput(audio_);
    }
    if (videoSink) {
        player_->setVideoOutput(videoSink);
        connect(videoSink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            if (videoSize_.isEmpty() && frame.isValid())
                setVideoSize(frame.size());
        });
    }
    connect(player_, &QMediaPlayer::playbackStateChanged, this, &Playback::StateChanged);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayback::statusChanged);
    // A codec or file the backend cannot play: silent from here, no message. The player is
    // left alone; stopping a failed GStreamer pipeline waits a second for nothing.
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] {
        failed_ = true;
        setLoaded();
        emit StateChanged();
    });
    player_->setSource(QUrl::fromLocalFile(path));
}

MediaPlayback::~MediaPlayback()
{
    player_->disconnect(this);
    if (!failed_)
        player_->stop();
}

void MediaPlayback::statusChanged()
{
    switch (player_->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
        setVideoSize(player_->metaData().value(QMediaMetaData::Resolution).toSize());
        // Paused rather than stopped, so a movie that is not playing shows its first picture.
        if (player_->playbackState() == QMediaPlayer::StoppedState)
            player_->pause();
        setLoaded();
        break;
    case QMediaPlayer::EndOfMedia:
        emit Finished();
        break;
    case QMediaPlayer::InvalidMedia:
        failed_ = true;
        setLoaded();
        break;
    default:
        break;
    }
}

void MediaPlayback::setLoaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    emit Loaded();
}

void MediaPlayback::setVideoSize(const QSize& size)
{
    if (!size.isValid() || size.isEmpty() || size == videoSize_)
        return;
    videoSize_ = size;
    emit VideoSizeChanged(size);
}

void MediaPlayback::Play()
{
    if (!failed_)
        player_->play();
}

void MediaPlayback::Pause()
{
    if (!failed_)
        player_->pause();
}

// Back to the start, paused: the first picture stays in view.
void MediaPlayback::Stop()
{
    if (failed_)
        return;
    if (player_->playbackState() != QMediaPlayer::StoppedState)
        player_->pause();
    player_->setPosition(0);
}

bool MediaPlayback::IsPlaying() const
{
    return !failed_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

bool MediaPlayback::HasVideo() const
{
    return !failed_ && (player_->hasVideo() || !videoSize_.isEmpty());
}

qint64 MediaPlayback::PositionMs() const
{
    return player_->position();
}

qint64 MediaPlayback::DurationMs() const
{
    return player_->duration();
}

void MediaPlayback::SetPositionMs(qint64 position)
{
    if (!failed_)
        player_->setPosition(qMax<qint64>(0, position));
}

float MediaPlayback::Volume() const
{
    return audio_ ? audio_->volume() : 1.0f;
}

void MediaPlayback::SetVolume(float volume)
{
    if (audio_)
        audio_->setVolume(qBound(0.0f, volume, 1.0f));
}

qint64 MediaPlayback::FrameMs() const
{
    const double rate = player_->metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    return rate > 0 ? qMax<qint64>(1, qint64(1000.0 / rate)) : 100;
}

}  // namespace media
