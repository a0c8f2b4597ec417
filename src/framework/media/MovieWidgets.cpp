/*
 * Draws a movie's pictures and the bar that steers it. VideoSurface turns each valid frame of the
 * watched sink into an image and paints from that, while MovieController turns clicks, slider
 * moves and keys into calls on one Playback. The controller reads the state back through refresh,
 * driven by the playback's signals and, during play, by a timer. MovieView stacks the two and
 * hands keys to the controller. The sink and the playback belong to others: MoviePlayer::SetMovie
 * takes both away before it destroys the old playback.
 */
#include "framework/media/MovieWidgets.h"

#include "framework/media/Playback.h"
#include "framework/media/UnheardSound.h"
#include "framework/media/PositionBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <climits>

namespace media {

// ---- VideoSurface -------------------------------------------------------------------------

VideoSurface::VideoSurface(QWidget* parent)
    : QWidget(parent)
{
    // paintEvent covers the whole widget itself, so Qt need not erase the background first, which
    // could flicker between frames.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Follows one sink at a time; the old one is disconnected so that its frames cannot replace the
// new movie's. The last picture stays until a new frame or Clear.
void VideoSurface::Watch(QVideoSink* sink)
{
    if (sink_ == sink)
        return;
    if (sink_)
        disconnect(sink_, nullptr, this, nullptr);
    sink_ = sink;
    if (sink_)
        connect(sink_, &QVideoSink::videoFrameChanged, this, &VideoSurface::frameArrived);
}

void VideoSurface::Clear()
{
    picture_ = QImage();
    shownFrameMs_ = -1;
    update();
}

void VideoSurface::frameArrived(const QVideoFrame& frame)
{
    // A stopped pipeline sends an empty frame; the last picture stays in view.
    if (!frame.isValid())
        return;
    picture_ = frame.toImage();
    // Qt gives the start time in microseconds, so 40000 is stored as 40 ms. A frame without a time
    // gets -1, the value Clear sets too.
    shownFrameMs_ = frame.startTime() < 0 ? -1 : frame.startTime() / 1000;
    update();
}

void VideoSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (picture_.isNull())
        return;
    QSize size = picture_.size();
    // The largest size that fits without distortion: a 320x240 picture in a 640x360 widget becomes
    // 480x360, and centring it leaves 80 black pixels on either side.
    size.scale(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
}

// ---- MovieController ----------------------------------------------------------------------

namespace {

QToolButton* makeButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    // A focused button would take the Space key for itself; without focus the keys stay with
    // MovieView.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(MovieController::kHeight, MovieController::kHeight);
    button->setIconSize(QSize(MovieController::kHeight - 6, MovieController::kHeight - 6));
    return button;
}

}  // namespace

MovieController::MovieController(QWidget* parent)
    : QWidget(parent)
    , play_(makeButton(this, QStyle::SP_MediaPlay, tr("Play")))
    , back_(makeButton(this, QStyle::SP_MediaSeekBackward, tr("Step back")))
    , forward_(makeButton(this, QStyle::SP_MediaSeekForward, tr("Step forward")))
    , position_(new PositionBar(this))
    , mute_(makeButton(this, QStyle::SP_MediaVolume, tr("Sound on or off")))
    , volume_(new QSlider(Qt::Horizontal, this))
    , poll_(new QTimer(this))
{
    setFixedHeight(kHeight);
    position_->setFocusPolicy(Qt::NoFocus);
    volume_->setFocusPolicy(Qt::NoFocus);
    volume_->setRange(0, 100);
    // Set before valueChanged is connected, so the handler below does not run during construction.
    volume_->setValue(100);
    volume_->setFixedWidth(48);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 2, 0);
    row->setSpacing(0);
    row->addWidget(play_);
    row->addWidget(back_);
    row->addWidget(forward_);
    row->addWidget(position_, 1);
    row->addWidget(mute_);
    row->addWidget(volume_);

    connect(play_, &QToolButton::clicked, this, &MovieController::togglePlay);
    connect(back_, &QToolButton::clicked, this, [this] { step(-1); });
    connect(forward_, &QToolButton::clicked, this, [this] { step(1); });
    connect(mute_, &QToolButton::clicked, this, &MovieController::toggleMute);
    position_->Chosen = [this](int value) { seek(value); };
    // Slider moves and the mute button both arrive here, which keeps the playback's volume and the
    // icon in step with the slider.
    connect(volume_, &QSlider::valueChanged, this, [this](int value) {
        if (playback_)
            playback_->SetVolume(value / 100.0f);
        mute_->setIcon(style()->standardIcon(value == 0 ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
    });
    poll_->setInterval(100);
    connect(poll_, &QTimer::timeout, this, &MovieController::refresh);
    refresh();
}

// Null is allowed and leaves the bar disabled at zero. A new playback gets the slider's present
// volume, so the user's setting carries over from one movie to the next.
void MovieController::SetPlayback(Playback* playback)
{
    if (playback_)
        playback_->disconnect(this);
    playback_ = playback;
    if (playback_) {
        playback_->SetVolume(volume_->value() / 100.0f);
        connect(playback_, &Playback::StateChanged, this, &MovieController::refresh);
        connect(playback_, &Playback::Loaded, this, &MovieController::refresh);
        connect(playback_, &Playback::Finished, this, &MovieController::refresh);
    }
    refresh();
}

// Hiding the buttons also turns off the arrow keys, since HandleKey looks at the back button's
// visibility.
void MovieController::SetStepButtons(bool on)
{
    back_->setVisible(on);
    forward_->setVisible(on);
}

void MovieController::SetVolumeControl(bool on)
{
    mute_->setVisible(on);
    volume_->setVisible(on);
}

// Brings the whole bar in line with the playback; it may be called at any time, also without one.
void MovieController::refresh()
{
    const bool hasMovie = playback_;
    const bool playing = hasMovie && playback_->IsPlaying();
    for (QWidget* w : std::initializer_list<QWidget*>{play_, back_, forward_, position_})
        w->setEnabled(hasMovie);
    play_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    play_->setToolTip(playing ? tr("Pause") : tr("Play"));
    // While the user drags the handle, the playback's position must not pull it away. The blocker
    // keeps these updates from sending the bar's signals as if the user had moved it.
    if (!position_->isSliderDown()) {
        const QSignalBlocker quiet(position_);
        // The slider counts in int milliseconds, so times are capped at INT_MAX, about 24.8 days.
        position_->setRange(0, hasMovie ? int(qMin<qint64>(playback_->DurationMs(), INT_MAX)) : 0);
        position_->setValue(hasMovie ? int(qMin<qint64>(playback_->PositionMs(), INT_MAX)) : 0);
    }
    // The timer runs only during play. An active one is not started again, because that would
    // begin its interval anew with each refresh.
    if (playing && !poll_->isActive())
        poll_->start();
    else if (!playing)
        poll_->stop();
}

void MovieController::togglePlay()
{
    if (!playback_)
        return;
    if (playback_->IsPlaying()) {
        playback_->Pause();
    } else {
        playback_->Play();
        TellWhenUnheard(*playback_);
    }
    refresh();
}

QSlider* MovieController::Bar() const
{
    return position_;
}

void MovieController::seek(int positionMs)
{
    if (!playback_)
        return;
    playback_->SetPositionMs(positionMs);
    refresh();
}

// Pauses first, so the movie does not run on from the new place. At 25 pictures a second FrameMs
// is 40 in MediaPlayback, so a step back from 1000 ms asks for 960.
void MovieController::step(int direction)
{
    if (!playback_)
        return;
    playback_->Pause();
    playback_->SetPositionMs(playback_->PositionMs() + direction * playback_->FrameMs());
    refresh();
}

// Returns whether the key was used. Space counts as used even without a playback, where togglePlay
// does nothing.
bool MovieController::HandleKey(int key)
{
    if (key == Qt::Key_Space) {
        togglePlay();
        return true;
    }
    // isVisibleTo asks whether the button would show if the controller did, so the arrows still
    // step while the whole bar is hidden, as long as the step buttons are not.
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && back_->isVisibleTo(this)) {
        step(key == Qt::Key_Left ? -1 : 1);
        return true;
    }
    return false;
}

// Works through the slider, whose handler sets the volume. The earlier level is not remembered:
// from 40 it goes to 0, and the next click gives 100.
void MovieController::toggleMute()
{
    volume_->setValue(volume_->value() == 0 ? 100 : 0);
}

// ---- MovieView ----------------------------------------------------------------------------

MovieView::MovieView(QWidget* parent)
    : QFrame(parent)
    , surface_(new VideoSurface(this))
    , controller_(new MovieController(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(surface_, 1);
    column->addWidget(controller_);
    // The frame is one pixel on each side, which matches the 2 that MoviePlayer::fitToMovie adds
    // to width and height when there is a border.
    setLineWidth(1);
    // A stop of its window's tab order; its bar's own buttons take no focus.
    setFocusPolicy(Qt::StrongFocus);
}

// Keys the controller has no use for go to the base class, so that a parent widget can still get
// them.
void MovieView::keyPressEvent(QKeyEvent* event)
{
    if (!controller_->HandleKey(event->key()))
        QFrame::keyPressEvent(event);
}

void MovieView::SetControllerVisible(bool on)
{
    controller_->setVisible(on);
}

void MovieView::SetBorder(bool on)
{
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

}  // namespace media
