#pragma once
// Plays a movie, or a sound libsndfile does not read, through QMediaPlayer.

#include "framework/media/Playback.h"

namespace media {

class MediaPlayerParts;

class MediaPlayback : public Playback {
    Q_OBJECT
public:
    MediaPlayback(const QString& path, bool showPictures);
    ~MediaPlayback() override;

    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() const override;
    qint64 PositionMs() const override;
    qint64 DurationMs() const override;
    void SetPositionMs(qint64 position) override;
    float Volume() const override;
    void SetVolume(float volume) override;
    bool Failed() const override { return failed_; }
    bool IsLoaded() const override { return loaded_; }
    bool HasVideo() const override;
    QSize VideoSize() const override { return videoSize_; }
    qint64 FrameMs() const override;
    QVideoSink* VideoSink() const override;
    bool SoundUnheard() const override;

private:
    void statusChanged();
    void setLoaded();
    void fail();   // silent and still from here
    void backendFailed();
    void restart();
    void tellStopped();
    void setVideoSize(const QSize& size);
    // Whether the player may be played, paused or sought now (see MediaPlayerParts).
    bool steerable() const { return loaded_ && !failed_; }

    MediaPlayerParts* parts_;   // outlives the playback while the backend still loads
    QSize videoSize_;
    bool loaded_ = false;
    bool failed_ = false;
    bool playWhenLoaded_ = false;
    bool wantsPlaying_ = false;   // what the user last asked: played or paused
    qint64 atMs_ = 0;             // where the movie last stood
    int restarts_ = 0;
    bool restarting_ = false;
};

}  // namespace media
