// One command at a time, through the program's own commands: a click or key that comes while a
// command walks its rows (and yields between them) is taken once that command is over, so the
// outcome is that of the two commands run one after the other.

#include "printing/PrintCentreFixture.h"
#include "review/ReviewFixture.h"
#include "sessions/SessionFixture.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"
#include "support/InputAtYield.h"
#include "support/RealInput.h"

#include <QSet>

namespace {

const QString kCloned = QStringLiteral("Cloning Operation Completed");
const QStringList kAirwayCalls = {"1", "3", "4", "5", "6"};

bool NoRowTwice(const QStringList& rows)
{
    return QSet<QString>(rows.begin(), rows.end()).size() == rows.size();
}

QStringList Chapters()
{
    return BankTest::Column(QStringLiteral("SELECT Chapter FROM Chapters ORDER BY ID"), QStringLiteral("Chapter"));
}

}  // namespace

using OneCommandAtATimeTest = SessionTest;

TEST_F(OneCommandAtATimeTest, ANextClickedWhileCLSavesComesAfterTheWholeSessionIsSaved)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    const InputAtYield input([w] { Click(w->cmdNext); });
    Click(w->cmdClone);
    ASSERT_TRUE(input.Sent());
    RunTimers();

    EXPECT_EQ(CloneColumn("Call"), kAirwayCalls);
    EXPECT_EQ(Responder().Texts().count(kCloned), 1);
    // The drill went on from the first question, then ">Next>" moved it on by one.
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
}

TEST_F(OneCommandAtATimeTest, ADoubleClickOnAWalkingCommandRunsItTwiceOneAfterTheOther)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    {
        const InputAtYield input([w] { SecondClickOfADoubleClick(w->cmdClone); });
        Click(w->cmdClone);
        ASSERT_TRUE(input.Sent());
    }
    EXPECT_EQ(CloneColumn("Call"), kAirwayCalls + kAirwayCalls);
    EXPECT_EQ(CloneColumn("Bookmark"), QStringList({"1", "1", "1", "1", "1", "2", "2", "2", "2", "2"}));
    EXPECT_EQ(Responder().Texts().count(kCloned), 2);

    // The saved-session list: each session on one line, however often the list was asked for.
    {
        const InputAtYield input([w] { SecondClickOfADoubleClick(w->cmdRecall); });
        Click(w->cmdRecall);
        ASSERT_TRUE(input.Sent());
    }
    EXPECT_EQ(w->List2->ListCount(), 2);

    // The copy panel's chapter list fills in one go: a double-click shows and hides the panel,
    // and lists each chapter once.
    DoubleClick(w->cmdTransfer);
    EXPECT_FALSE(w->grpWendlorn->Visible());
    EXPECT_EQ(RowsOf(w->List1), Chapters());
}

TEST_F(OneCommandAtATimeTest, TheHubsLaunchersWaitForTheWorkInProgress)
{
    // A double-click on "Load Chapter": the chapter popup lists every chapter once.
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    QCoreApplication::processEvents();
    {
        const InputAtYield input([hub] { SecondClickOfADoubleClick(hub->cmdLoadChapter); });
        Click(hub->cmdLoadChapter);
        ASSERT_TRUE(input.Sent());
    }
    RunTimers();
    ASSERT_TRUE(frmMain::exists());
    const QStringList popup = RowsOf(frmMain::instance()->cmb1);
    EXPECT_TRUE(NoRowTwice(popup)) << popup.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(popup.mid(1), Chapters()) << "every chapter once, under the heading";
    EXPECT_EQ(frmMain::instance()->txtChapter->Text(), QStringLiteral("Airway"));
    Window::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "Load Chapter" clicked while the hub counts a newly chosen chapter: it opens that chapter,
    // once its statistics are complete.
    hub = OpenHub();
    {
        const InputAtYield input([hub] { Click(hub->cmdLoadChapter); });
        Choose(hub, QStringLiteral("Trauma"));
        ASSERT_TRUE(input.Sent());
        EXPECT_FALSE(frmMain::exists()) << "not while the statistics are read";
    }
    QCoreApplication::processEvents();
    RunTimers();
    ASSERT_TRUE(frmMain::exists());
    EXPECT_EQ(frmMain::instance()->txtChapter->Text(), QStringLiteral("Trauma"));
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("Trauma"));
}

using OneCommandAtATimeReviewTest = ReviewTest;

TEST_F(OneCommandAtATimeReviewTest, PrintPressedWhileReadBuildsTheTextComesAfterIt)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    SpokenTexts().Clear();
    QueuePdf();
    const int jobs = PrintJobs::FinishedCount();
    {
        const InputAtYield input([r] { Click(r->cmdPrint); });
        Click(r->cmdRead);
        ASSERT_TRUE(input.Sent());
    }
    RunTimers();
    EXPECT_EQ(r->txtRead->Text(), Numbered().join(QString())) << "each question once";
    EXPECT_EQ(QueuedTexts(), Numbered()) << "each question read once";
    EXPECT_EQ(PrintJobs::FinishedCount(), jobs + 1) << "the print ran after the text was built";
}

class OneCommandAtATimePrintTest : public PrintCentreTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("prints_bank")).isEmpty()); }
};

TEST_F(OneCommandAtATimePrintTest, AGlossaryPrintStartedDuringATestPrintFollowsIt)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Grid"));   // a chapter of several pages
    ASSERT_TRUE(centre);
    Click(centre->optAnswers);

    // The test print alone, for its pages as they should be.
    const QString alone = QueuePdf(QStringLiteral("alone.pdf"));
    Click(centre->cmdBuild);
    RunTimers();
    const QString expected = PdfText(alone);
    ASSERT_FALSE(expected.isEmpty());

    const QString test = QueuePdf(QStringLiteral("test.pdf"));
    QueuePdf(QStringLiteral("glossary.pdf"));
    {
        const InputAtYield input([centre] { Click(centre->cmdGlossary); });
        Click(centre->cmdBuild);
        ASSERT_TRUE(input.Sent());
    }
    RunTimers();
    EXPECT_EQ(PdfText(test), expected) << "the test print's pages are titled as its own";
    EXPECT_EQ(centre->txtTestTitle->Text(), QStringLiteral("Glossary")) << "the glossary print came after";
}

TEST_F(OneCommandAtATimePrintTest, ASecondPrintClickedDuringAPrintRunsAfterIt)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Grid"));
    ASSERT_TRUE(centre);
    Click(centre->optAnswers);
    const int jobs = PrintJobs::FinishedCount();
    QueuePdf(QStringLiteral("first.pdf"));
    QueuePdf(QStringLiteral("second.pdf"));
    {
        const InputAtYield input([centre] { Click(centre->cmdAnswers); });
        Click(centre->cmdBuild);
        ASSERT_TRUE(input.Sent());
    }
    RunTimers();
    EXPECT_EQ(PrintJobs::FinishedCount(), jobs + 2);
    EXPECT_EQ(Responder().Texts(DialogKind::Message), QStringList{}) << "nothing refused";
}

// The drill's own steps: a choice or ">Next>" clicked while a step finds its row is taken on the
// question the step ends on, and every answer is counted.
TEST_F(OneCommandAtATimeTest, AChoiceClickedDuringADrillStepIsTakenOnTheQuestionItShows)
{
    const auto snoops = [] { return SelectedRows(QStringLiteral("SELECT ID, Snoop FROM Questions ORDER BY ID")); };
    const QStringList untouched = snoops();

    // "Last", then B: the answer is the last question's.
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    {
        InputAtYield input([w] { Click(w->optB); });
        Click(w->cmdLast);
        input.SendIfNoYieldCame();
    }
    RunTimers();
    QStringList expected = untouched;
    expected[5] = QStringLiteral("6|B");
    EXPECT_EQ(snoops(), expected);

    // The hub's pick of a wrongly answered question, then C: the answer is the picked one's.
    frmContents* hub = frmContents::instance();
    hub->Show();   // as the launchers that leave it behind the main window do
    const QString picked = Value(QStringLiteral("SELECT Question FROM Questions WHERE ID = 5"), "Question");
    const QPoint row = ListRowPoint(hub->List2, picked);
    real::Click(ListViewport(hub->List2), real::kOnItsOwn, row);
    {
        // C comes while the double-click's pick works, not in the pause between its clicks.
        InputAtYield input([w] { Click(w->optC); });
        real::Press(ListViewport(hub->List2), 100, row);
        real::Release(ListViewport(hub->List2), row);
        input.SendIfNoYieldCame();
    }
    RunTimers();
    expected[4] = QStringLiteral("5|C");
    EXPECT_EQ(snoops(), expected);
}

TEST_F(OneCommandAtATimeTest, ANextClickedWhileAnAnswerIsMarkedLeavesTheNextAnswerCounted)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    for (int clicks = 0; clicks < 2; ++clicks) {
        Click(w->cmdNext);
        RunTimers();
    }
    ASSERT_EQ(w->txtSet->Text(), QStringLiteral("3"));
    {
        // The mark of position 3 is written and found again; ">Next>" comes meanwhile.
        InputAtYield input([w] { Click(w->cmdNext); });
        Click(w->optD);
        input.SendIfNoYieldCame();
    }
    RunTimers();
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("4"));
    Click(w->optB);
    RunTimers();
    EXPECT_EQ(Counters(w), QStringList({"1", "1", "2", "50"}));
    EXPECT_EQ(MarkColumn().mid(0, 4), QStringList({"", "", "X", "X"}));
}

TEST_F(OneCommandAtATimeTest, AChoiceClickedWhileResumeSeeksTheSessionIsTakenOnTheQuestionShown)
{
    Execute(QStringLiteral("UPDATE Settings1 SET Chapter = 'All'"));
    frmContents* hub = OpenHub();
    Responder().QueueYes();
    {
        const InputAtYield input([] {
            if (frmMain::exists())
                Click(frmMain::instance()->optB);
        });
        Click(hub->cmdReLoad);
    }
    RunTimers();
    ASSERT_TRUE(frmMain::exists());
    frmMain* w = frmMain::instance();
    const QStringList answered =
        SelectedRows(QStringLiteral("SELECT Question FROM Questions WHERE Snoop = 'B' ORDER BY ID"));
    EXPECT_TRUE(answered.isEmpty() || answered == QStringList{w->txtQuestion->Text()})
        << "an answer given meanwhile goes to the question shown, not to a row the seek passed";
}

class OneCommandAtATimeTermsTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("vocab_bank")).isEmpty()); }
};

TEST_F(OneCommandAtATimeTermsTest, TheGlossaryAndTheTestBuilderOpenOnceOnADoubleClick)
{
    const QStringList terms = Column(QStringLiteral("SELECT terms FROM Terms"), QStringLiteral("terms"));
    frmContents* hub = OpenHub();
    {
        const InputAtYield input([hub] { SecondClickOfADoubleClick(hub->cmdTerms); });
        Click(hub->cmdTerms);
        ASSERT_TRUE(input.Sent());
    }
    RunTimers();
    ASSERT_TRUE(frmTerms::exists());
    frmTerms* glossary = frmTerms::instance();
    EXPECT_EQ(glossary->List1->ListCount(), terms.size());
    EXPECT_TRUE(NoRowTwice(RowsOf(glossary->List1)));

    {
        const InputAtYield input([glossary] { SecondClickOfADoubleClick(glossary->cmdCreate); });
        Click(glossary->cmdCreate);
        ASSERT_TRUE(input.Sent());
    }
    RunTimers();
    ASSERT_TRUE(frmVocab::exists());
    EXPECT_EQ(frmVocab::instance()->List1->ListCount(), terms.size());
    EXPECT_TRUE(NoRowTwice(RowsOf(frmVocab::instance()->List1)));
}
