#include "framework/media/MediaPlayback.h"

#include "framework/Dialogs.h"
#include "framework/media/MediaPlayerParts.h"

#include <QApplication>
#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace media {

MediaPlayback::MediaPlayback(const QString& path, bool showPictures)
    : parts_(new MediaPlayerParts(showPictures))
{
    QMediaPlayer* player = parts_->Player();
    if (QVideoSink* sink = parts_->Sink()) {
        connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            if (videoSize_.isEmpty() && frame.isValid())
                setVideoSize(frame.size());
        });
    }
    connect(player, &QMediaPlayer::playbackStateChanged, this, &Playback::StateChanged);
    connect(player, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayback::statusChanged);
    connect(player, &QMediaPlayer::positionChanged, this, [this](qint64 position) { atMs_ = position; });
    connect(player, &QMediaPlayer::errorOccurred, this, &MediaPlayback::backendFailed);
    if (!parts_->Open(path))
        fail();
}

MediaPlayback::~MediaPlayback()
{
    parts_->Player()->disconnect(this);
    parts_->Retire();
}

void MediaPlayback::statusChanged()
{
    QMediaPlayer* player = parts_->Player();
    switch (player->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
        setVideoSize(player->metaData().value(QMediaMetaData::Resolution).toSize());
        setLoaded();
        // Asked to play while loading: it starts now. Else paused rather than stopped, so a
        // movie that is not playing shows its first picture.
        if (playWhenLoaded_)
            player->play();
        else if (player->playbackState() == QMediaPlayer::StoppedState)
            player->pause();
        playWhenLoaded_ = false;
        break;
    case QMediaPlayer::EndOfMedia:
        wantsPlaying_ = false;
        emit Finished();
        break;
    case QMediaPlayer::InvalidMedia:
        if (!restarting_)
            fail();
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

// A codec or file the backend cannot play at all: silent from here, no message, and the player is
// left alone. A movie it has read and then stops on is its pipeline's fault, not the file's (Qt's
// GStreamer video output under a real X server now and then fails a movie's first pictures as it
// starts playing): the movie is started again from where it stood, a few times, and then the user
// is told why it stands still.
void MediaPlayback::backendFailed()
{
    constexpr int kRestarts = 3;
    if (!loaded_ || failed_) {
        fail();
        return;
    }
    if (restarting_)
        return;
    if (restarts_ == kRestarts) {
        fail();
        tellStopped();
        return;
    }
    ++restarts_;
    restarting_ = true;
    // Out of the player's own signal.
    QTimer::singleShot(0, this, &MediaPlayback::restart);
}

void MediaPlayback::restart()
{
    QMediaPlayer* player = parts_->Player();
    const qint64 at = atMs_;   // stopping moves it to the start
    player->stop();
    player->setPosition(at);
    if (wantsPlaying_)
        player->play();
    else
        player->pause();
    restarting_ = false;
}

void MediaPlayback::tellStopped()
{
    const QString reason = parts_->Player()->errorString();
    QTimer::singleShot(0, qApp, [reason] {
        Dialogs::MsgBox(QStringLiteral("The movie stopped and cannot be played on: ") + reason);
    });
}

void MediaPlayback::fail()
{
    if (failed_)
        return;
    failed_ = true;
    playWhenLoaded_ = false;
    setLoaded();
    emit StateChanged();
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
    wantsPlaying_ = true;
    if (steerable()) {
        parts_->Player()->play();
    } else if (!loaded_ && !playWhenLoaded_) {
        playWhenLoaded_ = true;
        emit StateChanged();
    }
}

void MediaPlayback::Pause()
{
    wantsPlaying_ = false;
    if (steerable()) {
        parts_->Player()->pause();
    } else if (playWhenLoaded_) {
        playWhenLoaded_ = false;
        emit StateChanged();
    }
}

// Back to the start, paused: the first picture stays in view.
void MediaPlayback::Stop()
{
    wantsPlaying_ = false;
    if (!steerable()) {
        Pause();   // still at the start
        return;
    }
    QMediaPlayer* player = parts_->Player();
    if (player->playbackState() != QMediaPlayer::StoppedState)
        player->pause();
    player->setPosition(0);
}

bool MediaPlayback::IsPlaying() const
{
    if (!loaded_)
        return playWhenLoaded_;
    return !failed_ && parts_->Player()->playbackState() == QMediaPlayer::PlayingState;
}

bool MediaPlayback::HasVideo() const
{
    return !failed_ && (parts_->Player()->hasVideo() || !videoSize_.isEmpty());
}

bool MediaPlayback::SoundUnheard() const
{
    return steerable() && !parts_->Audio() && parts_->Player()->hasAudio();
}

qint64 MediaPlayback::PositionMs() const
{
    // Asking the position queries the pipeline: not while it loads.
    return steerable() ? parts_->Player()->position() : 0;
}

qint64 MediaPlayback::DurationMs() const
{
    return parts_->Player()->duration();
}

void MediaPlayback::SetPositionMs(qint64 position)
{
    if (steerable())
        parts_->Player()->setPosition(qMax<qint64>(0, position));
}

float MediaPlayback::Volume() const
{
    return parts_->Audio() ? parts_->Audio()->volume() : 1.0f;
}

void MediaPlayback::SetVolume(float volume)
{
    if (parts_->Audio())
        parts_->Audio()->setVolume(qBound(0.0f, volume, 1.0f));
}

qint64 MediaPlayback::FrameMs() const
{
    const double rate = parts_->Player()->metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    return rate > 0 ? qMax<qint64>(1, qint64(1000.0 / rate)) : 100;
}

QVideoSink* MediaPlayback::VideoSink() const
{
    return parts_->Sink();
}

}  // namespace media
