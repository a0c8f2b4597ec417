#pragma once
// A sound file opened for playing. Open gives nothing for a missing file; a file that cannot
// be decoded, or a machine without a sound device, gives a sound that stays silent. Neither
// case is reported: sound is never worth a message.

#include <QObject>
#include <QString>
#include <memory>

namespace media { class Playback; }

class Sound : public QObject {
    Q_OBJECT
public:
    static std::shared_ptr<Sound> Open(const QString& path);
    ~Sound() override;

    void Play();            // from the start, or on from where it was paused
    void Stop();            // and back to the start
    bool IsPlaying() const;
    QString Path() const { return path_; }

    qint64 DurationMs() const;
    float Volume() const;
    void SetVolume(float volume);   // 0 to 1

signals:
    void Finished();        // played to its end

private:
    Sound(const QString& path, std::unique_ptr<media::Playback> playback);

    QString path_;
    std::unique_ptr<media::Playback> playback_;
};

using SoundPtr = std::shared_ptr<Sound>;
