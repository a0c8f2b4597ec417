// The main window's "P" and "V": the shown question's picture over the top left corner at its
// own size and the video in the movie player, each hidden again by a second press; and the one
// rule by which a stored name becomes a file.

#include "MediaFixture.h"

using editing::MediaFilePath;
using editing::MediaKind;
using MediaDisplayTest = MediaTest;

TEST_F(MediaDisplayTest, PShowsThePictureAtItsOwnSizeAndHidesItAgain)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    w->cmdPicture->Push();
    EXPECT_TRUE(w->Canvas4->Visible());
    EXPECT_EQ(std::make_pair(w->Canvas4->Left(), w->Canvas4->Top()), std::make_pair(0, 0));
    // 40 by 30 is the size the fixture writes chart.jpg in, so the canvas has taken the picture's
    // size.
    EXPECT_EQ(std::make_pair(w->Canvas4->Width(), w->Canvas4->Height()), std::make_pair(40, 30));
    ASSERT_TRUE(w->Canvas4->Backdrop());

    w->cmdPicture->Push();
    EXPECT_FALSE(w->Canvas4->Visible());

    w->cmdPicture->Push();
    // The picture is shown a third time so that a click on it can be tried as another way to hide
    // it. MouseDown() hides the canvas and still returns false.
    EXPECT_FALSE(w->Canvas4->MouseDown(5, 5)) << "the click is not claimed";
    EXPECT_FALSE(w->Canvas4->Visible());
}

TEST_F(MediaDisplayTest, PWithoutAPictureFileLeavesTheCanvasHidden)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    // The second name would lead to the existing chart.jpg if it were followed as a path, so its
    // form is what rules it out. The last names a file that exists only in the other media folder.
    for (const char* name : {"missing.jpg", "../Pictures/chart.jpg", "", "clip.ogv"}) {
        SCOPED_TRACE(name);
        w->txtImage->SetText(QString::fromUtf8(name));
        w->cmdPicture->Push();
        EXPECT_FALSE(w->Canvas4->Visible());
    }
}

TEST_F(MediaDisplayTest, VShowsTheVideoNotPlayingAndASecondVStopsAndHidesIt)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    w->cmdVideo->Push();
    EXPECT_TRUE(w->mov1->Visible());
    EXPECT_EQ(w->mov1->Movie(), VideoFolder() + QStringLiteral("/clip.ogv"));
    EXPECT_FALSE(w->mov1->IsPlaying());

    // Playing and an unsaved text are set up by hand so that the second press has something to
    // undo: the player must stop and the field must go back to the question's own text.
    w->mov1->Play();
    w->txtQuestion->SetText(QStringLiteral("edited, not stored"));
    w->cmdVideo->Push();
    EXPECT_FALSE(w->mov1->Visible());
    EXPECT_FALSE(w->mov1->IsPlaying());
    EXPECT_EQ(std::make_pair(w->mov1->Width(), w->mov1->Height()), std::make_pair(1, 1));
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Which adjunct suits an unconscious patient without a gag reflex?"))
        << "the shown question is displayed again";
}

TEST_F(MediaDisplayTest, VWithoutAVideoFileLeavesThePlayerHidden)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    ShowQuestion(w, 3);   // names "../clip.ogv": outside the "Video" folder
    w->cmdVideo->Push();
    EXPECT_FALSE(w->mov1->Visible());
    // The empty movie shows that the name was never handed to the player, which a check of
    // visibility alone would leave open.
    EXPECT_EQ(w->mov1->Movie(), QString());
}

TEST_F(MediaDisplayTest, OnlyABareNameNamesAFileOfItsMediaFolder)
{
    // Both separators are refused for both kinds, even the backslash, which is an ordinary
    // character in Unix file names. Refusal is an empty string, which callers must test for before
    // using the path.
    const char* refused[] = {"", ".", "..", "../clip.ogv", "sub/clip.ogv", "/etc/passwd", "..\\clip.ogv", "a\\b.jpg"};
    for (const char* name : refused) {
        EXPECT_EQ(MediaFilePath(MediaKind::Picture, QString::fromUtf8(name)), QString()) << name;
        EXPECT_EQ(MediaFilePath(MediaKind::Video, QString::fromUtf8(name)), QString()) << name;
    }
    EXPECT_EQ(MediaFilePath(MediaKind::Picture, QStringLiteral("chart.jpg")), PicturesFolder() + QStringLiteral("/chart.jpg"));
    // The fixture makes no such file, yet a path comes back: the name alone is judged, so a
    // non-empty result does not mean that the file exists.
    EXPECT_EQ(MediaFilePath(MediaKind::Video, QStringLiteral(" a..b .ogv")), VideoFolder() + QStringLiteral("/ a..b .ogv"))
        << "used as it is: dots inside a name and blanks are the name's own";
    EXPECT_EQ(PicturesFolder(), AppFolder() + QStringLiteral("/Pictures"));
}

TEST_F(MediaDisplayTest, TheMediaFoldersAreFoundWithoutRegardToCase)
{
    QDir app(AppFolder());
    // SetUp() has already asked for this folder under its first spelling. The new answer shows
    // that the folder is looked up again at each call and returned as it is spelled on disk.
    ASSERT_TRUE(app.rename(QStringLiteral("Pictures"), QStringLiteral("pictures")));
    EXPECT_EQ(PicturesFolder(), AppFolder() + QStringLiteral("/pictures"));
    EXPECT_EQ(MediaFilePath(MediaKind::Picture, QStringLiteral("chart.jpg")),
              AppFolder() + QStringLiteral("/pictures/chart.jpg"));
}
