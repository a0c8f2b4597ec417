// The media window's movie bar under the user's own clicks and drags: the movie goes where the
// knob is let go, the knob stays with the movie, and the picture changes to show it. A movie 400
// pixels wide and the project's own small clip (64 x 48), paused and playing. (The frame number
// read from the picture, in every kind of movie, is MovieFramesTest's.)

#include "MediaFixture.h"

#include "framework/media/MovieWidgets.h"
#include "framework/media/Playback.h"
#include "support/NumberedMovie.h"
#include "support/Patience.h"
#include "support/RealInput.h"
#include "support/SliderPlaces.h"

#include <QSlider>

#include <cstdlib>

namespace {

constexpr QSize kNumberedSize(400, 60);
constexpr int kNumberedFrames = 60;
constexpr int kNumberedFps = 10;
constexpr int kNumberedFrameMs = 1000 / kNumberedFps;

enum class Movie { Numbered, SmallClip };
enum class Gesture { ClickOnTheTrack, DragTheKnob };

QSlider* positionBar(frmImage* media)
{
    auto* bar = media->mov1->widget()->findChild<media::MovieController*>();
    return bar ? bar->Bar() : nullptr;
}

QImage pictureOf(frmImage* media)
{
    auto* view = qobject_cast<media::MovieView*>(media->mov1->widget());
    return view ? view->Surface()->grab().toImage() : QImage();
}

struct Case {
    const char* name;
    Movie movie;
    bool playing;
    Gesture gesture;
    qint64 startMs;     // where the movie stands before the gesture
    double fraction;    // of the bar's length, where the knob is let go
};

class MovieBarTest : public MediaTest {
protected:
    // The media window on the first question, its video the numbered movie or the small clip,
    // loaded, standing at `startMs` and playing if asked.
    frmImage* openOn(const Case& c)
    {
        frmMain* w = OpenChapter();
        if (!w)
            return nullptr;
        frmImage* media = OpenMediaWindow(w);
        if (!media)
            return nullptr;
        const QString path = VideoFolder() + (c.movie == Movie::Numbered ? QStringLiteral("/numbered.avi") : QStringLiteral("/clip.ogv"));
        if (c.movie == Movie::Numbered && !numberedmovie::Write(path, kNumberedSize, kNumberedFrames, kNumberedFps))
            return nullptr;
        Responder().QueueFile(path);
        media->cmdLoadVideo->Push();
        MoviePlayer* player = media->mov1;
        if (!player->playback() || !patience::WaitFor([&] { return player->playback()->IsLoaded(); })
            || !player->playback()->HasVideo())
            return nullptr;
        media::Playback* playback = player->playback();
        // The set-up seeks only once the loaded movie shows its first picture, and the gesture comes
        // once the picture of that seek shows: a seek the backend is still busy with when the next
        // comes is its own matter, not the bar's.
        media::VideoSurface* surface = qobject_cast<media::MovieView*>(player->widget())->Surface();
        if (!patience::WaitFor([&] {
                return !player->MovieSize().isEmpty() && playback->DurationMs() > 0 && surface->ShownFrameMs() >= 0;
            }))
            return nullptr;
        playback->SetPositionMs(c.startMs);
        if (c.playing)
            player->Play();
        const qint64 frameMs = c.movie == Movie::Numbered ? kNumberedFrameMs : playback->FrameMs();
        const bool ready = patience::WaitFor([&] {
            if (c.playing)
                return player->IsPlaying() && playback->PositionMs() > c.startMs;
            const qint64 shown = surface->ShownFrameMs();
            return playback->PositionMs() == c.startMs && shown >= 0 && shown <= c.startMs && c.startMs < shown + frameMs + 1;
        });
        // Playing, the bar has shown where the movie stands, so that a click behind it misses it.
        QSlider* bar = positionBar(media);
        const bool shown = !c.playing || (bar && patience::WaitFor([&] { return bar->value() > c.startMs; }));
        return ready && shown ? media : nullptr;
    }
};

}  // namespace

TEST_F(MovieBarTest, TheMovieGoesWhereTheKnobIsLetGoAndShowsThatFrame)
{
    const Case cases[] = {
        {"paused, a click on the track", Movie::Numbered, false, Gesture::ClickOnTheTrack, 1800, 0.2},
        {"paused, the knob dragged", Movie::Numbered, false, Gesture::DragTheKnob, 400, 0.6},
        {"playing, a click behind the knob", Movie::Numbered, true, Gesture::ClickOnTheTrack, 4000, 0.2},
        {"playing, the knob dragged back", Movie::Numbered, true, Gesture::DragTheKnob, 4000, 0.3},
        {"small clip paused, a click on the track", Movie::SmallClip, false, Gesture::ClickOnTheTrack, 0, 0.7},
        {"small clip paused, the knob dragged", Movie::SmallClip, false, Gesture::DragTheKnob, 200, 0.8},
        {"small clip playing, a click behind the knob", Movie::SmallClip, true, Gesture::ClickOnTheTrack, 400, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmImage* media = openOn(c);
        ASSERT_TRUE(media) << "the movie did not load and stand where asked";
        MoviePlayer* player = media->mov1;
        media::Playback* playback = player->playback();
        QSlider* bar = positionBar(media);
        ASSERT_TRUE(bar && bar->isVisible());
        EXPECT_GE(bar->width(), 64) << "a bar with room to seek in";

        const QImage before = pictureOf(media);
        const QPoint to = sliderplaces::KnobMiddleAt(bar, c.fraction);
        if (c.gesture == Gesture::ClickOnTheTrack)
            real::Click(bar, real::kOnItsOwn, to);
        else
            real::Drag(bar, sliderplaces::Knob(bar).center(), to);

        const qint64 wanted = qint64(c.fraction * bar->maximum());
        const qint64 near = sliderplaces::OnePixel(bar) + (c.movie == Movie::Numbered ? kNumberedFrameMs : playback->FrameMs());
        // Playing, the movie goes on from there: after a click behind the knob (where playing on
        // never takes it), not yet back halfway to where it stood.
        const qint64 furthest = c.playing ? (wanted + c.startMs) / 2 + near : wanted + near;
        const auto landed = [&] {
            const qint64 at = playback->PositionMs();
            return at >= wanted - near && at <= furthest && player->IsPlaying() == c.playing;
        };
        EXPECT_TRUE(patience::WaitFor(landed)) << "wanted " << wanted << " ms, at " << playback->PositionMs()
                                               << " ms of " << playback->DurationMs();
        // The knob stays with the movie: the bar's refresh follows it from the new place.
        EXPECT_TRUE(patience::WaitFor([&] {
            return landed() && std::abs(bar->value() - playback->PositionMs()) <= (c.playing ? 300 : near);
        })) << "knob at " << bar->value() << " ms, movie at " << playback->PositionMs() << " ms";

        EXPECT_TRUE(patience::WaitFor([&] { return pictureOf(media) != before; })) << "the picture changed";
        // The picture is the movie's at the place: paused, the very frame there.
        media::VideoSurface* surface = qobject_cast<media::MovieView*>(player->widget())->Surface();
        const qint64 frameMs = c.movie == Movie::Numbered ? kNumberedFrameMs : playback->FrameMs();
        EXPECT_TRUE(patience::WaitFor([&] {
            const qint64 shown = surface->ShownFrameMs();
            const qint64 at = playback->PositionMs();
            return shown >= 0 && (c.playing ? std::abs(at - shown) <= 300 : shown <= at && at < shown + frameMs + 1);
        })) << "shows the frame of " << surface->ShownFrameMs() << " ms at " << playback->PositionMs() << " ms";
        player->Stop();
        CloseWindows();
    }
}
