// The review window as the student meets it: the ways in from the main window, "Read" in each
// mode, "Stop", "Exit", the Escape key and the close box.

#include "framework/WindowHost.h"
#include "review/ReviewFixture.h"
#include "support/InputAtYield.h"

#include <QApplication>

using ReviewWindowTest = ReviewTest;

namespace {

const QString kWholeBankRefused = QStringLiteral(
    "Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature");

}  // namespace

TEST_F(ReviewWindowTest, TheReviewButtonsRefuseTheWholeBankInAnyCapitals)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    // The filter is compared without regard to capitals, and it is the text typed in txtK that
    // counts: the Cardiac set stays loaded throughout.
    for (const char* filter : {"All", "ALL", "aLL"}) {
        SCOPED_TRACE(filter);
        // Emptied each round, so that the list below holds exactly one refusal for each of the two
        // buttons.
        Responder().Clear();
        w->txtK->SetText(QString::fromLatin1(filter));
        w->cmdReview1->Push();
        w->cmdReview->Push();
        EXPECT_EQ(Responder().Texts(), QStringList({kWholeBankRefused, kWholeBankRefused}));
        EXPECT_FALSE(frmRead::exists());
    }
}

TEST_F(ReviewWindowTest, TheWholeBankLoadedFromTheHubIsRefused)
{
    frmMain* w = Launch(QStringLiteral("All"));
    ASSERT_TRUE(w);
    w->cmdReview1->Push();
    EXPECT_EQ(Responder().Texts(), QStringList{kWholeBankRefused});
    EXPECT_FALSE(frmRead::exists());
}

TEST_F(ReviewWindowTest, TheMenuItemOpensTheReviewWithoutTestingTheFilter)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    // The same filter that makes the buttons refuse; the menu item goes ahead and lists the
    // Cardiac set that is still loaded.
    w->txtK->SetText(QStringLiteral("All"));
    w->ChooseMenuItem(QStringLiteral("OptionsReviewMode"));

    ASSERT_TRUE(frmRead::exists());
    EXPECT_TRUE(Responder().Texts().isEmpty());
    EXPECT_EQ(frmRead::instance()->txtRead->Text(), Numbered().join(QString()));
}

TEST_F(ReviewWindowTest, ReadRepeatsTheModeShown)
{
    struct Case {
        const char* before;   // mode button pressed before "Read"; nullptr: right after opening
        QStringList entries;
        bool numberOffered;
    };
    // "Read" has no memory of the last mode button: what it builds follows from which of "Number"
    // and "Don't Number" is on offer. That is why the guide text is empty after it in all three
    // cases.
    const Case cases[] = {
        {nullptr, Numbered(), false},
        {"cmdNo", Unnumbered(), true},
        // All-answers mode offers "Number", so "Read" reads the unnumbered text.
        {"PushButton1", Unnumbered(), true},
    };
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before ? c.before : "opening");
        frmRead* r = OpenReview(w);
        ASSERT_TRUE(r);
        if (c.before)
            r->FindAs<PushButton>(QString::fromLatin1(c.before))->Push();
        // Drops what the mode button queued, so that the entries checked below come from "Read"
        // alone.
        SpokenTexts().Clear();

        r->cmdRead->Push();
        EXPECT_EQ(r->txtRead->Text(), c.entries.join(QString()));
        EXPECT_EQ(QueuedTexts(), c.entries);
        EXPECT_EQ(r->cmdYes->Visible(), c.numberOffered);
        EXPECT_EQ(r->cmdNo->Visible(), !c.numberOffered);
        EXPECT_EQ(r->txtGuide->Text(), QString());
        // An open review would be handed back as it is by the next OpenReview, still in this
        // case's mode. Closing it and letting the events run gives the next case a window in its
        // opening state.
        r->Close();
        QCoreApplication::processEvents();
    }
}

TEST_F(ReviewWindowTest, EscapeActsAsRead)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    // Escape reaches "Read" because that is the window's cancel button. Opening was silent, so the
    // queued texts can come from this key alone.
    QTest::keyClick(r->host(), Qt::Key_Escape);
    EXPECT_EQ(QueuedTexts(), Numbered());
}

TEST_F(ReviewWindowTest, AModeButtonCutsOffTheReadingBeforeItsOwn)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    r->cmdRead->Push();
    r->cmdNo->Push();

    // One entry was being spoken and is interrupted; the other five were still waiting and are
    // dropped without ever starting, so they appear in neither list.
    EXPECT_EQ(SpokenTexts().Interrupted(), QStringList{Numbered().first()});
    SpokenTexts().FinishAll();
    EXPECT_EQ(SpokenTexts().Spoken(), Unnumbered());
}

TEST_F(ReviewWindowTest, StopSilencesTheReadingAndKeepsTheText)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    r->cmdRead->Push();
    // Ends the first entry and lets the second begin, so that "Stop" has one finished entry behind
    // it, one to interrupt and four to drop.
    SpokenTexts().FinishCurrent();

    r->cmdStop->Push();
    EXPECT_EQ(SpokenTexts().Interrupted(), QStringList{Numbered().at(1)});
    // Would speak anything still queued; the finished list staying at one entry shows that "Stop"
    // emptied the queue.
    SpokenTexts().FinishAll();
    EXPECT_EQ(SpokenTexts().Spoken(), QStringList{Numbered().first()});
    EXPECT_EQ(r->txtRead->Text(), Numbered().join(QString()));

    // With nothing being spoken it changes nothing.
    r->cmdStop->Push();
    EXPECT_FALSE(SpokenTexts().Speaking());
    EXPECT_EQ(r->txtRead->Text(), Numbered().join(QString()));
}

// "Stop" clicked while "Read" still walks the chapter: the walk queues nothing more, whichever
// window's "Stop" it was, and the text is still built whole.
TEST_F(ReviewWindowTest, StopDuringTheBuildEndsItsReadingAloud)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    const struct {
        const char* name;
        Control* stop;
    } stops[] = {{"review window", r->cmdStop}, {"main window", w->cmdStop}};
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        SpokenTexts().Clear();
        // No list has this size, so the comparison below cannot pass unless the click has set it.
        qsizetype startedAtStop = -1;
        {
            const InputAtYield input([&] {
                Click(stop);
                // Taken right after the click, while the walk is still under way: an entry queued
                // later would start during FinishAll() and raise the number above this one.
                startedAtStop = SpokenTexts().Started().size();
            });
            Click(r->cmdRead);
            ASSERT_TRUE(input.Sent());
        }
        SpokenTexts().FinishAll();
        EXPECT_EQ(SpokenTexts().Started().size(), startedAtStop) << SpokenTexts().Log().join(QLatin1Char('\n')).toStdString();
        // Even the entry being read when "Stop" came was cut off before its end, so none counts as
        // spoken.
        EXPECT_TRUE(SpokenTexts().Spoken().isEmpty());
        EXPECT_EQ(r->txtRead->Text(), Numbered().join(QString()));
    }
}

TEST_F(ReviewWindowTest, ExitStopsSpeechAndLeadsBackToTheMainWindow)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    r->cmdRead->Push();

    r->cmdExit->Push();
    // "Exit" silences speech with the same flagged space that a mode button sends before its
    // entries, here with nothing after it.
    EXPECT_EQ(SpokenTexts().Requests().last(), (SpeechRecorder::Request{QStringLiteral(" "), true}));
    EXPECT_FALSE(SpokenTexts().Speaking());
    EXPECT_FALSE(frmRead::exists());
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(Application::FrontWindow(), w);
    EXPECT_EQ(w->txtQuestion->Text(), FirstCardiacQuestion());

    // The next opener builds a fresh window, which reads the set over again.
    QCoreApplication::processEvents();
    // The set stands on row 1 after the first review; one step on makes the fresh window start at
    // row 2, with that question as "1)". A reused window would still show all six entries.
    w->cmdNext->Push();
    RunTimers();
    frmRead* again = OpenReview(w);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->txtRead->Text(), Numbered(1).join(QString()));
}

TEST_F(ReviewWindowTest, ReviewPressedAgainBringsTheOpenWindowForwardUnchanged)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    r->cmdNo->Push();
    // The reading is finished and the record emptied first, so that a request found below could
    // only come from the second opening.
    SpokenTexts().FinishAll();
    SpokenTexts().Clear();
    w->cmdNext->Push();
    RunTimers();

    EXPECT_EQ(OpenReview(w), r);
    EXPECT_EQ(r->txtRead->Text(), Unnumbered().join(QString()));
    EXPECT_TRUE(SpokenTexts().Requests().isEmpty());
    // Bringing the window forward builds nothing, so the main window stays on row 2 instead of
    // going back to the first.
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
}

TEST_F(ReviewWindowTest, TheCloseBoxLeavesSpeechRunning)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    r->cmdRead->Push();
    // Counted after "Read", which sends a stop of its own before its entries; closing must add
    // none to that.
    const int stopsBefore = StopRequests();

    r->host()->close();
    EXPECT_FALSE(frmRead::exists());
    EXPECT_EQ(StopRequests(), stopsBefore);
    EXPECT_TRUE(SpokenTexts().Speaking());
    SpokenTexts().FinishAll();
    EXPECT_EQ(SpokenTexts().Spoken(), Numbered());
}

TEST_F(ReviewWindowTest, TheTitleNamesTheHubsChapterFilter)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmContents* hub = frmContents::instance();
    // Changes the main window's filter alone. The title still says Cardiac, as it is taken from
    // the hub's field of the same name.
    w->txtK->SetText(QStringLiteral("Burns"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Title(), QStringLiteral("Review of Chapter  - Cardiac"));

    // Only the opening and "Number" read it again.
    hub->txtK->SetText(QStringLiteral("Burns"));
    r->cmdNo->Push();
    EXPECT_EQ(r->Title(), QStringLiteral("Review of Chapter  - Cardiac"));
    r->cmdYes->Push();
    EXPECT_EQ(r->Title(), QStringLiteral("Review of Chapter  - Burns"));
}

TEST_F(ReviewWindowTest, ExitAfterTheMainWindowWasLeftOpensAFreshOne)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    w->cmdExit->Push();
    // Lets the main window's closing finish, so that the review is left open without it.
    QCoreApplication::processEvents();
    ASSERT_FALSE(frmMain::exists());
    ASSERT_TRUE(frmRead::exists());

    // With no main window to return to, "Exit" creates one, which loads the set and shows its
    // first question.
    r->cmdExit->Push();
    ASSERT_TRUE(frmMain::exists());
    frmMain* fresh = frmMain::instance();
    EXPECT_TRUE(fresh->Visible());
    EXPECT_EQ(fresh->txtQuestion->Text(), FirstCardiacQuestion());
    EXPECT_FALSE(frmRead::exists());
}

TEST_F(ReviewWindowTest, TheWindowAsDesigned)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);

    EXPECT_EQ(r->Width(), 1019);
    EXPECT_EQ(r->Height(), 667);
    EXPECT_TRUE(r->Resizable());
    EXPECT_EQ(r->BackColor(), QColor(Qt::white));
    EXPECT_EQ(r->MenuBarModel(), nullptr);
    EXPECT_EQ(r->CancelButton(), r->cmdRead);
    EXPECT_EQ(r->DefaultButton(), nullptr);
    EXPECT_TRUE(w->Visible()) << "the main window stays open behind the review";

    // The field that holds the focus lies beyond the right edge at every size.
    QApplication::setActiveWindow(r->host());
    EXPECT_EQ(r->FocusedControl(), r->txtV);
    // The designed size, a smaller and a larger one. Controls move with the scale, so the field's
    // left edge has to stay at or past the new width each time, such as 640 or more in the
    // smallest.
    for (const QSize size : {QSize(1019, 667), QSize(640, 400), QSize(1600, 1000)}) {
        r->RescaleTo(size.width(), size.height());
        EXPECT_GE(r->txtV->Left(), size.width());
    }
}
