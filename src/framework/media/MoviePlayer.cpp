#include "framework/media/MoviePlayer.h"

#include "framework/media/MovieWidgets.h"
#include "framework/media/Playback.h"

MoviePlayer::MoviePlayer() = default;

MoviePlayer::~MoviePlayer() = default;

QWidget* MoviePlayer::makeWidget()
{
    view_ = new media::MovieView;
    if (playback_)
        view_->Surface()->Watch(playback_->VideoSink());
    applyOptions();
    view_->Controller()->SetPlayback(playback_.get());
    return view_;
}

void MoviePlayer::applyOptions()
{
    if (!view_)
        return;
    view_->SetControllerVisible(controller_);
    view_->SetBorder(border_);
    view_->Controller()->SetStepButtons(stepButtons_);
    view_->Controller()->SetVolumeControl(speaker_);
}

void MoviePlayer::SetMovie(const QString& path)
{
    if (view_) {
        view_->Controller()->SetPlayback(nullptr);
        view_->Surface()->Watch(nullptr);
        view_->Surface()->Clear();
    }
    playback_.reset();
    path_.clear();

    if (path.isEmpty())
        return;
    // Each movie brings a video sink of its own, which starts the platform's media back end: a
    // window showing an empty player does not wait for it.
    playback_ = media::OpenPlayback(path, true);
    if (!playback_)
        return;
    path_ = path;
    connect(playback_.get(), &media::Playback::Loaded, this, &MoviePlayer::fitToMovie);
    connect(playback_.get(), &media::Playback::VideoSizeChanged, this, &MoviePlayer::fitToMovie);
    if (view_) {
        view_->Surface()->Watch(playback_->VideoSink());
        view_->Controller()->SetPlayback(playback_.get());
    }
    fitToMovie();
    if (autoPlay_)
        playback_->Play();
}

bool MoviePlayer::HasMovie() const
{
    return playback_ && !playback_->Failed();
}

void MoviePlayer::Play()
{
    if (playback_)
        playback_->Play();
}

void MoviePlayer::Stop()
{
    if (playback_)
        playback_->Stop();
}

bool MoviePlayer::IsPlaying() const
{
    return playback_ && playback_->IsPlaying();
}

QSize MoviePlayer::MovieSize() const
{
    return playback_ ? playback_->VideoSize() : QSize();
}

int MoviePlayer::ControllerHeight() const
{
    return controller_ ? media::MovieController::kHeight : 0;
}

void MoviePlayer::SetAutoResize(bool on)
{
    autoResize_ = on;
    fitToMovie();
}

void MoviePlayer::SetControllerVisible(bool on)
{
    controller_ = on;
    applyOptions();
    fitToMovie();
}

void MoviePlayer::SetStepButtons(bool on)
{
    stepButtons_ = on;
    applyOptions();
}

void MoviePlayer::SetSpeaker(bool on)
{
    speaker_ = on;
    applyOptions();
}

void MoviePlayer::SetHasBorder(bool on)
{
    border_ = on;
    applyOptions();
    fitToMovie();
}

void MoviePlayer::fitToMovie()
{
    if (!autoResize_ || !playback_ || !playback_->IsLoaded() || playback_->Failed())
        return;
    const QSize movie = playback_->VideoSize();
    if (movie.isEmpty() && playback_->HasVideo())
        return;   // pictures whose size the first frame will tell
    if (movie.isEmpty()) {
        // A sound: only the controller bar, if any, has something to show.
        if (controller_)
            SetGeometry(Left(), Top(), Width(), ControllerHeight());
        else
            SetGeometry(Left(), Top(), 0, 0);
        return;
    }
    // A movie narrower than its controller bar gets the bar's width, the picture in the middle:
    // the position bar keeps room to seek in.
    const int frame = border_ ? 2 : 0;
    const int barWidth = controller_ && view_ ? view_->Controller()->minimumSizeHint().width() : 0;
    SetGeometry(Left(), Top(), qMax(movie.width(), barWidth) + frame, movie.height() + ControllerHeight() + frame);
}
