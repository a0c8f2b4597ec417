#pragma once
// The widgets inside a movie player: the picture and the controller bar. Framework only.

#include <QFrame>
#include <QImage>
#include <QPointer>

class QSlider;
class QTimer;
class QToolButton;
class QVideoFrame;
class QVideoSink;

namespace media {

class Playback;
class PositionBar;

// Paints the latest picture of a video sink, scaled to fit. A plain widget rather than
// QVideoWidget: it stacks and grabs like its siblings and needs no native window.
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    explicit VideoSurface(QWidget* parent);
    // Shows the pictures this sink receives from now on, and no more of an earlier one's;
    // nullptr: none.
    void Watch(QVideoSink* sink);
    void Clear();
    // When in the movie the picture shown begins, in milliseconds; -1 with none, or unknown.
    qint64 ShownFrameMs() const { return shownFrameMs_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void frameArrived(const QVideoFrame& frame);
    QImage picture_;
    qint64 shownFrameMs_ = -1;
    QPointer<QVideoSink> sink_;
};

// Play and pause, optional step buttons, the position slider and an optional volume control.
class MovieController : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 20;

    explicit MovieController(QWidget* parent);
    void SetPlayback(Playback* playback);   // nullptr: no movie, controls disabled
    void SetStepButtons(bool on);
    void SetVolumeControl(bool on);
    // A key while the player has the focus: Space plays or pauses, the arrows step where the
    // step buttons show. False for any other key.
    bool HandleKey(int key);
    QSlider* Bar() const;   // the position bar

private:
    void refresh();
    void togglePlay();
    void step(int direction);
    void toggleMute();
    void seek(int positionMs);

    QPointer<Playback> playback_;
    QToolButton* play_;
    QToolButton* back_;
    QToolButton* forward_;
    media::PositionBar* position_;
    QToolButton* mute_;
    QSlider* volume_;
    QTimer* poll_;
};

// The player's outer widget: the picture above the controller bar, inside an optional border.
class MovieView : public QFrame {
    Q_OBJECT
public:
    explicit MovieView(QWidget* parent = nullptr);
    VideoSurface* Surface() const { return surface_; }
    MovieController* Controller() const { return controller_; }
    void SetControllerVisible(bool on);
    void SetBorder(bool on);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    VideoSurface* surface_;
    MovieController* controller_;
};

}  // namespace media
