// Opening the main window from the hub: the question set of the filter, the first question,
// the counters, the stopwatch, the chapter popup and menu items, the stored answer mode, and a
// chapter without questions.

#include "DrillFixture.h"

#include "framework/platform/Platform.h"

#include <QPointer>

using OpeningTest = DrillTest;

// Launch goes through the hub with "Airway" as the filter, and no button is pressed before the
// checks, so each value below comes from the opening alone. The figures belong to the fixture
// bank: three Airway questions out of six in all.
TEST_F(OpeningTest, LoadChapterOpensOnTheChaptersFirstQuestion)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    // Fatal on purpose: everything after it reads through w, and a null pointer would crash the
    // whole run instead of failing one test.
    ASSERT_TRUE(w);
    frmContents* hub = frmContents::instance();
    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(hub->Visible());

    EXPECT_EQ(w->txtK->Text(), QStringLiteral("Airway"));
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Which adjunct suits an unconscious patient without a gag reflex?"));
    EXPECT_EQ(w->txtA->Text(), QStringLiteral("Oropharyngeal airway"));
    EXPECT_EQ(w->txtD->Text(), QStringLiteral("Suction catheter"));
    EXPECT_EQ(w->txtAnswer->Text(), QStringLiteral("A"));
    EXPECT_EQ(w->txtChapter->Text(), QStringLiteral("Airway"));
    EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtLevel->Text(), QStringLiteral("1"));

    // Position, set size, bank size and progress.
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtSqlCall->Text(), QStringLiteral("6"));
    EXPECT_EQ(w->ProgressBar1->Maximum(), 3);
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblX->Text(), QString());

    // A fresh session: counters at zero, the stopwatch running from "00:00", the start stamped.
    for (TextField* counter : {w->txtCorrect, w->txtIncorrect, w->txtCount1, w->txtScore})
        EXPECT_EQ(counter->Text(), QStringLiteral("0")) << counter->Name().toStdString();
    // The text cannot tell a running stopwatch from a stopped one while it still reads "00:00", so
    // the repeating mode of Timer1 is what shows that it runs.
    EXPECT_EQ(w->txtTimer2->Text(), QStringLiteral("00:00"));
    EXPECT_EQ(w->Timer1->Mode(), Timer::ModeMultiple);
    EXPECT_EQ(w->elapsedTime, 0);
    EXPECT_EQ(w->lblDate->Text(), Platform::LongDate());
    // The start time cannot be known in advance, so it only has to be present, while the date can
    // be compared with the platform's own wording.
    EXPECT_FALSE(w->lblTime->Text().isEmpty());
    EXPECT_EQ(w->txtLastScore->Text(), QStringLiteral("50"));
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Locked"));

    // The chapter popup lists the chapters in table order and shows the filter.
    EXPECT_EQ(RowsOf(w->cmb1), QStringList({"List Of Chapters", "Airway", "Trauma", "Empty Chapter",
                                               "x' OR '1'='1"}));
    EXPECT_EQ(w->cmb1->Text(), QStringLiteral("Airway"));

    // Buttons and menu items the opening sets.
    EXPECT_TRUE(w->cmdTransfer->Visible());
    EXPECT_FALSE(w->cmdSave2->Visible());
    // A locked window has no use for the lock item. The test of the chapter without questions
    // checks the opposite state, where this item shows and the unlock item is hidden.
    EXPECT_FALSE(w->QuestionsLockQuestions()->Visible());
    EXPECT_TRUE(w->cmdPicture->Visible()) << "the first question has a picture";
    EXPECT_FALSE(w->cmdVideo->Visible());
    EXPECT_TRUE(w->cmdTeach2->Visible()) << "and a teaching text";
    EXPECT_FALSE(w->mov1->Visible());
}

// The hub fields are filled by hand rather than through Launch, because filter and chapter can
// differ. The filter decides what is loaded and which renumber item shows; the chapter field
// decides the review items. In the second row "ALL" loads all 6 questions, while "Airway" still
// brings the review items up.
TEST_F(OpeningTest, TheFilterChoosesChapterOrWholeBank)
{
    // The first two fields are typed into the hub, the last two are what the main window must make
    // of them.
    struct Case {
        const char* hubFilter;
        const char* hubChapter;
        int count;
        bool wholeBank;
    };
    const Case cases[] = {
        {"All", "All", 6, true},
        {"ALL", "Airway", 6, true},           // "All" in any capitals; the review item follows the chapter field
        {"TRAUMA", "TRAUMA", 2, false},        // matched without regard to case, "trauma" included
        {"x' OR '1'='1", "x' OR '1'='1", 1, false},   // a name that looks like SQL selects only itself
        {"Nowhere", "Nowhere", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hubFilter);
        frmContents* hub = OpenHub();
        // Both fields are set before the main window is fetched, since its set and its menu items
        // are read straight afterwards.
        hub->txtK->SetText(QString::fromUtf8(c.hubFilter));
        hub->txtChapter->SetText(QString::fromUtf8(c.hubChapter));
        frmMain* w = frmMain::instance();
        EXPECT_EQ(w->txtCount->Text(), QString::number(c.count));
        EXPECT_EQ(w->ProgressBar1->Maximum(), c.count);
        // The two renumber items exclude each other: the whole bank offers RenumberDatabase, a
        // single chapter offers RenumberQuestions, even when that chapter has no questions.
        EXPECT_EQ(w->RenumberDatabase()->Visible(), c.wholeBank);
        EXPECT_EQ(w->RenumberDatabase()->Enabled(), c.wholeBank);
        EXPECT_EQ(w->RenumberQuestions()->Visible(), !c.wholeBank);
        // This comparison is exact, unlike the filter's, so only the first row expects the review
        // items to be hidden.
        const bool review = QString::fromUtf8(c.hubChapter) != QStringLiteral("All");
        EXPECT_EQ(w->OptionsReviewMode()->Visible(), review);
        EXPECT_EQ(w->bar3()->Visible(), review);
        // Only "Nowhere" comes here. The question is put by a timer, so the answer is queued first
        // and RunTimers then lets the question come while the window is still open.
        if (c.count == 0) {
            Responder().QueueYes();   // an empty set asks whether to add questions: keep the window
            RunTimers();
        }
        w->Close();
        // Whatever closing leaves to the event loop is done here, so that the next row starts from
        // a new window.
        QCoreApplication::processEvents();
    }
}

// Each of these four modes hides its own menu item and leaves the other three to switch to.
// "turbo-answer", for example, hides only the turbo item, needs no answer button, and keeps the
// score box.
TEST_F(OpeningTest, TheStoredAnswerModeSetsItsItemsAndButtons)
{
    // The four item fields follow the order of the modes in the table, so the false values run
    // down its diagonal. The last three fields are the answer button, the cheat button and the
    // score box.
    struct Case {
        const char* mode;
        bool userItem, bypassItem, turboItem, dontTellItem, answerButton, cheat, scoreBox;
    };
    const Case cases[] = {
        {"Use Answer Button", false, true, true, true, true, false, true},
        {"Bypass Answer Button", true, false, true, true, false, false, true},
        {"turbo-answer", true, true, false, true, false, false, true},
        {"Don't Tell Me How I'm Doing", true, true, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode is stored before the launch because the window takes it up while opening.
        SetAnswerMode(QString::fromUtf8(c.mode));
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->txtOption->Text(), QString::fromUtf8(c.mode));
        EXPECT_EQ(w->mnuUserAnswerButton()->Visible(), c.userItem);
        EXPECT_EQ(w->mnuBipassAnswerButton()->Visible(), c.bypassItem);
        EXPECT_EQ(w->OptionsTurboAnswer()->Visible(), c.turboItem);
        EXPECT_EQ(w->OptionsDontTell()->Visible(), c.dontTellItem);
        EXPECT_EQ(w->cmdAnswer2->Visible(), c.answerButton);
        EXPECT_EQ(w->cmdCheat->Visible(), c.cheat);
        EXPECT_EQ(w->grp1->Visible(), c.scoreBox);
        // None of these modes touches the choices, which sets them apart from "Show Only Correct
        // Answer" in the next test.
        for (MagicSpellerTA* box : {w->txtA, w->txtB, w->txtC, w->txtD})
            EXPECT_TRUE(box->Visible());
        w->Close();
        QCoreApplication::processEvents();
    }
}

// Neither text has buttons of its own, so both end with the same three states: no answer button,
// the cheat button and the score box. They differ only in the choices shown.
TEST_F(OpeningTest, ShowOnlyCorrectAnswerAndUnknownModesKeepTheDesignedButtons)
{
    for (const char* mode : {"Show Only Correct Answer", "Something else"}) {
        SCOPED_TRACE(mode);
        SetAnswerMode(QString::fromUtf8(mode));
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->cmdAnswer2->Visible());
        EXPECT_TRUE(w->cmdCheat->Visible());
        EXPECT_TRUE(w->grp1->Visible());
        // Only the correct choice (A) is shown in "Show Only Correct Answer".
        const bool onlyCorrect = QString::fromUtf8(mode).startsWith(QStringLiteral("Show"));
        EXPECT_TRUE(w->txtA->Visible());
        // An unknown mode hides no choice. B and D stand for the wrong choices, as the first
        // question's answer is A.
        EXPECT_EQ(w->txtB->Visible(), !onlyCorrect);
        EXPECT_EQ(w->txtD->Visible(), !onlyCorrect);
        w->Close();
        QCoreApplication::processEvents();
    }
}

// The hub's txtDetect carries the size mode and has to be set before the main window is fetched.
// Of the three texts only "max" may maximize it.
TEST_F(OpeningTest, TheWindowSizeModeOfTheHub)
{
    for (const char* mode : {"max", "Normal", ""}) {
        SCOPED_TRACE(mode);
        frmContents* hub = OpenHub();
        hub->txtDetect->SetText(QString::fromUtf8(mode));
        frmMain* w = frmMain::instance();
        EXPECT_EQ(w->IsMaximized(), QString::fromUtf8(mode) == QStringLiteral("max"));
        w->Close();
        QCoreApplication::processEvents();
    }
}

TEST_F(OpeningTest, AChapterWithoutQuestionsOpensANewQuestionAndAsks)
{
    // Every mark is filled first, so that the empty column at the end can only come from answering
    // No.
    Execute(QStringLiteral("UPDATE Mark SET XX = 'X'"));
    frmMain* w = Launch(QStringLiteral("Empty Chapter"));
    ASSERT_TRUE(w);
    const QPointer<frmMain> alive(w);

    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("0"));
    EXPECT_EQ(w->ProgressBar1->Maximum(), 0);
    EXPECT_EQ(w->txtChapter->Text(), QStringLiteral("Empty Chapter"));
    EXPECT_EQ(w->txtQuestion->Text(), QString());
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("New"));   // the opening pressed "New"
    EXPECT_FALSE(w->cmdNew->Enabled());
    // A new question has to be typed in, so the fields are open for writing and the menu offers
    // locking instead of unlocking.
    EXPECT_FALSE(w->txtQuestion->ReadOnly());
    EXPECT_FALSE(w->txtAnswer->ReadOnly());
    EXPECT_FALSE(w->txtLevel->ReadOnly());
    EXPECT_TRUE(w->txtAnswer->Visible());
    EXPECT_TRUE(w->QuestionsLockQuestions()->Visible());
    EXPECT_FALSE(w->QuestionsUnlockQuestions()->Visible());
    // A one-shot timer carries the question, which lets the launch finish first. Without it the
    // message would come up before the caller had its window.
    EXPECT_EQ(w->Timer8->Mode(), Timer::ModeSingle);
    EXPECT_TRUE(Responder().Texts().isEmpty()) << "asked only once the launch is over";

    // No: back to the hub, the main window closed, the marks emptied for the next session.
    Responder().QueueNo();
    RunTimers();
    EXPECT_EQ(Responder().Texts(),
              QStringList({"There are no questions in Chapter Empty Chapter, would you like to add some?"}));
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(frmContents::instance()->Visible());
    EXPECT_EQ(MarkColumn(), QStringList({"", "", "", ""}));
    EXPECT_EQ(Value(QStringLiteral("SELECT Correct FROM Settings1"), QStringLiteral("Correct")), QStringLiteral("7"))
        << "nothing of the session is stored";
}

// The same opening as above with the other answer: the question comes exactly once, the main
// window stays and the hub stays hidden.
TEST_F(OpeningTest, YesKeepsTheNewQuestionOpen)
{
    frmMain* w = Launch(QStringLiteral("Empty Chapter"));
    ASSERT_TRUE(w);
    Responder().QueueYes();
    RunTimers();
    ASSERT_EQ(Responder().Texts().size(), 1);
    EXPECT_TRUE(frmMain::exists());
    EXPECT_FALSE(frmContents::instance()->Visible());
}

// Event_MouseDown returns false in all three situations, so only the position in txtSet tells
// whether the click moved on.
TEST_F(OpeningTest, AContextualClickOnTheLockedWindowMovesOn)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);

    Application::SetContextualClick(false);
    EXPECT_FALSE(w->Event_MouseDown(10, 10));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));

    Application::SetContextualClick(true);
    EXPECT_FALSE(w->Event_MouseDown(10, 10));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));

    // Once unlocked, the question may be in the middle of an edit, so the same click must leave
    // the position at 2.
    w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
    EXPECT_FALSE(w->Event_MouseDown(10, 10));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    // The setting belongs to the application, not to the window, and would carry over into later
    // tests.
    Application::SetContextualClick(false);
}

TEST_F(OpeningTest, TheQuestionTextTakesTheStoredTypefaceSizeAndColour)
{
    // The column names do not match their use: fontbold holds the text size and backcolor the text
    // colour, as red, green and blue bytes. 0x1E90FF therefore reads as 0x1E, 0x90 and 0xFF below.
    Execute(QStringLiteral("UPDATE Settings1 SET fontmain = 'Serif', fontbold = '14', backcolor = ?"), {0x1E90FF});
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // The element type is spelled out because the controls are of different classes, and a plain
    // braced list needs one common type.
    for (Control* area : std::initializer_list<Control*>{w->txtQuestion, w->txtA, w->txtD, w->txtNotes}) {
        SCOPED_TRACE(area->Name().toStdString());
        EXPECT_EQ(area->TextFont(), QStringLiteral("Serif"));
        EXPECT_EQ(area->TextSize(), 14);
        EXPECT_EQ(area->TextColor(), QColor(0x1E, 0x90, 0xFF));
    }
}
