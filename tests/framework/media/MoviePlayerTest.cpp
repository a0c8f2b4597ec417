// The movie player control in a real window: movies, sounds, missing files and the bar.

#include "AudioFiles.h"

#include "framework/Framework.h"
#include "framework/media/MoviePlayer.h"
#include "framework/media/Playback.h"
#include "framework/media/PositionBar.h"
#include "support/TestResponder.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

using namespace audiofiles;

namespace {

class frmMovie : public Window {
    QV_WINDOW(frmMovie)
public:
    MoviePlayer* mov1 = nullptr;

protected:
    void Layout() override { SetSize(400, 300); }
    // Left, top, width and height. The 53 by 44 is what the tests below expect back when no movie
    // resizes the player.
    void CreateControls() override { mov1 = Add<MoviePlayer>(QStringLiteral("mov1"), nullptr, 2, 3, 53, 44); }
};

QString clipPath()
{
    return QStringLiteral(QV_SOURCE_DIR "/tests/framework/media/clip.ogv");
}

// Returns the full path, which a test can compare with what Movie() reports.
QString writeSound(const QString& name, int milliseconds)
{
    const QString path = QDir::home().filePath(name);
    writeFile(path, toneAiff(milliseconds));
    return path;
}

}  // namespace

TEST(MoviePlayer, AMissingFileLeavesThePlayerWithoutAMovie)
{
    MoviePlayer* mov1 = frmMovie::instance()->mov1;
    // Set before the movie, so that a size left unchanged proves that nothing was loaded rather
    // than that resizing was off.
    mov1->SetAutoResize(true);
    mov1->SetMovie(QDir::home().filePath(QStringLiteral("Video/missing.mov")));
    EXPECT_FALSE(mov1->HasMovie());
    EXPECT_TRUE(mov1->Movie().isEmpty());
    // Both calls must be harmless with no movie to act on.
    mov1->Play();
    mov1->Stop();
    EXPECT_FALSE(mov1->IsPlaying());
    EXPECT_EQ(mov1->Width(), 53);   // nothing to resize to
    EXPECT_EQ(mov1->Height(), 44);
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST(MoviePlayer, ASoundResizesThePlayerToItsControllerBarOrToNothing)
{
    const QString path = writeSound(QStringLiteral("splash1.aif"), 800);
    MoviePlayer* mov1 = frmMovie::instance()->mov1;

    // The splash's player: a border, no controller bar, resizing, playing at once.
    mov1->SetHasBorder(true);
    // The flags come before SetMovie, so the checks right after it see their effect with no
    // further call.
    mov1->SetControllerVisible(false);
    mov1->SetAutoResize(true);
    mov1->SetAutoPlay(true);
    mov1->SetMovie(path);
    EXPECT_TRUE(mov1->HasMovie());
    EXPECT_EQ(mov1->Movie(), path);
    // A sound has no picture, so with the bar hidden too there is nothing left to give the player
    // a size: 0 by 0.
    EXPECT_TRUE(mov1->MovieSize().isEmpty());
    EXPECT_EQ(mov1->Width(), 0);
    EXPECT_EQ(mov1->Height(), 0);
    // Without an audio device nothing may claim to be playing. With one, the state is left
    // unchecked.
    if (!media::HasAudioDevice()) {
        EXPECT_FALSE(mov1->IsPlaying());
    }
    mov1->Stop();

    // The player was shrunk to nothing, so it gets a width again before the bar returns. Showing
    // the bar then resizes it once more: the width of 200 stays, and the height goes from 44 to
    // that of the bar alone.
    mov1->SetGeometry(2, 3, 200, 44);
    mov1->SetControllerVisible(true);
    EXPECT_EQ(mov1->Width(), 200);
    EXPECT_EQ(mov1->Height(), mov1->ControllerHeight());
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST(MoviePlayer, AnEmptyPathTakesTheMovieAway)
{
    MoviePlayer* mov1 = frmMovie::instance()->mov1;
    mov1->SetMovie(writeSound(QStringLiteral("a.aif"), 200));
    // Makes sure there is a movie to take away; otherwise the checks below would pass without
    // proving anything.
    ASSERT_TRUE(mov1->HasMovie());
    mov1->SetMovie(QString());
    EXPECT_FALSE(mov1->HasMovie());
    EXPECT_TRUE(mov1->Movie().isEmpty());
}

TEST(MoviePlayer, TheControllerBarFollowsItsFlag)
{
    frmMovie* window = frmMovie::instance();
    MoviePlayer* mov1 = window->mov1;
    // Qt reports a child as visible only while its window is shown, so the window must be up
    // before the bar is checked.
    window->Show();
    mov1->SetGeometry(2, 3, 200, 150);
    QWidget* bar = mov1->widget()->findChild<media::MovieController*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    mov1->SetControllerVisible(false);
    EXPECT_FALSE(bar->isVisible());
    // A hidden bar counts as no height at all, which is what lets a sound's player shrink to zero.
    EXPECT_EQ(mov1->ControllerHeight(), 0);
}

TEST(MoviePlayer, AMovieTakesItsSizeAndShowsItsFirstPicture)
{
    ASSERT_TRUE(QFile::exists(clipPath()));
    frmMovie* window = frmMovie::instance();
    window->Show();
    MoviePlayer* mov1 = window->mov1;
    mov1->SetAutoResize(true);
    mov1->SetMovie(clipPath());
    ASSERT_TRUE(mov1->HasMovie());
    // HasMovie is already true while the backend is still reading, so loading is waited for before
    // asking about the video. A backend without the codec skips the test instead of failing it.
    if (!patience::WaitFor([&] { return mov1->playback()->IsLoaded(); }) || !mov1->playback()->HasVideo())
        GTEST_SKIP() << "the multimedia backend cannot play Ogg Theora here";

    // The resize may come after loading is reported, hence the wait. The clip is 64 by 48, and the
    // bar's height is added below the picture.
    EXPECT_TRUE(patience::WaitFor([&] { return mov1->Height() == 48 + mov1->ControllerHeight(); }));
    EXPECT_EQ(mov1->MovieSize(), QSize(64, 48));
    // A movie narrower than its bar gets the bar's width, so that the position bar has room to
    // seek in; the picture stands in the middle at its own size.
    auto* view = qobject_cast<media::MovieView*>(mov1->widget());
    ASSERT_TRUE(view);
    EXPECT_GE(view->Controller()->Bar()->width(), media::PositionBar::kMinimumWidth);
    EXPECT_GE(mov1->Width(), 64);
    // The place of the picture in the player: at a width of 200 it would start at x = (200 - 64) /
    // 2 = 68. The width is read here, after the resize has been waited for.
    const QRect picture(QPoint((mov1->Width() - 64) / 2, 0), QSize(64, 48));
    EXPECT_FALSE(mov1->IsPlaying());   // not started until asked

    // The first picture is in view while stopped: test card colours, not the empty black.
    const auto hasPicture = [&] {
        // Grabs what the surface really paints and looks at one pixel, 4 in from the picture's
        // corner, clear of its edges.
        const QImage shot = view->Surface()->grab().toImage();
        return shot.pixelColor(picture.topLeft() + QPoint(4, 4)) != QColor(Qt::black);
    };
    EXPECT_TRUE(patience::WaitFor(hasPicture));

    mov1->Play();
    // A position past zero shows that the movie really runs, not just that Play was accepted.
    EXPECT_TRUE(patience::WaitFor([&] { return mov1->playback()->PositionMs() > 0; }));
    mov1->Stop();
    EXPECT_TRUE(patience::WaitFor([&] { return !mov1->IsPlaying(); }));

    // The next question's video goes to the same player.
    mov1->SetMovie(clipPath());
    // Giving the same path again must load and show the clip as the first time did, after a play
    // and a stop.
    EXPECT_TRUE(patience::WaitFor([&] { return mov1->playback()->IsLoaded(); }));
    EXPECT_TRUE(mov1->HasMovie());
    EXPECT_TRUE(patience::WaitFor(hasPicture));
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST(MoviePlayer, AFileTheBackendCannotPlayEndsWithoutAMovie)
{
    const QString path = QDir::home().filePath(QStringLiteral("broken.mov"));
    // Just the letter Z, 4096 times: the suffix promises a movie, but the content has no header a
    // backend could recognise.
    ASSERT_TRUE(writeFile(path, QByteArray(4096, 'Z')));
    MoviePlayer* mov1 = frmMovie::instance()->mov1;
    mov1->SetAutoResize(true);
    mov1->SetMovie(path);
    mov1->Play();
    // The refusal comes from the backend in its own time, so it is waited for. Play was called
    // before it, and the movie must still go away.
    EXPECT_TRUE(patience::WaitFor([&] { return !mov1->HasMovie(); }));
    EXPECT_FALSE(mov1->IsPlaying());
    EXPECT_EQ(mov1->Width(), 53);   // left as designed
    EXPECT_EQ(mov1->Height(), 44);
    mov1->Stop();
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST(MoviePlayer, ADamagedSoundGivesNoMovieAtOnce)
{
    const QString path = QDir::home().filePath(QStringLiteral("damaged.aif"));
    // The header is a valid AIFF one but says 0 channels, so the file is recognised as a sound
    // that cannot be played.
    ASSERT_TRUE(writeFile(path, aiff(0, 22050, 16, bytes({1, 2}))));   // no channels
    MoviePlayer* mov1 = frmMovie::instance()->mov1;
    mov1->SetAutoResize(true);
    mov1->SetAutoPlay(true);
    mov1->SetMovie(path);
    // Checked with no wait, unlike the broken movie above: the decision must be made inside
    // SetMovie.
    EXPECT_FALSE(mov1->HasMovie()) << "not handed to the media backend";
    EXPECT_FALSE(mov1->IsPlaying());
    EXPECT_EQ(mov1->Width(), 53);
    EXPECT_EQ(mov1->Height(), 44);
    EXPECT_TRUE(Responder().Texts().isEmpty());
}
