// The media window on a machine with no sound output. A movie with a sound track plays and seeks
// its pictures under the user's "▶", a click on the bar and a drag of its knob, as the same movie
// without one does; a sound, in a movie or a sound file, is told once a run, never per play.

#include "MediaFixture.h"

#include "framework/media/AudioFiles.h"
#include "framework/media/MovieWidgets.h"
#include "framework/media/Playback.h"
#include "support/Patience.h"
#include "support/RealInput.h"
#include "support/SoundedMovie.h"

#include <QSlider>
#include <QToolButton>

#include <cstdlib>

namespace nosoundoutput {

const QString kUnheard = QStringLiteral(
    "This computer has no sound output, so sounds and the sound of movies are not heard. Movies still play their "
    "pictures.");

// How near the movie must come to where the bar was let go: half the knob's width, and a frame.
constexpr qint64 kNearMs = 400;

media::MovieController* controllerOf(frmImage* media)
{
    return media->mov1->widget()->findChild<media::MovieController*>();
}

QToolButton* playButton(frmImage* media)
{
    for (QToolButton* button : controllerOf(media)->findChildren<QToolButton*>()) {
        if (button->toolTip() == QStringLiteral("Play") || button->toolTip() == QStringLiteral("Pause"))
            return button;
    }
    return nullptr;
}

QPoint onTheBar(QSlider* bar, double fraction)
{
    return {int(fraction * bar->width()), bar->height() / 2};
}

QImage pictureShown(frmImage* media)
{
    auto* view = qobject_cast<media::MovieView*>(media->mov1->widget());
    return view ? view->Surface()->grab().toImage() : QImage();
}

class NoSoundOutputTest : public MediaTest {
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        if (media::HasAudioDevice())
            GTEST_SKIP() << "this machine has a sound output";
    }

    // The media window on the first question with the file loaded as its video, as the user
    // loads it.
    frmImage* openOn(const QString& path)
    {
        frmMain* w = OpenChapter();
        frmImage* media = w ? OpenMediaWindow(w) : nullptr;
        if (!media)
            return nullptr;
        Responder().QueueFile(path);
        media->cmdLoadVideo->Push();
        media::Playback* playback = media->mov1->playback();
        return playback && patience::WaitFor([&] { return playback->IsLoaded() && playback->DurationMs() > 0; })
            ? media
            : nullptr;
    }

    // The user's "▶" (or "❚❚"), once it has taken the movie to `playing`.
    static bool pressPlay(frmImage* media, bool playing)
    {
        real::Click(playButton(media));
        return patience::WaitFor([&] { return media->mov1->IsPlaying() == playing; });
    }
};

}  // namespace nosoundoutput

using namespace nosoundoutput;

TEST_F(NoSoundOutputTest, AMovieWithASoundTrackPlaysAndSeeksItsPicturesAndSaysOnceThatNothingIsHeard)
{
    struct Case {
        const char* name;
        bool withSound;
    };
    // Without a sound track first: the run has told nothing when the movie with one plays.
    for (const Case& c : {Case{"without a sound track", false}, Case{"with a sound track", true}}) {
        SCOPED_TRACE(c.name);
        const QString path = VideoFolder() + QStringLiteral("/ball.ogv");
        ASSERT_TRUE(soundedmovie::Write(path, c.withSound));
        frmImage* media = openOn(path);
        ASSERT_TRUE(media) << "the movie did not load";
        media::Playback* playback = media->mov1->playback();
        ASSERT_TRUE(patience::WaitFor([&] { return playback->HasVideo() && !pictureShown(media).isNull(); }));
        QSlider* bar = controllerOf(media)->Bar();

        // "▶": the pictures move on.
        QImage before = pictureShown(media);
        ASSERT_TRUE(pressPlay(media, true)) << "not playing";
        EXPECT_TRUE(patience::WaitFor([&] { return playback->PositionMs() >= 1000 && pictureShown(media) != before; }))
            << "at " << playback->PositionMs() << " ms";
        ASSERT_TRUE(pressPlay(media, false)) << "not paused";

        // A click on the bar, then a drag of the knob, paused: the movie goes where each let go.
        for (double fraction : {0.8, 0.2}) {
            SCOPED_TRACE(fraction);
            before = pictureShown(media);
            if (fraction > 0.5)
                real::Click(bar, real::kOnItsOwn, onTheBar(bar, fraction));
            else
                real::Drag(bar, onTheBar(bar, 0.8), onTheBar(bar, fraction));
            const qint64 wanted = qint64(fraction * playback->DurationMs());
            EXPECT_TRUE(patience::WaitFor([&] { return std::abs(playback->PositionMs() - wanted) <= kNearMs; }))
                << "wanted " << wanted << " ms, at " << playback->PositionMs() << " ms";
            EXPECT_TRUE(patience::WaitFor([&] { return pictureShown(media) != before; })) << "the picture changed";
        }

        // "▶" again plays on from there.
        const qint64 from = playback->PositionMs();
        ASSERT_TRUE(pressPlay(media, true));
        EXPECT_TRUE(patience::WaitFor([&] { return playback->PositionMs() > from + 500; }));
        ASSERT_TRUE(pressPlay(media, false));

        EXPECT_EQ(Responder().Texts(DialogKind::Message), c.withSound ? QStringList{kUnheard} : QStringList())
            << "told once, for all the plays";
        media->mov1->Stop();
        CloseWindows();
    }
}

// A sound file, played as a question's video, is told as the sound of a movie is: once a run.
TEST_F(NoSoundOutputTest, ASoundFileIsToldOnceARunAsTheSoundOfAMovieIs)
{
    const QString sound = VideoFolder() + QStringLiteral("/tone.aif");
    const QString movie = VideoFolder() + QStringLiteral("/ball.ogv");
    ASSERT_TRUE(audiofiles::writeFile(sound, audiofiles::toneAiff(3000)));
    ASSERT_TRUE(soundedmovie::Write(movie, true));

    frmImage* media = openOn(sound);
    ASSERT_TRUE(media);
    real::Click(playButton(media));
    EXPECT_TRUE(patience::WaitFor([&] { return Responder().Texts(DialogKind::Message) == QStringList{kUnheard}; }))
        << Responder().Texts(DialogKind::Message).join(QLatin1Char('|')).toStdString();
    real::Click(playButton(media));
    media->mov1->Stop();
    CloseWindows();

    media = openOn(movie);
    ASSERT_TRUE(media);
    ASSERT_TRUE(pressPlay(media, true));
    ASSERT_TRUE(pressPlay(media, false));
    EXPECT_EQ(Responder().Texts(DialogKind::Message), QStringList{kUnheard}) << "told once a run";
}
