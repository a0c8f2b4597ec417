#pragma once
// One opened sound or movie file, played from memory (sound files libsndfile decodes) or by
// QMediaPlayer (everything else). A missing sound device, a codec that fails or a damaged
// file leave the playback silent, and nothing is reported here (the movie player's own "Play"
// tells a missing sound device once a run: UnheardSound.h).

#include <QObject>
#include <QSize>
#include <QString>
#include <memory>

class QVideoSink;

namespace media {

class Playback : public QObject {
    Q_OBJECT
public:
    virtual void Play() = 0;            // from the current position
    virtual void Pause() = 0;
    virtual void Stop() = 0;            // and back to the start
    virtual bool IsPlaying() const = 0;
    virtual qint64 PositionMs() const = 0;
    virtual qint64 DurationMs() const = 0;
    virtual void SetPositionMs(qint64 position) = 0;
    virtual float Volume() const = 0;   // 0 to 1
    virtual void SetVolume(float volume) = 0;
    // Whether the backend gave up on the file (it then stays silent and still).
    virtual bool Failed() const { return false; }
    // Whether the file has been read far enough to know its kind and size.
    virtual bool IsLoaded() const { return true; }
    // Whether the file has pictures (known once loaded).
    virtual bool HasVideo() const { return false; }
    // The picture size of a movie; empty for a sound or while still unknown.
    virtual QSize VideoSize() const { return {}; }
    // The length of one frame, for the controller's step buttons.
    virtual qint64 FrameMs() const { return 100; }
    // Where a movie's pictures arrive: a sink of this playback's own, or none.
    virtual QVideoSink* VideoSink() const { return nullptr; }
    // Whether the file holds sound that no sound output can play (known once loaded).
    virtual bool SoundUnheard() const { return false; }

signals:
    void StateChanged();                // started, paused or stopped
    void Finished();                    // played to its end
    void Loaded();                      // IsLoaded() became true
    void VideoSizeChanged(const QSize& size);
};

// Whether the system offers a sound output at all (none on a headless machine).
bool HasAudioDevice();

// Opens a sound or movie file; nothing when the file does not exist. With showPictures a movie's
// pictures arrive at the playback's VideoSink().
std::unique_ptr<Playback> OpenPlayback(const QString& path, bool showPictures = false);

}  // namespace media
