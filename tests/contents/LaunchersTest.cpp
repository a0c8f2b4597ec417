// The hub's launchers: their guards and messages, what they hand to the main window, and
// whether the hub steps back behind it.

#include "questions/DrillFixture.h"

#include "framework/Application.h"

using LaunchersTest = DrillTest;

// Pushes the hub's launch controls and checks three things after each: the message shown, whether
// frmMain exists, and whether the hub is still visible. A launcher that is refused must leave the
// hub in front and create no main window; one that succeeds hands over its chapter through txtK.
// Since frmMain is a single shared instance, tests that launch repeatedly have to close it and run
// its deferred deletion before the next round.
TEST_F(LaunchersTest, LoadChapterNeedsAChosenChapter)
{
    frmContents* hub = OpenHub();
    hub->txtChapter->SetText(QString());
    hub->cmdLoadChapter->Push();
    EXPECT_EQ(Responder().Texts(),
              QStringList({"There is no chapter selected. Please create or select a chapter first."}));
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(hub->Visible());
}

// Choosing Trauma sets the filter, and the later typing changes only txtChapter. The main window
// therefore opens with Trauma and its 2 questions, not with Airway.
TEST_F(LaunchersTest, LoadChapterLoadsTheFilterNotTheTypedChapter)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Trauma"));
    hub->txtChapter->SetText(QStringLiteral("Airway"));   // typed, not chosen
    hub->cmdLoadChapter->Push();
    ASSERT_TRUE(frmMain::exists());
    EXPECT_EQ(frmMain::instance()->txtK->Text(), QStringLiteral("Trauma"));
    EXPECT_EQ(frmMain::instance()->txtCount->Text(), QStringLiteral("2"));
    EXPECT_FALSE(hub->Visible());
}

// Loading everything also moves the hub itself: filter and chapter field both turn from Airway to
// "All", and the single-chapter button is disabled because no one chapter is chosen any more.
TEST_F(LaunchersTest, LoadAllChaptersLoadsTheWholeBank)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    hub->cmdLoadAll->Push();
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("All"));
    EXPECT_EQ(hub->txtChapter->Text(), QStringLiteral("All"));
    EXPECT_FALSE(hub->cmdLoadChapter->Enabled());
    ASSERT_TRUE(frmMain::exists());
    EXPECT_EQ(frmMain::instance()->txtCount->Text(), QStringLiteral("6"));
    EXPECT_FALSE(hub->Visible());
}

TEST_F(LaunchersTest, LoadAllChaptersOnAnEmptyBankSaysSo)
{
    Execute(QStringLiteral("DELETE FROM Questions"));
    frmContents* hub = OpenHub();
    hub->cmdLoadAll->Push();
    EXPECT_EQ(Responder().Texts(), QStringList({"Does not appear to be any questions available.  Please make sure you "
                                                "have created a chapter and have added questions."}));
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(hub->Visible());
    // The refusal does not undo the turn to "All": the filter has changed and the chapter button
    // is disabled although nothing was opened.
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("All"));
    EXPECT_FALSE(hub->cmdLoadChapter->Enabled());
}

// Marking every question 'X' brings the unanswered count in txtUn to 0, so the first push is
// refused. Question 2 is then set to 'R', which counts as unanswered, and the same button opens
// the main window.
TEST_F(LaunchersTest, UnansweredQuestionsOnlyWhenThereAreSome)
{
    Execute(QStringLiteral("UPDATE Questions SET Remember = 'X'"));
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("All"));
    ASSERT_EQ(hub->txtUn->Text(), QStringLiteral("0"));
    hub->PushButton1->Push();
    EXPECT_EQ(Responder().Texts(), QStringList({"There are no unanswered questions for All ."}));
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(hub->Visible());

    Execute(QStringLiteral("UPDATE Questions SET Remember = 'R' WHERE ID = 2"));
    // The update went straight to the bank, so the hub is made to fetch again before the second
    // push.
    hub->cmdGet->Push();
    hub->PushButton1->Push();
    EXPECT_TRUE(frmMain::exists());
    EXPECT_FALSE(hub->Visible());
}

// Every launcher in the table opens the main window; they differ in whether the hub hides. "Resume
// Test" asks a question first, so its entry queues the Yes before pushing. A new launcher belongs
// here with its own expected visibility.
TEST_F(LaunchersTest, WhichLaunchersStepBackBehindTheMainWindow)
{
    struct Case {
        const char* caption;
        void (*launch)(frmContents*);
        bool hubVisible;
    };
    const Case cases[] = {
        {"Load Questions From Elephant Memory", [](frmContents* h) { h->PushButton2->Push(); }, false},
        {"chapter list double-click", [](frmContents* h) { h->List1->DoubleClick(); }, false},
        {"Load Incorrect Questions Only", [](frmContents* h) { h->cmdMistakes->Push(); }, true},
        {"Resume Test", [](frmContents* h) { Responder().QueueYes(); h->cmdReLoad->Push(); }, true},
        {"Print Test Results", [](frmContents* h) { h->cmdPrint->Push(); }, true},
        {"Print", [](frmContents* h) { h->cmdReport2->Push(); }, true},
        {"New Questions", [](frmContents* h) { h->cmdFindNew->Push(); }, true},
        {"Updated Questions", [](frmContents* h) { h->cmdChange->Push(); }, true},
        {"Scenario Questions", [](frmContents* h) { h->cmdScene->Push(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        frmContents* hub = OpenHub();
        // An earlier round may have hidden the hub, so it is shown again before the launch;
        // otherwise a launcher that leaves it alone would seem to have hidden it.
        hub->Show();
        Choose(hub, QStringLiteral("Airway"));
        c.launch(hub);
        EXPECT_TRUE(frmMain::exists());
        EXPECT_EQ(hub->Visible(), c.hubVisible);
        // Leaving as the program does: the hub first, so the program is never left without a window.
        hub->Show();
        if (frmMain::exists())
            frmMain::instance()->Close();
        // No event loop runs between rounds, so the deferred deletion has to be forced. A main
        // window left over would satisfy frmMain::exists() in the next round without any launch.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Trauma is chosen, but the printed results belong to the stored session, so the filter turns to
// Airway before the main window takes it over. The questions checkbox is cleared on the way.
TEST_F(LaunchersTest, PrintTestResultsTurnsToTheLastSessionsChapter)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Trauma"));
    hub->chkQuestions->SetValue(true);
    hub->txtN->SetText(QString());
    hub->cmdPrint->Push();
    EXPECT_FALSE(hub->chkQuestions->Value());
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("Airway")) << "the last session's chapter";
    EXPECT_EQ(hub->txtChapter->Text(), QStringLiteral("Trauma")) << "the chapter field is not touched";
    ASSERT_TRUE(frmMain::exists());
    EXPECT_EQ(frmMain::instance()->txtK->Text(), QStringLiteral("Airway"));
}

TEST_F(LaunchersTest, PrintHandsTheFilterToTheMainWindow)
{
    struct Case {
        const char* filter;
        const char* chapterField;
        const char* handed;
    };
    // The filter "all" is recognised in lower case and handed on as "All", with the chapter field
    // ignored. With any other filter the chapter field wins: filter Airway and field Trauma give
    // Trauma in both windows.
    const Case cases[] = {{"all", "Trauma", "All"}, {"Airway", "Trauma", "Trauma"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        frmContents* hub = OpenHub();
        hub->txtK->SetText(QString::fromUtf8(c.filter));
        hub->txtChapter->SetText(QString::fromUtf8(c.chapterField));
        hub->cmdReport2->Push();
        EXPECT_EQ(hub->txtK->Text(), QString::fromUtf8(c.handed));
        ASSERT_TRUE(frmMain::exists());
        EXPECT_EQ(frmMain::instance()->txtK->Text(), QString::fromUtf8(c.handed));
        EXPECT_TRUE(hub->Visible());
        frmMain::instance()->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LaunchersTest, DoubleClickingAWronglyAnsweredQuestion)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    ASSERT_EQ(hub->List2->ListCount(), 2);   // question 4 and its empty separator row

    // The separator is tried first, while no main window exists. After the real question has
    // opened one, the check that nothing was launched could no longer hold.
    hub->List2->SetListIndex(1);
    hub->List2->DoubleClick();
    EXPECT_FALSE(frmMain::exists()) << "a separator row does nothing";

    hub->List2->SetListIndex(0);
    hub->List2->DoubleClick();
    EXPECT_EQ(hub->txtQuestion->Text(), QStringLiteral("Which manoeuvre opens the airway of a suspected spinal injury?"));
    EXPECT_TRUE(frmMain::exists());
    EXPECT_TRUE(hub->Visible());
}

TEST_F(LaunchersTest, ExitQuits)
{
    frmContents* hub = OpenHub();
    hub->cmdExit->Push();
    // Quitting is recorded as a request with a status, so the test process runs on and can look at
    // both.
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::QuitStatus(), 0);
    EXPECT_FALSE(frmMain::exists());
}
