// The picture a movie player shows is the frame at its knob's place, in every kind of movie the
// media backend here decodes: on opening, after a click on the position bar right after the
// movie is read, after a click and a drag on the bar, after quick presses of the step button,
// paused and playing. The frame is read from the picture the player paints. Qt's own player,
// given the same file by its name, is the reference in the same test.

#include "framework/Framework.h"
#include "framework/media/MoviePlayer.h"
#include "framework/media/MovieWidgets.h"
#include "framework/media/Playback.h"
#include "support/NumberedMovie.h"
#include "support/Patience.h"
#include "support/RealInput.h"
#include "support/SliderPlaces.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMediaPlayer>
#include <QSlider>
#include <QToolButton>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <cstdlib>

using numberedmovie::Format;

namespace {

constexpr QSize kSize(192, 64);
constexpr int kFrames = 60;
constexpr int kFps = 10;
constexpr int kFrameMs = 1000 / kFps;

class frmFrames : public Window {
    QV_WINDOW(frmFrames)
public:
    MoviePlayer* mov1 = nullptr;

protected:
    void Layout() override { SetSize(400, 200); }
    void CreateControls() override { mov1 = Add<MoviePlayer>(QStringLiteral("mov1"), nullptr, 2, 3, 300, 100); }
};

int frameAt(qint64 ms)
{
    return int(ms / kFrameMs);
}

QString writeMovie(Format format)
{
    const QString path = QDir::home().filePath(QStringLiteral("numbered") + numberedmovie::FileSuffix(format));
    QString why;
    if (numberedmovie::Write(path, kSize, kFrames, kFps, format, &why))
        return path;
    ADD_FAILURE() << why.toStdString();
    return QString();
}

// Qt's own player reading the file by its name, paused: the frame it shows.
class Reference {
public:
    explicit Reference(const QString& path)
    {
        player_.setVideoOutput(&sink_);
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) {
            if (frame.isValid())
                shown_ = numberedmovie::Read(frame.toImage(), QRect(QPoint(0, 0), frame.size()));
        });
        player_.setSource(QUrl::fromLocalFile(path));
    }
    bool Loaded()
    {
        if (!patience::WaitFor([&] { return player_.mediaStatus() != QMediaPlayer::LoadingMedia; })
            || player_.mediaStatus() != QMediaPlayer::LoadedMedia)
            return false;
        player_.pause();
        return true;
    }
    void Seek(qint64 ms) { player_.setPosition(ms); }
    bool ShowsTheFrameAt(qint64 ms)
    {
        return patience::WaitFor([&] { return player_.position() == ms && shown_ == frameAt(ms); });
    }
    int Shown() const { return shown_; }

private:
    QMediaPlayer player_;
    QVideoSink sink_;
    int shown_ = -1;
};

class MovieFramesTest : public ::testing::TestWithParam<Format> {
protected:
    void SetUp() override
    {
        window_ = frmFrames::instance();
        window_->Show();
        player_ = window_->mov1;
        player_->SetAutoResize(true);
    }

    // Gives the player the movie; true once the backend has read it.
    bool open(const QString& path)
    {
        player_->SetMovie(path);
        media::Playback* playback = player_->playback();
        return playback && patience::WaitFor([&] { return playback->IsLoaded() && bar()->maximum() > 0; })
            && playback->HasVideo();
    }

    media::MovieView* view() const { return qobject_cast<media::MovieView*>(player_->widget()); }
    QSlider* bar() const { return view()->Controller()->Bar(); }
    QToolButton* stepForward() const
    {
        for (auto* button : view()->Controller()->findChildren<QToolButton*>())
            if (button->toolTip() == QStringLiteral("Step forward"))
                return button;
        return nullptr;
    }

    // The number of the frame painted, read where the surface paints the picture: scaled to fit,
    // in its middle.
    int shownFrame() const
    {
        media::VideoSurface* surface = view()->Surface();
        QSize picture = player_->MovieSize();
        if (picture.isEmpty())
            return -1;
        picture.scale(surface->size(), Qt::KeepAspectRatio);
        QRect area(QPoint(0, 0), picture);
        area.moveCenter(surface->rect().center());
        return numberedmovie::Read(surface->grab().toImage(), area);
    }

    // Paused: the knob stands where the movie does, and the picture is the frame there; and so it
    // stays while the backend has time to send a later picture.
    bool pausedShowsTheFrameAtTheKnob()
    {
        const auto agree = [&] {
            const qint64 at = player_->playback()->PositionMs();
            return !player_->IsPlaying() && !bar()->isSliderDown() && bar()->value() == at && shownFrame() == frameAt(at);
        };
        if (!patience::WaitFor(agree))
            return false;
        real::Wait(300);
        return agree();
    }

    // Playing: the picture is within a few frames of the knob.
    bool playingShowsTheFrameAtTheKnob()
    {
        return patience::WaitFor([&] {
            const int shown = shownFrame();
            return player_->IsPlaying() && shown >= 0 && std::abs(shown * kFrameMs - bar()->value()) <= 3 * kFrameMs;
        });
    }

    std::string where() const
    {
        return "knob at " + std::to_string(bar()->value()) + " ms, movie at "
            + std::to_string(player_->playback()->PositionMs()) + " ms, picture shows frame "
            + std::to_string(shownFrame());
    }

    frmFrames* window_ = nullptr;
    MoviePlayer* player_ = nullptr;
};

}  // namespace

TEST_P(MovieFramesTest, ThePictureIsTheFrameAtTheKnob)
{
    const QString path = writeMovie(GetParam());
    ASSERT_FALSE(path.isEmpty());

    {
        Reference reference(path);
        ASSERT_TRUE(reference.Loaded()) << "Qt's own player cannot read the movie";
        EXPECT_TRUE(reference.ShowsTheFrameAt(0)) << "Qt's own player shows frame " << reference.Shown();
        reference.Seek(2350);
        EXPECT_TRUE(reference.ShowsTheFrameAt(2350)) << "Qt's own player shows frame " << reference.Shown();
    }

    ASSERT_TRUE(open(path));
    EXPECT_TRUE(pausedShowsTheFrameAtTheKnob()) << "on opening: " << where();

    real::Click(bar(), real::kOnItsOwn, sliderplaces::KnobMiddleAt(bar(), 0.4));
    EXPECT_TRUE(pausedShowsTheFrameAtTheKnob()) << "after a click on the bar: " << where();

    real::Drag(bar(), sliderplaces::Knob(bar()).center(), sliderplaces::KnobMiddleAt(bar(), 0.75));
    EXPECT_TRUE(pausedShowsTheFrameAtTheKnob()) << "after a drag of the knob: " << where();

    QToolButton* step = stepForward();
    ASSERT_TRUE(step && step->isVisible());
    const QPoint middle = step->rect().center();
    const int before = bar()->value();
    real::Click(step, real::kOnItsOwn, middle);
    for (int press = 1; press < 5; ++press)
        real::Click(step, 60, middle);
    EXPECT_TRUE(pausedShowsTheFrameAtTheKnob()) << "after five quick steps: " << where();
    EXPECT_EQ(bar()->value(), before + 5 * kFrameMs) << "five steps of a frame";

    player_->Play();
    real::Click(bar(), real::kOnItsOwn, sliderplaces::KnobMiddleAt(bar(), 0.2));
    EXPECT_TRUE(playingShowsTheFrameAtTheKnob()) << "playing, after a click on the bar: " << where();
    player_->Stop();

    // The movie opened again and the bar clicked the moment it is read, before its first picture.
    ASSERT_TRUE(open(path));
    real::Click(bar(), real::kOnItsOwn, sliderplaces::KnobMiddleAt(bar(), 0.6));
    EXPECT_TRUE(pausedShowsTheFrameAtTheKnob()) << "after a click as the movie is read: " << where();
    player_->SetMovie(QString());
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfMovie, MovieFramesTest,
                         ::testing::Values(Format::UncompressedAvi, Format::MotionJpegAvi, Format::TheoraOgg, Format::Vp8WebM),
                         [](const ::testing::TestParamInfo<Format>& info) {
                             switch (info.param) {
                             case Format::UncompressedAvi: return std::string("UncompressedAvi");
                             case Format::MotionJpegAvi: return std::string("MotionJpegAvi");
                             case Format::TheoraOgg: return std::string("Theora");
                             case Format::Vp8WebM: return std::string("Vp8");
                             }
                             return std::string();
                         });
