// The simulated-exam window: opening from the hub, the six high scores with their average and
// total, reading the explanation aloud, launching a category as the main window's chapter, and
// going back to the hub.

#include "HubFixture.h"

#include "contents/NRCategories.h"
#include "contents/frmNR.h"
#include "framework/media/SpeechRecorder.h"
#include "mainwindow/frmMain.h"

#include <QPointer>

// Exercises the exam window against a bank that holds its category chapters. Scores are planted in
// Chapters.Line, the window reads them when it opens and again when a category is chosen, and the
// tests compare its fields with the expected average and total. The launch tests follow the chosen
// category into the hub's filter and from there into the main window. frmNR::instance() creates a
// window when none exists, so a test that wants a fresh one must close the old one and process
// events first.
class NRWindowTest : public HubTest {
protected:
    QString fixture() const override { return QStringLiteral("registry_bank"); }

public:
    // Opens the exam by the hub's own button, so the hub exists behind it. The check is an EXPECT
    // because gtest's ASSERT macros cannot be used in a function that returns a value.
    frmNR* OpenExam()
    {
        frmContents* hub = OpenHub();
        hub->cmdNR->Push();
        EXPECT_TRUE(frmNR::exists());
        return frmNR::instance();
    }

    // The placeholders take the score first and the chapter second, the reverse of the parameters.
    // Both names are compared in upper case, so a chapter stored in another case is found; without
    // a matching chapter nothing is written.
    static void SetScore(const QString& chapter, const QString& score)
    {
        Execute(QStringLiteral("UPDATE Chapters SET Line = ? WHERE UPPER(Chapter) = UPPER(?)"), {score, chapter});
    }

    // Five single scores come first, then their average, the whole-test score and the total. The
    // tests split the list at index 5, so this order must stay.
    static QStringList Scores(frmNR* w)
    {
        return {w->txt1->Text(), w->txt2->Text(), w->txt3->Text(), w->txt4->Text(), w->txt5->Text(),
                w->txtScore->Text(), w->txtScore1->Text(), w->txtTotal->Text()};
    }
};

TEST_F(NRWindowTest, OpensOverTheHubWithTheCategoriesAndTheirScores)
{
    frmNR* w = OpenExam();
    EXPECT_EQ(w->Title(), QStringLiteral("National Registry Simulated Exam"));
    EXPECT_EQ(w->Width(), 996);
    EXPECT_EQ(w->Height(), 365);
    EXPECT_TRUE(w->Visible());
    EXPECT_TRUE(frmContents::instance()->Visible()) << "the hub stays open behind it";

    EXPECT_EQ(RowsOf(w->List1), registry::kCategories);
    EXPECT_EQ(w->List1->ListIndex(), -1);
    EXPECT_EQ(w->txtChapter->Text(), QString());
    EXPECT_EQ(w->txtK->Text(), frmContents::instance()->txtK->Text());
    // 80 and 90, the rest empty: 170 / 5; the lower-case trauma chapter is found.
    EXPECT_EQ(Scores(w), (QStringList{"80", "90", "", "", "", "34", "", "34"}));
}

TEST_F(NRWindowTest, AverageAndTotalDropTheirFractions)
{
    const struct {
        QStringList singles;
        const char* whole;
        QStringList shown;   // average, whole test, total
    } cases[] = {
        {{"", "", "", "", ""}, "", {"0", "", "0"}},
        {{"80", "90", "85", "84", "84"}, "", {"84", "", "84"}},     // 423 / 5 = 84.6
        {{"80", "90", "85", "84", "84"}, "91", {"84", "91", "87"}}, // (84 + 91) / 2 = 87.5
        {{"85", "85", "85", "85", "85"}, "0", {"85", "0", "42"}},  // a stored 0 is a score
        {{"82.9", "x", "", "", "100"}, "95", {"36", "95", "65"}},   // cut to whole numbers first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.singles.join(QLatin1Char(',')).toStdString());
        for (int i = 0; i < 5; ++i)
            SetScore(registry::kCategories[i], c.singles[i]);
        // Entries 0 to 4 of kCategories are the single categories; entry 5 is the whole test.
        SetScore(registry::kCategories[5], QString::fromUtf8(c.whole));
        frmNR* w = frmNR::instance();
        EXPECT_EQ(Scores(w).mid(0, 5), c.singles) << "stored values shown unchanged";
        EXPECT_EQ(Scores(w).mid(5), c.shown);
        // The window must be gone before the next round, or instance() would return the old one
        // with the scores it has already read.
        w->Close();
        QCoreApplication::processEvents();
    }
}

// The bank changes behind the open window, in rows other than the chosen one. Choosing Trauma
// still picks up the new 70 and drops the deleted chapter's 90, so the average becomes (80 + 70) /
// 5 = 30.
TEST_F(NRWindowTest, ChoosingACategoryReadsAllScoresAgain)
{
    frmNR* w = OpenExam();
    SetScore(registry::kCategories[4], QStringLiteral("70"));
    Execute(QStringLiteral("DELETE FROM Chapters WHERE Chapter = ?"), {registry::kCategories[1]});
    w->List1->SetListIndex(2);
    EXPECT_EQ(w->txtChapter->Text(), QStringLiteral("NR - Trauma"));
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("NR - Trauma"));
    EXPECT_EQ(Scores(w), (QStringList{"80", "", "", "", "70", "30", "", "30"}))
        << "a category without a chapter shows an empty score";
}

// Without a choice the window only complains and stays open. With one it closes itself, passes the
// category through the hub's filter and leaves the hub's chapter field alone.
TEST_F(NRWindowTest, LaunchNeedsACategoryAndOpensItInTheMainWindow)
{
    frmNR* w = OpenExam();
    w->cmdLaunch->Push();
    EXPECT_EQ(Responder().Texts(), QStringList{"Please Select A Chapter"});
    EXPECT_TRUE(frmNR::exists());
    EXPECT_FALSE(frmMain::exists());

    frmContents* hub = frmContents::instance();
    const QString hubChapter = hub->txtChapter->Text();
    w->List1->SetListIndex(2);
    w->cmdLaunch->Push();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmNR::exists());
    ASSERT_TRUE(frmMain::exists());
    EXPECT_TRUE(frmMain::instance()->Visible());
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("NR - Trauma"));
    EXPECT_EQ(hub->txtChapter->Text(), hubChapter) << "the hub's own choice is untouched";
    EXPECT_TRUE(hub->Visible()) << "the hub stays open behind the main window";
    EXPECT_TRUE(frmMain::instance()->txtQuestion->Text().startsWith(QStringLiteral("A scenario")));
}

// The drill open in the main window is stored as "Exit" stores it, and a fresh window drills the
// category.
TEST_F(NRWindowTest, LaunchWhileTheMainWindowIsOpenStoresItsDrillAndDrillsTheCategory)
{
    frmContents* hub = OpenHub();
    hub->cmdLoadChapter->Push();   // Airway, the hub's chapter
    ASSERT_TRUE(frmMain::exists());
    // QPointer turns null when its object is destroyed, which proves below that the first main
    // window was really replaced and not just given another chapter.
    const QPointer<frmMain> airway = frmMain::instance();
    airway->txtCorrect->SetText(QStringLiteral("3"));

    frmNR* w = OpenExam();
    w->List1->SetListIndex(2);
    w->cmdLaunch->Push();
    QCoreApplication::processEvents();
    // Runs the old window's deferred deletion, which processEvents alone does not guarantee
    // outside an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(airway);
    EXPECT_EQ(Value(QStringLiteral("SELECT * FROM Settings1"), QStringLiteral("Chapter")), QStringLiteral("Airway"));
    EXPECT_EQ(Value(QStringLiteral("SELECT * FROM Settings1"), QStringLiteral("Correct")), QStringLiteral("3"));
    ASSERT_TRUE(frmMain::exists());
    frmMain* main = frmMain::instance();
    EXPECT_EQ(main->txtK->Text(), QStringLiteral("NR - Trauma"));
    EXPECT_EQ(main->txtCount->Text(), QStringLiteral("2"));
    // The 3 correct answers belong to the stored Airway session; the new drill starts at 0.
    EXPECT_EQ(main->txtCorrect->Text(), QStringLiteral("0"));
    EXPECT_TRUE(main->txtQuestion->Text().startsWith(QStringLiteral("A scenario")));
}

TEST_F(NRWindowTest, DoubleClickLaunchesAndExitGoesBackToTheHub)
{
    frmNR* w = OpenExam();
    w->List1->SetListIndex(2);
    w->List1->DoubleClick();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmNR::exists());
    EXPECT_EQ(frmContents::instance()->txtK->Text(), QStringLiteral("NR - Trauma"));

    // The first window closed with the launch, so this call makes a new one to test the way back.
    w = frmNR::instance();
    w->cmdExit->Push();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmNR::exists());
    EXPECT_TRUE(frmContents::instance()->Visible());
}

TEST_F(NRWindowTest, ReadQueuesTheWholeExplanation)
{
    frmNR* w = OpenExam();
    EXPECT_EQ(w->txtRead->Text().count(QStringLiteral("\r\r")), 4) << "five paragraphs";
    w->cmdRead->Push();
    // A second push adds another full reading to the queue; it neither replaces the first nor
    // stops it.
    w->cmdRead->Push();
    const SpeechRecorder::Request read{w->txtRead->Text(), false};
    EXPECT_EQ(SpokenTexts().Requests(), (QList<SpeechRecorder::Request>{read, read}));
}
