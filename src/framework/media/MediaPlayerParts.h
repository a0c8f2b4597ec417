#pragma once
// One movie's objects of the media backend, kept together so that they can outlive the playback
// that opened them.
//
// Qt 6.4's GStreamer player builds its pipeline from the streaming thread that finds the file's
// streams: there it adds each stream's output and sets its state, which takes the state locks of
// the pipeline's elements. A seek, a state change or the player's end asked meanwhile from this
// thread takes those locks first and then waits for that streaming thread to pause: both wait for
// good. So, from this thread,
// - the file is handed over held back (GatedFile): while setSource() runs (it starts the pipeline
//   and seeks it at once) no byte is read, no stream can be found, and the seek meets no output;
// - once the source is set, nothing but reading state is asked of the player until it is Settled,
//   and parts whose playback ends before that are ended as soon as they are.

#include <QObject>

#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

namespace media {

class GatedFile;

class MediaPlayerParts : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayerParts(bool showPictures);
    ~MediaPlayerParts() override;

    // Hands the file to the player; false when it cannot be opened.
    bool Open(const QString& path);

    // Whether the backend has found the file's streams or given up on it: from then on it may be
    // played, paused, sought, stopped and ended.
    bool Settled() const;

    // Ends the parts now when they are settled, else as soon as they are.
    void Retire();

    QMediaPlayer* Player() const { return player_; }
    QAudioOutput* Audio() const { return audio_; }   // none without a sound device
    QVideoSink* Sink() const { return sink_; }       // none unless pictures are shown

private:
    std::unique_ptr<GatedFile> file_;
    QMediaPlayer* player_;
    QAudioOutput* audio_ = nullptr;
    QVideoSink* sink_ = nullptr;
};

}  // namespace media
