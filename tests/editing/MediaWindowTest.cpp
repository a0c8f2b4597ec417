// The media window: opening on the shown question's names, attaching and detaching a picture
// and a video (the row, the main window's fields and buttons), the spoken help, closing.

#include "MediaFixture.h"

#include "framework/media/Playback.h"
#include "framework/media/SpeechRecorder.h"
#include "framework/WindowHost.h"
#include "support/BusyCores.h"
#include "support/NumberedMovie.h"
#include "support/Patience.h"
#include "support/Watchdog.h"

#include <QFileInfo>

using MediaWindowTest = MediaTest;

// Starts from the question that has both names usable, so it gives the full state the later tests
// depart from: both Delete buttons on, a picture in Canvas1 and a video loaded but at rest.
TEST_F(MediaWindowTest, OpensOnTheShownQuestionsPictureAndVideo)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    frmImage* media = OpenMediaWindow(w);
    EXPECT_EQ(media->Title(), QStringLiteral("Add Images And Videos To Questions"));
    EXPECT_EQ(media->txtImage->Text(), QStringLiteral("chart.jpg"));
    EXPECT_EQ(media->txtVideo->Text(), QStringLiteral("clip.ogv"));
    EXPECT_TRUE(media->cmdDelete->Enabled());
    EXPECT_TRUE(media->cmdDeleteVideo->Enabled());
    ASSERT_TRUE(media->Canvas1->Backdrop());
    EXPECT_EQ(media->Canvas1->Backdrop()->Width(), 40);
    EXPECT_EQ(media->mov1->Movie(), VideoFolder() + QStringLiteral("/clip.ogv"));
    EXPECT_FALSE(media->mov1->IsPlaying());
    // "Help" is the caption while nothing is being spoken; a press turns it to "Stop".
    EXPECT_EQ(media->cmdRead->Caption(), QStringLiteral("Help"));
}

TEST_F(MediaWindowTest, AQuestionWithoutMediaOrWithUnusableNamesOpensEmpty)
{
    struct Case {
        int place;
        const char* picture;
        const char* video;
        // Delete goes by whether a name is stored, not by whether its file can be used. The third
        // question opens neither file and still has both buttons enabled, which lets an unusable
        // name be cleared.
        bool deletesEnabled;
    };
    // The third question names a missing picture and a video outside the "Video" folder.
    const Case cases[] = {{2, "", "", false}, {3, "missing.jpg", "../clip.ogv", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        frmMain* w = OpenChapter();
        ASSERT_TRUE(w);
        ShowQuestion(w, c.place);
        frmImage* media = OpenMediaWindow(w);
        EXPECT_EQ(media->txtImage->Text(), QString::fromUtf8(c.picture));
        EXPECT_EQ(media->txtVideo->Text(), QString::fromUtf8(c.video));
        EXPECT_EQ(media->cmdDelete->Enabled(), c.deletesEnabled);
        EXPECT_EQ(media->cmdDeleteVideo->Enabled(), c.deletesEnabled);
        EXPECT_FALSE(media->Canvas1->Backdrop());
        EXPECT_EQ(media->mov1->Movie(), QString()) << "nothing is opened outside the media folder";
        // The main window has to go as well, with its deferred deletion carried out, so that the
        // next round launches anew and does not meet windows left over from this one.
        CloseWindows();
    }
}

TEST_F(MediaWindowTest, LoadImageStoresTheChosenNameAndShowsThePicture)
{
    // 64 by 48 differs from the fixture's 40 by 30, so the sizes checked below tell the new
    // picture from chart.jpg.
    ASSERT_TRUE(WritePicture(PicturesFolder() + QStringLiteral("/larynx.jpg"), 64, 48));
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    // The second question has no media, so each name and picture found afterwards must come from
    // the load.
    ShowQuestion(w, 2);
    frmImage* media = OpenMediaWindow(w);
    // The answer is queued before the press because the dialog opens and is answered while Push()
    // runs.
    Responder().QueueFile(PicturesFolder() + QStringLiteral("/larynx.jpg"));

    media->cmdLoad->Push();

    const DialogRequest& dialog = Responder().Requests().last();
    EXPECT_EQ(dialog.kind, DialogKind::OpenFile);
    EXPECT_EQ(dialog.startFolder, PicturesFolder());
    EXPECT_EQ(dialog.text, QStringLiteral("Choose Picture"));
    EXPECT_EQ(dialog.filter, QStringLiteral("image/jpeg (*.jpg *.jpeg)"));
    EXPECT_EQ(media->txtImage->Text(), QStringLiteral("larynx.jpg"));
    ASSERT_TRUE(media->Canvas1->Backdrop());
    EXPECT_EQ(media->Canvas1->Backdrop()->Width(), 64);
    EXPECT_EQ(Stored(QStringLiteral("Picture"), 2), QStringLiteral("larynx.jpg"));
    EXPECT_EQ(w->txtImage->Text(), QStringLiteral("larynx.jpg"));
    // The counter rises with each run of the Action that OpenChapter() put on "Update", so zero
    // means the name reached the row by another way than storing the whole question.
    EXPECT_EQ(updates, 0) << "only the name is written; the main window's other fields are left as they are";
    EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("2"));
    // "P" shown and pressed: the new picture lies over the main window's top left corner.
    EXPECT_TRUE(w->cmdPicture->Visible());
    EXPECT_TRUE(w->Canvas4->Visible());
    EXPECT_EQ(std::make_pair(w->Canvas4->Left(), w->Canvas4->Top()), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(w->Canvas4->Width(), w->Canvas4->Height()), std::make_pair(64, 48));
    EXPECT_FALSE(media->cmdDelete->Enabled()) << "attaching does not offer Delete until the window reopens";
}

// Blanks are dropped at the ends only: " intubation .jpg" is stored as "intubation .jpg", the
// blank before the dot staying. The media window keeps showing the name as chosen, while the row
// and the main window have the trimmed one.
TEST_F(MediaWindowTest, AChosenNameIsStoredWithoutItsBlanks)
{
    // The file lies beside the "Pictures" folder, not in it. Only its name is stored, and the
    // checks below show that the file itself stays where it was.
    const QString elsewhere = AppFolder() + QStringLiteral("/ intubation .jpg");
    ASSERT_TRUE(WritePicture(elsewhere, 20, 10));
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    frmImage* media = OpenMediaWindow(w);
    Responder().QueueFile(elsewhere);
    media->cmdLoad->Push();

    EXPECT_EQ(media->txtImage->Text(), QStringLiteral(" intubation .jpg"));
    EXPECT_EQ(Stored(QStringLiteral("Picture"), 1), QStringLiteral("intubation .jpg"));
    EXPECT_EQ(w->txtImage->Text(), QStringLiteral("intubation .jpg"));
    EXPECT_TRUE(QFile::exists(elsewhere)) << "the file is never moved";
    EXPECT_FALSE(QFile::exists(PicturesFolder() + QStringLiteral("/intubation .jpg"))) << "nor copied";

    // The same rule for videos, this time with a file inside its own media folder: the outer blank
    // goes and the inner one stays.
    const QString video = VideoFolder() + QStringLiteral("/ lecture .ogv");
    ASSERT_TRUE(QFile::copy(VideoFolder() + QStringLiteral("/clip.ogv"), video));
    Responder().QueueFile(video);
    media->cmdLoadVideo->Push();
    EXPECT_EQ(media->txtVideo->Text(), QStringLiteral(" lecture .ogv"));
    EXPECT_EQ(Stored(QStringLiteral("Video"), 1), QStringLiteral("lecture .ogv"));
    EXPECT_EQ(w->txtVideo->Text(), QStringLiteral("lecture .ogv"));
}

TEST_F(MediaWindowTest, CancelledLoadStoresNothingButShowsTheWell)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    frmImage* media = OpenMediaWindow(w);
    // Hidden by hand so that the check after the cancelled dialogs has something to show: Canvas1
    // comes back although no picture was chosen.
    media->Canvas1->SetVisible(false);
    Responder().QueueCancel();
    media->cmdLoad->Push();
    Responder().QueueCancel();
    media->cmdLoadVideo->Push();

    EXPECT_TRUE(media->Canvas1->Visible());
    EXPECT_EQ(media->txtImage->Text(), QStringLiteral("chart.jpg"));
    EXPECT_EQ(Stored(QStringLiteral("Picture"), 1), QStringLiteral("chart.jpg"));
    EXPECT_EQ(Stored(QStringLiteral("Video"), 1), QStringLiteral("clip.ogv"));
    EXPECT_EQ(updates, 0);
    // The last request is the video's, since the picture's dialog was opened first. It starts in
    // the "Video" folder and, unlike the picture dialog, sets no filter.
    EXPECT_EQ(Responder().Requests().last().startFolder, VideoFolder());
    EXPECT_EQ(Responder().Requests().last().filter, QString()) << "any file may be a video";
}

TEST_F(MediaWindowTest, DeleteImageAsksAndDetachesOnlyOnYes)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    frmImage* media = OpenMediaWindow(w);

    // "No" and "Yes" are tried in turn on the same window, so the row must survive the first press
    // for the second to have a picture to detach.
    Responder().QueueNo();
    media->cmdDelete->Push();
    EXPECT_EQ(Responder().Questions(DefaultAnswer::No),
              QStringList{QStringLiteral("Do you really want to delete this picture? ")});
    EXPECT_FALSE(media->cmdDelete->Enabled()) << "off at once, whatever the answer";
    EXPECT_EQ(Stored(QStringLiteral("Picture"), 1), QStringLiteral("chart.jpg"));
    EXPECT_TRUE(media->Canvas1->Visible());
    EXPECT_EQ(updates, 0);

    Responder().QueueYes();
    // Push() runs the command even though the button was switched off by the first press, so the
    // second answer can be tried without reopening the window. Click() would stop here on its
    // check that the button is enabled.
    media->cmdDelete->Push();
    EXPECT_EQ(media->txtImage->Text(), QString());
    EXPECT_EQ(Stored(QStringLiteral("Picture"), 1), QString());
    EXPECT_EQ(w->txtImage->Text(), QString());
    EXPECT_FALSE(media->Canvas1->Visible());
    // P disappears together with the name. Deleting a video treats V differently and leaves its
    // visibility as it was.
    EXPECT_FALSE(w->cmdPicture->Visible());
    EXPECT_TRUE(QFile::exists(PicturesFolder() + QStringLiteral("/chart.jpg"))) << "the file stays";
}

TEST_F(MediaWindowTest, DeleteVideoThenLoadVideoKeepsThePlayerHidden)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    // Remembered instead of assumed, because what matters is that deleting the video does not
    // change it.
    const bool vShown = w->cmdVideo->Visible();
    frmImage* media = OpenMediaWindow(w);

    Responder().QueueYes();
    media->cmdDeleteVideo->Push();
    EXPECT_EQ(Responder().Questions(DefaultAnswer::No),
              QStringList{QStringLiteral("Do you really want to delete this video? ")});
    EXPECT_EQ(Stored(QStringLiteral("Video"), 1), QString());
    EXPECT_EQ(w->txtVideo->Text(), QString());
    EXPECT_FALSE(media->mov1->Visible());
    EXPECT_EQ(w->cmdVideo->Visible(), vShown) << "V keeps its visibility";

    // A second file name is needed to tell the newly attached video from the clip.ogv that was
    // just detached.
    ASSERT_TRUE(QFile::copy(VideoFolder() + QStringLiteral("/clip.ogv"), VideoFolder() + QStringLiteral("/splint.ogv")));
    Responder().QueueFile(VideoFolder() + QStringLiteral("/splint.ogv"));
    media->cmdLoadVideo->Push();
    EXPECT_EQ(Stored(QStringLiteral("Video"), 1), QStringLiteral("splint.ogv"));
    EXPECT_EQ(w->txtVideo->Text(), QStringLiteral("splint.ogv"));
    EXPECT_EQ(media->mov1->Movie(), VideoFolder() + QStringLiteral("/splint.ogv"));
    // The player hidden by the delete is given the new movie but is not shown again, so Movie()
    // and Visible() have to be checked separately.
    EXPECT_FALSE(media->mov1->Visible());
    EXPECT_FALSE(media->mov1->IsPlaying());
    // "V" shown and pressed: the main window's player shows the new video, not playing.
    EXPECT_TRUE(w->cmdVideo->Visible());
    EXPECT_TRUE(w->mov1->Visible());
    EXPECT_EQ(w->mov1->Movie(), VideoFolder() + QStringLiteral("/splint.ogv"));
    EXPECT_FALSE(w->mov1->IsPlaying());
}

TEST_F(MediaWindowTest, WhileASavedSessionIsLoadedTheCloneRowChanges)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    // Replaces the main window's record set with one drawn from Clone. UpdateDisplay() must follow
    // before "Images" is pressed, so that the question on show is the one from the new set.
    w->rs = w->QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Clone WHERE Bookmark = ?"), {QStringLiteral("1")});
    w->UpdateDisplay();
    frmImage* media = OpenMediaWindow(w);
    Responder().QueueYes();
    media->cmdDeleteVideo->Push();

    // Both tables have a row with ID 1, so the same ID is read from each: the Clone row has lost
    // its video and the Questions row still names clip.ogv.
    EXPECT_EQ(Stored(QStringLiteral("Video"), 1, QStringLiteral("Clone")), QString());
    EXPECT_EQ(Stored(QStringLiteral("Video"), 1), QStringLiteral("clip.ogv"));
}

// Whatever the main window shows meanwhile, each command changes the question the window was
// opened for and shows, and the main window follows only when it comes back to that question.
TEST_F(MediaWindowTest, EachCommandActsOnTheQuestionTheWindowWasOpenedFor)
{
    // Both files are made once, ahead of the loop: reinstalling the bank in each round leaves the
    // test's media folders alone.
    ASSERT_TRUE(WritePicture(PicturesFolder() + QStringLiteral("/larynx.jpg"), 64, 48));
    ASSERT_TRUE(QFile::copy(VideoFolder() + QStringLiteral("/clip.ogv"), VideoFolder() + QStringLiteral("/splint.ogv")));
    struct Case {
        const char* command;
        // A pointer to member lets the table name the button before a window exists; each round
        // applies it to the window it has just opened. mainName does the same for the main
        // window's field.
        PushButton* frmImage::*button;
        QString chosen;   // a file to choose; empty: "Yes" to the question
        const char* column;
        TextField* frmMain::*mainName;
        // Expected in three places: the row right after the command, the main window's field once
        // it is back on the first question, and, for the deletes, as an empty text in both.
        const char* stored;
    };
    const Case cases[] = {
        {"Load Image", &frmImage::cmdLoad, PicturesFolder() + QStringLiteral("/larynx.jpg"), "Picture",
         &frmMain::txtImage, "larynx.jpg"},
        {"Delete Image", &frmImage::cmdDelete, QString(), "Picture", &frmMain::txtImage, ""},
        {"Load Video", &frmImage::cmdLoadVideo, VideoFolder() + QStringLiteral("/splint.ogv"), "Video",
         &frmMain::txtVideo, "splint.ogv"},
        {"Delete Video", &frmImage::cmdDeleteVideo, QString(), "Video", &frmMain::txtVideo, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Each round changes the first question's row, so the bank is put back before the chapter
        // is opened. Without this, "Delete Image" would start from the name that "Load Image" had
        // stored.
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("media_bank")).isEmpty());
        frmMain* w = OpenChapter();
        ASSERT_TRUE(w);
        frmImage* media = OpenMediaWindow(w);
        ASSERT_TRUE(media);
        // Moves only the main window. The media window stays open on the first question, which
        // sets the two apart for the rest of the round.
        Click(w->cmdNext);
        // Taken after the move, so these are the second question's values, and the command on the
        // first question must leave them alone.
        const bool pShown = w->cmdPicture->Visible();
        const bool vShown = w->cmdVideo->Visible();
        const QStringList before = AllRows();

        if (c.chosen.isEmpty())
            Responder().QueueYes();
        else
            Responder().QueueFile(c.chosen);
        // The member is read from c first, as the dot binds tighter than ->*, and is then applied
        // to media. Click() also requires the button to be shown and enabled, so the command is
        // one the user could reach.
        Click(media->*c.button);

        EXPECT_EQ(Stored(QString::fromLatin1(c.column), 1), QString::fromUtf8(c.stored));
        // ChangedSince() lists the IDs of rows that differ from the snapshot, so the single "1"
        // proves both that the first question changed and that no other question did.
        EXPECT_EQ(ChangedSince(before), QStringList({"1"}));
        // The main window still shows the second question, with nothing of the first one's media.
        EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("2"));
        EXPECT_EQ(w->txtImage->Text(), QString());
        EXPECT_EQ(w->txtVideo->Text(), QString());
        EXPECT_EQ(w->cmdPicture->Visible(), pShown);
        EXPECT_EQ(w->cmdVideo->Visible(), vShown);
        EXPECT_FALSE(w->Canvas4->Visible());
        EXPECT_FALSE(w->mov1->Visible());

        // Goes back within the set already loaded, without opening the chapter again. The name
        // must therefore have been changed in that set too, not only in the database.
        Click(w->cmdFirst);
        EXPECT_EQ((w->*c.mainName)->Text(), QString::fromUtf8(c.stored)) << "the loaded set holds the change";
        CloseWindows();
    }
}

TEST_F(MediaWindowTest, ImagesTurnsAnOpenWindowToTheShownQuestion)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    frmImage* media = OpenMediaWindow(w);
    ASSERT_TRUE(media);
    // The second question has neither picture nor video, so after "Images" is pressed again
    // anything still showing would be left over from the first.
    Click(w->cmdNext);
    EXPECT_EQ(OpenMediaWindow(w), media);
    EXPECT_EQ(media->txtImage->Text(), QString());
    EXPECT_EQ(media->txtVideo->Text(), QString());
    EXPECT_FALSE(media->cmdDelete->Enabled());
    EXPECT_FALSE(media->cmdDeleteVideo->Enabled());
    EXPECT_FALSE(media->Canvas1->Backdrop());
    EXPECT_EQ(media->mov1->Movie(), QString());

    Responder().QueueFile(PicturesFolder() + QStringLiteral("/chart.jpg"));
    Click(media->cmdLoad);
    EXPECT_EQ(Stored(QStringLiteral("Picture"), 2), QStringLiteral("chart.jpg"));
    // The first question still has the name it started with: turning the window away from it
    // emptied the window's fields but not the row.
    EXPECT_EQ(Stored(QStringLiteral("Picture"), 1), QStringLiteral("chart.jpg"));
    EXPECT_EQ(w->txtImage->Text(), QStringLiteral("chart.jpg"));
    EXPECT_TRUE(w->Canvas4->Visible()) << "the main window shows this question, so P shows its picture";
}

TEST_F(MediaWindowTest, ANewQuestionBeingEnteredIsNeverWrittenOver)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    frmImage* media = OpenMediaWindow(w);
    ASSERT_TRUE(media);
    Click(w->cmdNew);
    Type(w->txtQuestion, QStringLiteral("Half a question"));
    // Taken after the key, so the comparison below covers just what the delete command does while
    // the new question stands half entered.
    const QStringList before = AllRows();

    // The window still serves the question it was opened for.
    Responder().QueueYes();
    Click(media->cmdDelete);
    // The first question's row is the only one that changed, and the state and the typed text
    // checked below are untouched: the command did not go through the main window's fields.
    EXPECT_EQ(ChangedSince(before), QStringList({"1"}));
    EXPECT_EQ(Stored(QStringLiteral("Picture"), 1), QString());
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("New"));
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Half a question"));
    EXPECT_EQ(updates, 0);

    // Opened on the question being entered, it has no row to attach to.
    EXPECT_EQ(OpenMediaWindow(w), media);
    // All four are off, the Load buttons included, unlike for a stored question without media,
    // where a picture or video can still be attached.
    for (PushButton* command : {media->cmdLoad, media->cmdDelete, media->cmdLoadVideo, media->cmdDeleteVideo})
        EXPECT_FALSE(command->Enabled()) << command->Name().toStdString();
    EXPECT_EQ(media->txtImage->Text(), QString());
    EXPECT_EQ(media->txtVideo->Text(), QString());

    w->Close();
    // No event loop runs in a test body, so deletions that were put off are delivered by hand
    // before the windows are asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmImage::exists()) << "the window goes with the main window";
    EXPECT_FALSE(frmMain::exists());
}

TEST_F(MediaWindowTest, HelpSpeaksThreeTextsAndAStopSilencesThem)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    frmImage* media = OpenMediaWindow(w);
    media->cmdRead->Push();
    EXPECT_EQ(media->cmdRead->Caption(), QStringLiteral("Stop"));
    // The list is copied before the second press, which adds a request of its own.
    const QList<SpeechRecorder::Request> help = SpokenTexts().Requests();
    ASSERT_EQ(help.size(), 3);
    // None of the three interrupts, so a later text does not cut off the one before it.
    for (const SpeechRecorder::Request& request : help)
        EXPECT_FALSE(request.interrupt);
    EXPECT_TRUE(help[0].text.startsWith(QStringLiteral("Pictures and videos must be stored in specific folders")));
    EXPECT_TRUE(help[2].text.endsWith(QStringLiteral("the V button to display a video on the main test page.")));

    media->cmdRead->Push();
    EXPECT_EQ(media->cmdRead->Caption(), QStringLiteral("Help"));
    // Stopping is itself a request to speak: a single blank, sent with interrupt set, which takes
    // the place of the texts still being spoken.
    EXPECT_EQ(SpokenTexts().Requests().last(), (SpeechRecorder::Request{QStringLiteral(" "), true}));
    EXPECT_FALSE(SpokenTexts().Speaking());
}

TEST_F(MediaWindowTest, OKAndTheCloseBoxCloseTheWindowAndItOpensAfresh)
{
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    // The first round closes with OK, the second with the host window's close box; both must leave
    // the same result.
    for (bool closeBox : {false, true}) {
        frmImage* media = OpenMediaWindow(w);
        // Answering "No" switches Delete off while the row keeps its picture. That leaves a mark
        // on this window: if it were reused, the button would still be off at the last check.
        Responder().QueueNo();
        media->cmdDelete->Push();
        if (closeBox)
            media->host()->close();
        else
            media->cmdExit->Push();
        // Asked before the deferred deletion is delivered, so a closed window stops counting as
        // existing at once.
        EXPECT_FALSE(frmImage::exists());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(OpenMediaWindow(w)->cmdDelete->Enabled()) << "a fresh window runs the opening again";
}

namespace {

// The descriptors the program holds open on a file.
int openDescriptors(const QString& path)
{
    // The links in /proc/self/fd give resolved paths, so the file's own path is resolved too. A
    // temporary folder reached through a symbolic link would otherwise match none of them.
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
        count += fd.symLinkTarget() == target;
    return count;
}

}  // namespace

// The window hands its video to the media backend, which reads it on threads of its own. Opened
// and closed over and over on a busy machine, at every stage of the video's loading, and turned
// to the question anew while it loads, the program keeps answering; every video it let go is
// closed in the end. QV_MEDIA_OPENINGS sets how many openings (a few thousand by hand); by hand too,
// QV_MEDIA_AVI=1 gives the video the bytes of an uncompressed AVI (the backend goes by the bytes,
// not the name), whose stream is found soonest after the player is given it.
TEST_F(MediaWindowTest, OpeningAndClosingAgainAndAgainUnderLoadNeverHangs)
{
    const int asked = qEnvironmentVariableIntValue("QV_MEDIA_OPENINGS");
    // An unset variable or one that is not a number reads as 0, and that or a negative value falls
    // back to 200.
    const int openings = asked > 0 ? asked : 200;
    const QString clip = VideoFolder() + QStringLiteral("/clip.ogv");
    // Overwrites clip.ogv under the same name, before the main window opens, so the stored name
    // still fits and no player has the file yet.
    if (qEnvironmentVariableIsSet("QV_MEDIA_AVI"))
        ASSERT_TRUE(numberedmovie::Write(clip, QSize(192, 64), 60, 10));
    frmMain* w = OpenChapter();
    ASSERT_TRUE(w);
    // Counted with the main window already open, so a descriptor it may hold itself is part of the
    // base and is not blamed on the media window.
    const int heldBefore = openDescriptors(clip);
    // Loaded means that the backend has finished with the file, not that it can play it;
    // HasMovie() is asked separately after the loop.
    const auto loaded = [](frmImage* media) {
        return patience::WaitFor([media] { return media->mov1->playback()->IsLoaded(); });
    };
    {
        // The load and the watchdog live only in this block, so the final wait for the files to be
        // closed runs on an idle machine and without a deadline per round.
        BusyCores load;
        Watchdog watchdog("opening and closing the media window");
        for (int i = 0; i < openings; ++i) {
            frmImage* media = OpenMediaWindow(w);
            ASSERT_TRUE(media && media->mov1->playback());
            // Tested first, so it overrides the three-way split below: with 200 openings it takes
            // rounds 39, 79, 119, 159 and 199. Of the rest, remainder 0 closes at once, 1 after
            // one pass of events, and 2 after the window has been turned to its question again.
            if (i % 40 == 39) {
                // Closed once loaded (the slow case on a busy machine, so a rare one).
                ASSERT_TRUE(loaded(media)) << "opening " << i;
            } else if (i % 3 == 1) {
                // Closed once some of it is read.
                QCoreApplication::processEvents();
            } else if (i % 3 == 2) {
                // "Images" again while it loads: the window takes the video anew.
                QCoreApplication::processEvents();
                // The same pointer shows that this press reached the open window while it was
                // loading and did not create a second one.
                ASSERT_EQ(OpenMediaWindow(w), media);
            }   // else closed at once, while the backend looks for the video's streams
            Click(media->cmdExit);
            // The window is deleted first and the remaining events are processed afterwards, so
            // whatever the loading still has queued arrives when the window is gone.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            // Reported once a round, so the watchdog measures a single opening and closing and not
            // the whole loop, whose length depends on the number asked for.
            watchdog.CheckIn();
        }
    }

    // One more opening after the load has ended, waited for until loaded, to find out whether this
    // backend can play the video at all.
    frmImage* media = OpenMediaWindow(w);
    ASSERT_TRUE(loaded(media));
    // Placed after the loop so that opening and closing are exercised even where the format cannot
    // be played; only the checks below are skipped then.
    if (!media->mov1->HasMovie())
        GTEST_SKIP() << "the multimedia backend cannot play Ogg Theora here";
    EXPECT_FALSE(media->mov1->IsPlaying());
    Click(media->cmdExit);
    // The backend closes its files on its own threads at a time of its own, so the count is
    // polled. Each try first delivers the deferred deletions, since a player not yet deleted may
    // still hold its file.
    EXPECT_TRUE(patience::WaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return openDescriptors(clip) == heldBefore;
    })) << "a video let go while loading is closed once it has loaded";
}
