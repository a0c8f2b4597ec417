// The memory drills: the hub's three drill launchers and the four drills of the Questions menu
// put the questions one answer memory marks in the main window, and an empty drill either
// returns to the hub or, for the hub's Elephant drill, reloads the chapter.

#include "questions/DrillFixture.h"

namespace {

const QString kNoIncorrect = QStringLiteral("You have no incorrectly answered questions currently stored.");

class DrillMemoriesTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("memory_bank")).isEmpty()); }

public:
    // The window shows the first question of its set, numbered 1.
    static void ExpectFirstShown(frmMain* w, const QString& call)
    {
        EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
        EXPECT_EQ(w->txtCall->Text(), call);
        EXPECT_EQ(w->txtCount->Text(), QString::number(w->rs->RecordCount()));
    }

    // A hub launcher on a chapter ("All" through "Find All").
    static void LaunchFromHub(const QString& chapter, PushButton* frmContents::*launcher)
    {
        frmContents* hub = OpenHub();
        hub->Show();
        Choose(hub, chapter);
        (hub->*launcher)->Push();
    }
};

}  // namespace

TEST_F(DrillMemoriesTest, TheHubsDrillsLoadWhatTheirMemoryMarksInTheChapterOrTheBank)
{
    struct Case {
        const char* filter;
        PushButton* frmContents::*launcher;
        QStringList calls;
        bool hubStaysBehind;
    };
    const Case cases[] = {
        // Chapters match in any capitals; Question Memory in any capitals.
        {"Airway", &frmContents::cmdMistakes, {"1", "8"}, true},
        {"Airway", &frmContents::PushButton2, {"1", "3", "8"}, false},
        {"Airway", &frmContents::PushButton1, {"5"}, false},
        {"Trauma", &frmContents::cmdMistakes, {"2"}, true},
        {"Patient's Rights", &frmContents::cmdMistakes, {"7"}, true},
        {"All", &frmContents::cmdMistakes, {"1", "2", "7", "8"}, true},
        {"All", &frmContents::PushButton2, {"1", "3", "7", "8"}, false},
        {"All", &frmContents::PushButton1, {"5", "6"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " / " + std::to_string(c.calls.size()));
        LaunchFromHub(QString::fromUtf8(c.filter), c.launcher);
        ASSERT_TRUE(frmMain::exists());
        frmMain* w = frmMain::instance();
        EXPECT_EQ(LoadedCalls(w), c.calls);
        ExpectFirstShown(w, c.calls.first());
        EXPECT_EQ(frmContents::instance()->Visible(), c.hubStaysBehind);
        EXPECT_TRUE(Responder().Texts().isEmpty());
        frmContents::instance()->Show();   // back to the hub, as leaving the window does
        w->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DrillMemoriesTest, AnEmptyDrillFromTheHubClosesTheWindowWithoutStoringTheSession)
{
    Execute(QStringLiteral("UPDATE Mark SET XX = 'X'"));
    LaunchFromHub(QStringLiteral("Cardiac"), &frmContents::cmdMistakes);

    EXPECT_EQ(Responder().Texts(), QStringList({kNoIncorrect}));
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(frmContents::instance()->Visible());
    EXPECT_EQ(MarkColumn(), QStringList({"", "", ""})) << "the next session counts every position";
    EXPECT_EQ(Value(QStringLiteral("SELECT Correct FROM Settings1"), QStringLiteral("Correct")), QString());
}

TEST_F(DrillMemoriesTest, UnansweredQuestionsAnsweredMeanwhileCloseTheWindow)
{
    // The hub counted unanswered questions, which were answered behind it meanwhile.
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Execute(QStringLiteral("UPDATE Questions SET Remember = 'X'"));
    w->cmdUnanswered->Push();
    EXPECT_EQ(Responder().Texts(), QStringList({"You have no unanswered questions currently stored."}));
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(frmContents::instance()->Visible());
}

TEST_F(DrillMemoriesTest, AnEmptyElephantDrillFromTheHubReloadsTheChapterAndStays)
{
    LaunchFromHub(QStringLiteral("Cardiac"), &frmContents::PushButton2);
    EXPECT_EQ(Responder().Texts(),
              QStringList({"You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting."}));
    ASSERT_TRUE(frmMain::exists());
    frmMain* w = frmMain::instance();
    EXPECT_EQ(LoadedCalls(w), QStringList({"4"}));
    ExpectFirstShown(w, QStringLiteral("4"));
    EXPECT_FALSE(frmContents::instance()->Visible()) << "the launcher steps back behind the window";

    // With the hub's filter "All" the whole bank comes back.
    Execute(QStringLiteral("UPDATE Questions SET Elephant = ''"));
    Responder().Clear();
    frmContents::instance()->txtK->SetText(QStringLiteral("All"));
    w->cmdElephant->Push();
    EXPECT_EQ(Responder().Texts().size(), 1);
    EXPECT_EQ(LoadedCalls(w).size(), 8);
}

TEST_F(DrillMemoriesTest, TheHubsFilterChoosesTheBankAndTheWindowsFilterNamesTheChapter)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // The window's own filter moved on to another chapter while the hub stayed on Airway.
    w->txtK->SetText(QStringLiteral("trauma"));
    w->cmdResume3->Push();
    EXPECT_EQ(LoadedCalls(w), QStringList({"2"}));

    // "All" in any capitals in the hub's filter drills the bank.
    frmContents::instance()->txtK->SetText(QStringLiteral("aLL"));
    w->cmdResume3->Push();
    EXPECT_EQ(LoadedCalls(w), QStringList({"1", "2", "7", "8"}));
}

TEST_F(DrillMemoriesTest, TheMenusDrillsReadOnlyTheWindowsFilter)
{
    struct Case {
        const char* item;
        const char* filter;
        QStringList calls;
    };
    const Case cases[] = {
        {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", "Airway", {"1", "8"}},
        {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", "Patient's Rights", {"7"}},
        {"QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase", "Airway", {"1", "2", "7", "8"}},
        {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", "AIRWAY", {"1", "3", "8"}},
        {"QuestionsAllElephant", "Trauma", {"1", "3", "7", "8"}},
        // "All" names no chapter: the chapter drills take the whole bank.
        {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter", "All", {"1", "2", "7", "8"}},
        {"QuestionsDrillQuestionsSavedInElephantModeCurrentChapter", "all", {"1", "3", "7", "8"}},
    };
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.filter);
        w->txtK->SetText(QString::fromUtf8(c.filter));
        w->ChooseMenuItem(QString::fromLatin1(c.item));
        EXPECT_EQ(LoadedCalls(w), c.calls);
        ExpectFirstShown(w, c.calls.first());
    }
    EXPECT_TRUE(Responder().Texts().isEmpty());
    EXPECT_EQ(frmContents::instance()->txtK->Text(), QStringLiteral("Cardiac")) << "the hub's filter is not written";
}

TEST_F(DrillMemoriesTest, EveryEmptyMenuDrillSpeaksOfIncorrectlyAnsweredQuestions)
{
    for (const char* item : {"QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter",
                             "QuestionsDrillQuestionsSavedInElephantModeCurrentChapter"}) {
        SCOPED_TRACE(item);
        Responder().Clear();
        frmMain* w = Launch(QStringLiteral("Cardiac"));
        ASSERT_TRUE(w);
        w->ChooseMenuItem(QString::fromLatin1(item));
        EXPECT_EQ(Responder().Texts(), QStringList({kNoIncorrect}));
        EXPECT_FALSE(frmMain::exists());
        EXPECT_TRUE(frmContents::instance()->Visible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Execute(QStringLiteral("UPDATE Questions SET Elephant = ''"));
    Responder().Clear();
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->ChooseMenuItem(QStringLiteral("QuestionsAllElephant"));
    EXPECT_EQ(Responder().Texts(), QStringList({kNoIncorrect}));
    EXPECT_FALSE(frmMain::exists());
}

TEST_F(DrillMemoriesTest, ADrillKeepsTheSessionAndStartsANewPass)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->optB->SetValue(true);   // question 1 answered wrongly: counted and marked at position 1
    RunTimers();
    w->cmdNext->Push();
    RunTimers();
    ASSERT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    const QStringList counters = {w->txtCorrect->Text(), w->txtIncorrect->Text(), w->txtCount1->Text(),
                                  w->txtScore->Text()};

    w->ChooseMenuItem(QStringLiteral("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter"));
    ExpectFirstShown(w, QStringLiteral("1"));
    EXPECT_EQ(QStringList({w->txtCorrect->Text(), w->txtIncorrect->Text(), w->txtCount1->Text(),
                           w->txtScore->Text()}),
              counters);
    // A new set is a new pass: its first position is not the question counted there before.
    EXPECT_EQ(w->lblX->Text(), QString());
    EXPECT_EQ(MarkColumn(), QStringList({"", "", ""}));
}
