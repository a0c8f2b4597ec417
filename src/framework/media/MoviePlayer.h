#pragma once
// A movie player control: shows a movie file's pictures above an optional controller bar,
// and plays sound files too (the splash sound plays through one). A file that is missing
// or cannot be played leaves the player without a movie: nothing is reported.

#include "framework/Control.h"
#include "framework/media/MovieWidgets.h"

#include <QPointer>
#include <QSize>
#include <memory>

namespace media { class Playback; }

class MoviePlayer : public Control {
    Q_OBJECT
public:
    MoviePlayer();
    ~MoviePlayer() override;

    // Gives the player the file opened as a movie; an empty path takes the movie away.
    // A missing file also leaves the player without a movie, and so does a file the backend
    // turns out to be unable to play (known once it has tried: HasMovie turns false).
    void SetMovie(const QString& path);
    QString Movie() const { return path_; }
    bool HasMovie() const;

    void Play();
    void Stop();                 // and back to the start
    bool IsPlaying() const;

    // The movie's own picture size: empty for a sound, or while the file is still being read.
    QSize MovieSize() const;

    // With AutoResize the player takes the movie's size (plus the controller bar) as soon as
    // that size is known; a sound without a controller bar shrinks it to nothing.
    bool AutoResize() const { return autoResize_; }
    void SetAutoResize(bool on);
    bool AutoPlay() const { return autoPlay_; }   // starts as soon as it is given a movie
    void SetAutoPlay(bool on) { autoPlay_ = on; }
    bool ControllerVisible() const { return controller_; }
    void SetControllerVisible(bool on);
    bool StepButtons() const { return stepButtons_; }
    void SetStepButtons(bool on);
    bool Speaker() const { return speaker_; }     // the controller's volume control
    void SetSpeaker(bool on);
    bool HasBorder() const { return border_; }
    void SetHasBorder(bool on);

    int ControllerHeight() const;

    media::Playback* playback() const { return playback_.get(); }   // framework and tests

protected:
    QWidget* makeWidget() override;

private:
    void fitToMovie();
    void applyOptions();

    QString path_;
    std::unique_ptr<media::Playback> playback_;
    QPointer<media::MovieView> view_;   // belongs to the window's widget tree
    bool autoResize_ = false;
    bool autoPlay_ = false;
    bool controller_ = true;
    bool stepButtons_ = true;
    bool speaker_ = true;
    bool border_ = false;
};
