// Searching the whole bank from the search field, showing the question picked in the hub's
// list of wrongly answered questions, and the sets of tagged questions.

#include "DrillFixture.h"

#include "framework/Keys.h"
#include "framework/WindowHost.h"

namespace {

// Drives the drill window through its own controls, then reads back its text fields and the call
// numbers of the loaded set. The expected numbers are literal, so they hold only for the sets_bank
// fixture installed before each test. A search replaces the loaded set with hits from the whole
// bank, while FindFast only moves within the set already loaded. Several tests first step off the
// first question or plant a score, so that a reset position or a kept score shows in the checks.
class SearchTest : public DrillTest {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no check runs against a bank
    // that was not installed.
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("sets_bank")).isEmpty()); }

    // "Search", the text typed, Return, and the deferred "First" that follows.
    static void Search(frmMain* w, const QString& typed)
    {
        w->cmdSearch->Push();
        // Setting the text replaces anything an earlier visit left waiting in the field, and it
        // can also give an empty text, which key clicks could not.
        w->txtInput->SetText(typed);
        w->txtInput->SetFocus();
        QTest::keyClick(w->txtInput->widget(), Qt::Key_Return);
        RunTimers();
    }

    static void FindFast(frmMain* w, const QString& question)
    {
        // The question reaches the main window through the hub's field, not as an argument, so it
        // must be set before the push.
        frmContents::instance()->txtQuestion->SetText(question);
        w->cmdFindFast->Push();
    }
};

}  // namespace

TEST_F(SearchTest, OpeningTheFieldKeepsThePositionInTheStatusBar)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->txtInput->Visible());
    w->cmdNext->Push();
    w->cmdNext->Push();

    w->cmdSearch->Push();
    EXPECT_TRUE(w->txtInput->Visible());
    EXPECT_FALSE(w->cmdSearch->Enabled());
    EXPECT_EQ(w->lblB->Text(), QStringLiteral("3"));

    // Typing and leaving: the field closes, the text waits, nothing else moves.
    QTest::keyClicks(w->txtInput->widget(), QStringLiteral("s"));
    EXPECT_EQ(w->txtInput->Text(), QStringLiteral("s"));
    w->txtInput->SetText(QStringLiteral("suction"));
    // Calling the handler directly keeps the test independent of whether the platform really moves
    // the focus.
    w->txtInput->LostFocus();
    EXPECT_FALSE(w->txtInput->Visible());
    EXPECT_TRUE(w->cmdSearch->Enabled());
    EXPECT_EQ(w->txtInput->Text(), QStringLiteral("suction"));
    // Two pushes of Next from the first of calls 1, 3, 4, 7, 8 lead to position 3 of 5, which is
    // call 4.
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("5"));
}

TEST_F(SearchTest, HitsComeFromEveryChapterInStoredOrder)
{
    struct Case {
        const char* typed;
        QStringList calls;
    };
    // The window is launched on Trauma, which holds only calls 2 and 5, so a hit such as 3 or 7
    // proves that the search left the chapter.
    const Case cases[] = {
        {"SUCTION", {"3", "7"}},                               // capitals aside
        {"airway", {"1", "3", "7"}},                           // question, choices and notes
        {"this year", {"1"}},                                  // the notes
        {"100%", {"2"}},                                       // "%" keeps its meaning
        {"d_se", {"6"}},                                       // so does "_": any one character
        {"child's", {"6"}},                                    // a quote is only text
        {"", {"1", "2", "3", "4", "5", "6", "7", "8"}},        // the whole bank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmMain* w = Launch(QStringLiteral("Trauma"));
        ASSERT_TRUE(w);
        // Moves to position 2, so that the "1" expected later can only come from the search going
        // back to the start.
        w->cmdNext->Push();
        w->txtCorrect->SetText(QStringLiteral("2"));

        Search(w, QString::fromUtf8(c.typed));

        EXPECT_EQ(LoadedCalls(w), c.calls);
        EXPECT_EQ(w->txtCall->Text(), c.calls.first());
        EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
        EXPECT_EQ(w->txtKey->Text(), QStringLiteral("1"));
        EXPECT_EQ(w->txtCount->Text(), QString::number(c.calls.size()));
        EXPECT_EQ(w->txtK->Text(), QStringLiteral("Trauma")) << "the filter stays";
        EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("2"));
        // A finished search empties the field, unlike leaving it by losing focus, where the text
        // waits.
        EXPECT_EQ(w->txtInput->Text(), QString());
        EXPECT_FALSE(w->txtInput->Visible());
        EXPECT_TRUE(w->cmdSearch->Enabled());
        w->Close();
        QCoreApplication::processEvents();
    }
}

TEST_F(SearchTest, NoHitsBringTheChapterBack)
{
    // The second text would make a condition true for every row if its quotes ended the SQL
    // string. All eight calls would then load instead of the chapter's five.
    for (const char* typed : {"no such words", "x' OR '1'='1"}) {
        SCOPED_TRACE(typed);
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        w->cmdNext->Push();
        Search(w, QString::fromUtf8(typed));
        EXPECT_EQ(LoadedCalls(w), QStringList({"1", "3", "4", "7", "8"}));
        EXPECT_EQ(w->txtCall->Text(), QStringLiteral("1"));
        EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
        EXPECT_EQ(w->txtCount->Text(), QStringLiteral("5"));
        EXPECT_TRUE(Responder().Texts().isEmpty());
        w->Close();
        QCoreApplication::processEvents();
    }
}

TEST_F(SearchTest, OrderQuestionsAfterASearchBringsTheChapterBack)
{
    frmMain* w = Launch(QStringLiteral("Trauma"));
    ASSERT_TRUE(w);
    Search(w, QStringLiteral("suction"));
    // The chapter also has two questions, so the count alone cannot tell the sets apart; the
    // calls, 3 and 7 against 2 and 5, do.
    ASSERT_EQ(w->txtCount->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->cmb1->Text(), QStringLiteral("Trauma"));
    w->ChooseMenuItem(QStringLiteral("QuestionsOrderQuestions"));
    EXPECT_EQ(LoadedCalls(w), QStringList({"2", "5"}));
}

TEST_F(SearchTest, FindFastShowsThePickedQuestionAtItsPosition)
{
    frmMain* w = Launch(QStringLiteral("Airway"));   // calls 1, 3, 4, 7, 8
    ASSERT_TRUE(w);
    w->txtCorrect->SetText(QStringLiteral("6"));

    struct Step {
        const char* question;
        const char* call;       // shown afterwards
        const char* position;
    };
    // The steps share one window and each starts where the last ended, so their order matters.
    // From position 1 the first finds call 3 at 2, the second moves on to call 8 at 5, and the
    // third wraps round to 2.
    const Step steps[] = {
        {"when is suction used?", "3", "2"},                 // capitals aside, the first from here on
        {"Which level is this?", "8", "5"},
        {"WHEN IS SUCTION USED?", "3", "2"},                 // behind the shown one: round from the start
        {"Which pressure stops bleeding 100% of the time?", "3", "2"},   // not in the set: stays
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.question);
        FindFast(w, QString::fromUtf8(step.question));
        EXPECT_EQ(w->txtCall->Text(), QString::fromUtf8(step.call));
        EXPECT_EQ(w->txtSet->Text(), QString::fromUtf8(step.position));
        EXPECT_EQ(w->txtKey->Text(), QString::fromUtf8(step.position)) << "the mark cursor in step";
    }
    w->cmdNext->Push();
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("4")) << "Next counts from the found question";
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("6"));
}

TEST_F(SearchTest, TaggedQuestions)
{
    struct Case {
        void (frmMain::*find)();
        QStringList calls;
    };
    const Case cases[] = {
        {&frmMain::FindNew, {"1"}},
        {&frmMain::FindChange, {"3"}},
        {&frmMain::FindScene, {"4"}},
    };
    frmMain* w = Launch(QStringLiteral("Trauma"));
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        w->cmdNext->Push();
        (w->*c.find)();
        // Neither Trauma nor the set left by the previous case contains the expected call, so each
        // find must read the bank afresh.
        EXPECT_EQ(LoadedCalls(w), c.calls);
        EXPECT_EQ(w->txtCall->Text(), c.calls.first());
        EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    }
}

TEST_F(SearchTest, ADoubleClickInTheHubsListOfWrongAnswersOpensOnThatQuestion)
{
    // The rows are changed before the hub opens, so the change is in place when its list is
    // filled.
    Execute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE ID IN (3, 7)"));
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    int row = 0;
    // This comparison respects capitals, so it picks the row of call 7, not call 3. The bound is
    // tested first, and a missing row ends the loop at ListCount, which the assertion below
    // catches.
    while (row < hub->List2->ListCount() && hub->List2->List(row) != QStringLiteral("WHEN IS SUCTION USED?"))
        ++row;
    ASSERT_LT(row, hub->List2->ListCount()) << "the hub lists the wrongly answered question";

    // The double click names no row, so the selection has to be set beforehand.
    hub->List2->SetListIndex(row);
    hub->List2->DoubleClick();

    ASSERT_TRUE(frmMain::exists());
    frmMain* w = frmMain::instance();
    // Capitals aside, the first from the shown question on is the earlier "When is suction used?".
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("3"));
    // Call 7 would be at position 4 of the Airway set.
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("0"));
    EXPECT_TRUE(hub->Visible()) << "the hub stays behind the main window";
}

// The search field opened over the question-copy panel leaves the panel's "Update Database"
// whole, at the designed size and rescaled.
TEST_F(SearchTest, TheSearchFieldLeavesTheCopyPanelsButtonsWhole)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    QTest::mouseClick(w->cmdTransfer->widget(), Qt::LeftButton);
    ASSERT_TRUE(w->grpWendlorn->Visible());
    QTest::mouseClick(w->cmdSearch->widget(), Qt::LeftButton);
    ASSERT_TRUE(w->txtInput->Visible());
    // The second and third sizes are the first times 1.5 and 0.75, rounded: 1277 gives 1916 and
    // 958.
    for (const QSize size : {QSize(1277, 765), QSize(1916, 1148), QSize(958, 574)}) {
        SCOPED_TRACE(size.width());
        w->SetSize(size.width(), size.height());
        QCoreApplication::processEvents();
        // Widgets may have different parents, so their rectangles can be compared only after
        // mapping to the host's coordinates.
        auto onWindow = [w](Control* c) {
            QWidget* widget = c->widget();
            return QRect(widget->mapTo(w->host(), QPoint(0, 0)), widget->size());
        };
        const QRect field = onWindow(w->txtInput);
        // The casts give the braced list a single element type, which the loop needs to deduce it.
        for (Control* button : {static_cast<Control*>(w->cmdUpdateDatabase), static_cast<Control*>(w->cmdAdd),
                                static_cast<Control*>(w->cmdCancel)})
            EXPECT_FALSE(field.intersects(onWindow(button))) << button->Name().toStdString();
    }
}
