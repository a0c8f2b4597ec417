#pragma once
// Plays a movie, or a sound libsndfile does not read, through QMediaPlayer.

#include "framework/media/Playback.h"

class QAudioOutput;
class QMediaPlayer;

namespace media {

class MediaPlayback : public Playback {
    Q_OBJECT
public:
    MediaPlayback(const QString& path, QVideoSink* videoSink);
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

private:
    void statusChanged();
    void setLoaded();
    void setVideoSize(const QSize& size);

    QMediaPlayer* player_;
    QAudioOutput* audio_ = nullptr;
    QSize videoSize_;
    bool loaded_ = false;
    bool failed_ = false;
};

}  // namespace media
