// The review text of the loaded set in its three forms, built through the real windows: the
// main window's display method fills its fields row by row and each entry is read back.

#include "review/ReviewFixture.h"
#include "support/InputAtYield.h"

#include "data/Text.h"

using ReviewTextTest = ReviewTest;

TEST_F(ReviewTextTest, OpeningBuildsTheNumberedTextSilentlyAndLeavesTheSetOnItsFirstRow)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);

    EXPECT_EQ(r->txtRead->Text(), Numbered().join(QString()));
    // Opening sends no request at all, not even the single space that starts a mode button's
    // reading.
    EXPECT_TRUE(SpokenTexts().Requests().isEmpty());
    EXPECT_EQ(r->Title(), QStringLiteral("Review of Chapter  - Cardiac"));
    EXPECT_TRUE(r->cmdNo->Visible());
    EXPECT_FALSE(r->cmdYes->Visible());
    EXPECT_EQ(r->txtGuide->Text(), QString());
    EXPECT_TRUE(r->txtRead->ReadOnly());

    // The count and the position part ways here: txtN keeps the number of the last entry built, 6,
    // while the set itself has gone back to row 1.
    EXPECT_EQ(w->txtN->Text(), QStringLiteral("6"));
    EXPECT_EQ(w->txtQuestion->Text(), FirstCardiacQuestion());
    EXPECT_EQ(w->txtTeach->Text(), QStringLiteral("Mostly left of the midline."));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
}

TEST_F(ReviewTextTest, TheTextOpensAtItsTopHoweverLongItIs)
{
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("Teaching line %1").arg(i);
    // With no WHERE clause each question gets the 40 lines, and this runs before Launch so that
    // the set is loaded with them.
    Execute(QStringLiteral("UPDATE Questions SET Teach = ?"), {lines.join(text::CR)});

    frmRead* r = OpenReview(Launch(QStringLiteral("Cardiac")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->txtRead->ScrollPosition(), 0);
}

TEST_F(ReviewTextTest, EachModeButtonBuildsItsFormAndReadsItEntryByEntry)
{
    struct Case {
        const char* button;
        QStringList entries;
        bool numberOffered;   // "Number" shown, "Don't Number" hidden
        const char* guide;
    };
    // The cases share one window, so their order matters: opening leaves "Don't Number" shown, the
    // first case swaps it for "Number", the second must also clear the "Show All" guide, and the
    // third swaps the buttons back.
    const Case cases[] = {
        {"PushButton1", CardiacAllAnswers(), true, "Show All"},
        {"cmdNo", Unnumbered(), true, ""},
        {"cmdYes", Numbered(), false, ""},
    };

    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SpokenTexts().Clear();
        r->FindAs<PushButton>(QString::fromLatin1(c.button))->Push();

        EXPECT_EQ(r->txtRead->Text(), c.entries.join(QString()));
        ASSERT_FALSE(SpokenTexts().Requests().isEmpty());
        // The space with its flag set goes ahead of the entries to cut off earlier speech.
        // QueuedTexts() leaves it out, which is why the next check can compare with the entries
        // alone.
        EXPECT_EQ(SpokenTexts().Requests().first(), (SpeechRecorder::Request{QStringLiteral(" "), true}));
        EXPECT_EQ(QueuedTexts(), c.entries);
        EXPECT_EQ(r->cmdYes->Visible(), c.numberOffered);
        EXPECT_EQ(r->cmdNo->Visible(), !c.numberOffered);
        EXPECT_EQ(r->txtGuide->Text(), QString::fromLatin1(c.guide));
        // Every form counts its entries, also the one that shows no numbers.
        EXPECT_EQ(w->txtN->Text(), QStringLiteral("6"));
        EXPECT_EQ(w->txtQuestion->Text(), FirstCardiacQuestion());
    }
}

TEST_F(ReviewTextTest, ReadingIsSpokenOneEntryAfterAnother)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    r->cmdYes->Push();

    EXPECT_EQ(SpokenTexts().Current(), Numbered().first());
    SpokenTexts().FinishAll();
    // The leading space is not counted as spoken, so the finished texts are exactly the entries in
    // row order.
    EXPECT_EQ(SpokenTexts().Spoken(), Numbered());
}

TEST_F(ReviewTextTest, OpeningStartsAtTheShownQuestionAndLaterBuildsListTheWholeSet)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    // Two steps from row 1 put the main window on row 3 before the review opens.
    w->cmdNext->Push();
    w->cmdNext->Push();
    RunTimers();
    ASSERT_EQ(w->txtQuestion->Text(), QStringLiteral("What raises cardiac output?"));

    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    // Numbered(2) leaves out the first two rows and numbers the rest from 1, so row 3 becomes "1)"
    // and the count ends at 6 - 2 = 4.
    EXPECT_EQ(r->txtRead->Text(), Numbered(2).join(QString()));
    EXPECT_TRUE(r->txtRead->Text().startsWith(QStringLiteral("1) What raises cardiac output? ")));
    EXPECT_EQ(w->txtN->Text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtQuestion->Text(), FirstCardiacQuestion());

    r->cmdRead->Push();
    EXPECT_EQ(r->txtRead->Text(), Numbered().join(QString()));
}

TEST_F(ReviewTextTest, TheMainWindowMovesOnFromTheFirstQuestionAfterAReview)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    w->cmdLast->Push();
    RunTimers();
    ASSERT_EQ(w->txtSet->Text(), QStringLiteral("6"));
    // Building the review from row 6 still ends with the set on row 1, so the "Next" below lands
    // on 2 and no message appears.
    ASSERT_TRUE(OpenReview(w));

    w->cmdNext->Push();
    RunTimers();
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Which chamber pumps blood to the body?"));
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST_F(ReviewTextTest, ASetOfOneQuestionGivesOneEntry)
{
    frmMain* w = Launch(QStringLiteral("Burns"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);

    // This spells out one entry in full: number and question, answer, teaching text, with a space
    // and two carriage returns after each of the first two and three returns at the end.
    EXPECT_EQ(r->txtRead->Text(),
              QStringLiteral("1) How is a burn cooled? \r\rCool running water \r\rTwenty minutes under the tap.\r\r\r"));
    EXPECT_EQ(w->txtN->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("How is a burn cooled?"));
    EXPECT_EQ(r->Title(), QStringLiteral("Review of Chapter  - Burns"));
}

TEST_F(ReviewTextTest, AnEmptySetGivesAnEmptyTextAndSpeaksNothing)
{
    frmMain* w = Launch(QStringLiteral("Empty Chapter"));
    ASSERT_TRUE(w);
    Responder().QueueYes();   // add some questions: the window stays open on its empty set
    RunTimers();
    // A marker no build would write: if it survives both the opening and "Read", a walk over no
    // rows leaves the count field untouched.
    w->txtN->SetText(QStringLiteral("left alone"));

    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->txtRead->Text(), QString());
    r->cmdRead->Push();
    EXPECT_EQ(r->txtRead->Text(), QString());
    // This looks at the queued entries rather than at all requests, since "Read" may still send
    // its silencing space.
    EXPECT_TRUE(QueuedTexts().isEmpty());
    EXPECT_EQ(w->txtN->Text(), QStringLiteral("left alone"));
}

TEST_F(ReviewTextTest, AModeButtonPressedWhileATextIsBuiltTakesOverOnceItIsDone)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);

    // "Don't Number" first, so that "Number" is offered before "Show Me All Answers" as after it;
    // "Number" is then clicked while "Show Me All Answers" is walking, after its first entry.
    Click(r->cmdNo);
    ASSERT_TRUE(r->cmdYes->Visible());
    // The click on "Don't Number" has already queued its own entries; they must go before the two
    // builds are compared.
    SpokenTexts().Clear();
    {
        // The click on "Number" is armed for this scope and goes out when the build started by the
        // next line yields. Sent() confirms that it really arrived, without which the checks below
        // would prove nothing about overlapping builds.
        const InputAtYield input([r] { Click(r->cmdYes); });
        Click(r->PushButton1);
        ASSERT_TRUE(input.Sent());
    }

    // The whole text was built and queued; then the newer build replaced it from the first row.
    EXPECT_EQ(r->txtRead->Text(), Numbered().join(QString()));
    // The second build waits its turn instead of mixing with the first: six all-answers entries,
    // then six numbered ones, twelve in all.
    EXPECT_EQ(QueuedTexts(), CardiacAllAnswers() + Numbered());
    EXPECT_TRUE(r->cmdNo->Visible());
    EXPECT_EQ(r->txtGuide->Text(), QString());
    EXPECT_EQ(w->txtQuestion->Text(), FirstCardiacQuestion());
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
}
