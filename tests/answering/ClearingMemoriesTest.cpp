// Clearing the answer memories and the question markers: what each clear asks, which columns of
// which rows it empties (read back over a connection of the test's own while the main window
// is still open), and what the window shows afterwards.

#include "questions/DrillFixture.h"

#include <functional>

namespace {

// Runs each clearing command on a bank of eight questions and compares the stored rows with a full
// expected table, so a change to a wrong row or column fails as surely as a missing one. Changed
// builds the expected tables from kUntouched, and Memories reads the real ones back in the same
// form. The clears of the whole bank share one parameterised test; the chapter clears and the
// marker clear have their own, because they also reload or move the window.
const QString kExitToSeeChanges = QStringLiteral("Please exit out of chapter for changes to take effect.");
const QString kAskQuestionMemoryOfBank = QStringLiteral(
    "Are you sure you want to delete the Question Memory For The Entire Database? \r\r"
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.");
const QString kAskElephantMemoryOfBank = QStringLiteral(
    "Are you sure you want to delete the Elephant Memory For The Entire Database? \r\r"
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you reset the Standard "
    "Question Memory.");
const QString kAskSnoopMemory = QStringLiteral(
    "Are you sure you want to reset the Snoop Memory? \r\r"
    "The Snoop Memory keeps track of your answer choices for each question.");

// Rows of the memory bank, by ID, as "X/Elephant/E/Snoop/Remember".
const QStringList kUntouched = {
    "X/X/X/B/X", "x//X/C/X", "/X/X/A/X", "///D/X", "////R", "////R", "X/X/X/B/X", "X/X/X/D/X",
};
const QStringList kHighScores = {"60", "75", "90", "50"};

// Puts the memory bank in place before each test, so no test sees the rows another has cleared.
class ClearingMemoriesTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("memory_bank")).isEmpty()); }

public:
    // Gives one string per question in ID order. Without a connection the list is empty, so a
    // comparison with eight expected rows fails instead of crashing.
    static QStringList Memories()
    {
        QStringList rows;
        auto db = Bank();
        if (!db)
            return rows;
        auto set = db->SQLSelect(QStringLiteral("SELECT X, Elephant, E, Snoop, Remember FROM Questions ORDER BY ID"));
        for (set->MoveFirst(); !set->EOF(); set->MoveNext()) {
            QStringList row;
            for (const char* column : {"X", "Elephant", "E", "Snoop", "Remember"})
                row << set->Field(QString::fromLatin1(column)).StringValue();
            rows << row.join(QLatin1Char('/'));
        }
        return rows;
    }

    static QStringList HighScores() { return Column(QStringLiteral("SELECT Line FROM Chapters ORDER BY ID"), "Line"); }

    // The untouched rows with these IDs (from 1) replaced.
    static QStringList Changed(std::initializer_list<std::pair<int, const char*>> rows)
    {
        // Works on a copy and takes the ID as position plus one, so {7, ...} replaces entry 6.
        // This holds while the IDs run from 1 to 8 without a gap; an ID outside that range would
        // index past the list.
        QStringList expected = kUntouched;
        for (const auto& [id, row] : rows)
            expected[id - 1] = QString::fromLatin1(row);
        return expected;
    }
};

struct BankClear {
    const char* name;
    std::function<void(frmMain*)> run;
    QString question;
    QStringList memories;   // after Yes
    QStringList highScores;
};

// Lets the test framework print a failing parameter by its name. It stands in the same namespace
// as BankClear, where the framework's lookup finds it.
std::ostream& operator<<(std::ostream& out, const BankClear& clear)
{
    return out << clear.name;
}

// Takes a pointer to member because the table below is built before a window exists; the window is
// supplied when the clear runs.
void press(PushButton* frmMain::*button, frmMain* w)
{
    (w->*button)->Push();
}

void choose(const char* item, frmMain* w)
{
    w->ChooseMenuItem(QString::fromLatin1(item));
}

}  // namespace

// Clearing the question memory empties X and also sets Remember to "R": row 1 goes from
// "X/X/X/B/X" to "/X/X/B/R". Rows 5 and 6 are already "////R" and need no entry. These tables are
// filled during static initialisation in the order written, so they must stay below kUntouched and
// above kBankClears.
const QStringList kQuestionMemoryCleared = ClearingMemoriesTest::Changed(
    {{1, "/X/X/B/R"}, {2, "//X/C/R"}, {3, "/X/X/A/R"}, {4, "///D/R"}, {7, "/X/X/B/R"}, {8, "/X/X/D/R"}});
// Only Elephant is emptied. Rows 2, 4, 5 and 6 had nothing there and are left out.
const QStringList kElephantMemoryCleared =
    ClearingMemoriesTest::Changed({{1, "X//X/B/X"}, {3, "//X/A/X"}, {7, "X//X/B/X"}, {8, "X//X/D/X"}});
const QStringList kSnoopMemoryCleared = ClearingMemoriesTest::Changed(
    {{1, "X/X/X//X"}, {2, "x//X//X"}, {3, "/X/X//X"}, {4, "////X"}, {7, "X/X/X//X"}, {8, "X/X/X//X"}});

// The panel button and the menu command for the question memory ask the same question and empty
// the same columns, but differ in the high scores: the button blanks all four, the menu command
// keeps them.
const BankClear kBankClears[] = {
    {"PanelQuestionMemory", [](frmMain* w) { press(&frmMain::cmdClearMemory, w); }, kAskQuestionMemoryOfBank,
     kQuestionMemoryCleared, {"", "", "", ""}},
    {"MenuQuestionMemory",
     [](frmMain* w) { choose("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase", w); },
     kAskQuestionMemoryOfBank, kQuestionMemoryCleared, kHighScores},
    {"PanelElephantMemory", [](frmMain* w) { press(&frmMain::cmdClearElephant, w); }, kAskElephantMemoryOfBank,
     kElephantMemoryCleared, kHighScores},
    {"MenuElephantMemory", [](frmMain* w) { choose("ClearAllElephantMemory", w); }, kAskElephantMemoryOfBank,
     kElephantMemoryCleared, kHighScores},
    {"PanelSnoopMemory", [](frmMain* w) { press(&frmMain::cmdClearSnoop, w); }, kAskSnoopMemory,
     kSnoopMemoryCleared, kHighScores},
};

// Joins the bank helpers with a parameter, so TEST_P can use both.
class ClearingTheBankTest : public ClearingMemoriesTest, public ::testing::WithParamInterface<BankClear> {};

TEST_P(ClearingTheBankTest, AsksThenEmptiesItsColumnsEverywhereAndLeavesTheWindowAsItWas)
{
    const BankClear& clear = GetParam();
    frmMain* w = Launch(QStringLiteral("Trauma"));
    ASSERT_TRUE(w);
    // Drops whatever was recorded during the launch, so the texts compared below come from the
    // clear alone.
    Responder().Clear();

    // No comes before Yes on the same window: the bank must still be untouched for the second run
    // to start from the known rows.
    Responder().QueueNo();
    clear.run(w);
    EXPECT_EQ(Responder().Texts(), QStringList({clear.question}));
    EXPECT_EQ(Responder().Questions(DefaultAnswer::No), QStringList({clear.question})) << "Return answers No";
    EXPECT_EQ(Memories(), kUntouched) << "No changes nothing";

    Responder().Clear();
    Responder().QueueYes();
    clear.run(w);
    EXPECT_EQ(Responder().Texts(), QStringList({clear.question, kExitToSeeChanges}));
    EXPECT_EQ(Memories(), clear.memories) << "committed: another connection sees it";
    EXPECT_EQ(HighScores(), clear.highScores);

    // The window keeps its set and still shows the memories the question had before.
    EXPECT_EQ(LoadedCalls(w), QStringList({"2", "6"}));
    // Question 2 is on show, stored as "x//X/C/X". After the snoop clear its Snoop is empty in the
    // bank, and after the question clear its X is, yet the fields keep "C" and "x" because the
    // window does not reload.
    EXPECT_EQ(w->txtSnoop->Text(), QStringLiteral("C"));
    EXPECT_EQ(w->txtX->Text(), QStringLiteral("x"));
}

// The framework needs unique test names made of letters, digits and underscores, so the names in
// kBankClears must keep to that.
INSTANTIATE_TEST_SUITE_P(EveryBankClear, ClearingTheBankTest, ::testing::ValuesIn(kBankClears),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClearingMemoriesTest, AChapterClearEmptiesOnlyThatChapterAndShowsItFromTheStart)
{
    frmMain* w = Launch(QStringLiteral("Trauma"));
    ASSERT_TRUE(w);
    // Moves to the second question, so that position 1 after the clear proves a restart.
    w->cmdNext->Push();
    RunTimers();
    // The window was launched on Trauma, but the clear follows this field, and lower case still
    // finds the chapter Airway.
    w->txtK->SetText(QStringLiteral("airway"));   // the window's own filter names the chapter
    Responder().Clear();

    Responder().QueueYes();
    w->ChooseMenuItem(QStringLiteral("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter"));
    EXPECT_EQ(Responder().Texts(),
              QStringList({"Are you sure you want to delete the Question Memory For This Chapter? \r\r"
                           "The Question Memory remembers all the questions you incorrectly answered and displays "
                           "the statitics on the Table Of Content Window.  Deleting it will reset your questions "
                           "statistics to 0.",
                           kExitToSeeChanges}));
    // Row 5 is listed although it equals its untouched form, to show the whole chapter: 1, 3, 5
    // and 8. Trauma's rows 2 and 6 stay as they were.
    EXPECT_EQ(Memories(), Changed({{1, "/X/X/B/R"}, {3, "/X/X/A/R"}, {5, "////R"}, {8, "/X/X/D/R"}}));
    EXPECT_EQ(HighScores(), kHighScores);
    EXPECT_EQ(LoadedCalls(w), QStringList({"1", "3", "5", "8"}));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtX->Text(), QString()) << "the shown question mirrors the cleared row";
    EXPECT_EQ(w->txtRemember->Text(), QStringLiteral("R"));

    Responder().Clear();
    Responder().QueueYes();
    w->ChooseMenuItem(QStringLiteral("ClearElephantChapter"));
    EXPECT_EQ(Responder().Texts().first(),
              QStringLiteral("Are you sure you want to delete the Elephant Memory For This Chapter? \r\r"
                             "The Elephant Memory remembers all the questions you incorrectly answered no matter if "
                             "you reset the Standard Question Memory."));
    // The second clear works on the result of the first: row 1 goes from "/X/X/B/R" to "//X/B/R".
    EXPECT_EQ(Memories(), Changed({{1, "//X/B/R"}, {3, "//X/A/R"}, {5, "////R"}, {8, "//X/D/R"}}));
    EXPECT_EQ(w->txtElephant->Text(), QString());
}

// Both commands run from the second question, so a reload that went back to the start would show
// in the position even though the bank is unchanged.
TEST_F(ClearingMemoriesTest, AChapterClearAnsweredNoChangesNothing)
{
    frmMain* w = Launch(QStringLiteral("Trauma"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();
    RunTimers();
    Responder().Clear();
    for (const char* item : {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", "ClearElephantChapter"}) {
        Responder().QueueNo();
        w->ChooseMenuItem(QString::fromLatin1(item));
    }
    EXPECT_EQ(Responder().Texts().size(), 2);
    EXPECT_EQ(Responder().Questions(DefaultAnswer::No).size(), 2) << "Return answers No";
    EXPECT_EQ(Memories(), kUntouched);
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2")) << "the window stays where it was";
}

// The apostrophe in the chapter name would end a quoted SQL text early if the name were pasted
// into the statement. Passed as a value it matches, and row 7 alone loses its Elephant mark.
TEST_F(ClearingMemoriesTest, ChapterNamesAreValuesAndAllIsNoChapterToClear)
{
    frmMain* w = Launch(QStringLiteral("Patient's Rights"));
    ASSERT_TRUE(w);
    Responder().QueueYes();
    w->ChooseMenuItem(QStringLiteral("ClearElephantChapter"));
    EXPECT_EQ(Memories(), Changed({{7, "X//X/B/X"}}));
    EXPECT_EQ(LoadedCalls(w), QStringList({"7"}));
}

TEST_F(ClearingMemoriesTest, AChapterClearWithTheWholeBankLoadedAsksForAChapterAndClearsNothing)
{
    frmMain* w = Launch(QStringLiteral("All"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();
    RunTimers();
    for (const char* item : {"QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter", "ClearElephantChapter"}) {
        SCOPED_TRACE(item);
        Responder().Clear();
        // No answer is queued, since the command is expected to stop at a message. The single
        // recorded text shows that no question follows it.
        w->ChooseMenuItem(QString::fromLatin1(item));
        EXPECT_EQ(Responder().Texts(), QStringList({"Choose a chapter first: all the questions are loaded, and this "
                                                    "command clears one chapter only."}))
            << "told at once, nothing asked";
        EXPECT_EQ(Memories(), kUntouched);
        EXPECT_EQ(LoadedCalls(w).size(), 8);
        EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2")) << "the window stays where it was";
    }
}

// Setting Remember to "R" in all eight rows leaves X alone, including the lower-case "x" of row 2.
// The window was launched with Trauma's two questions and ends with the whole bank loaded, on the
// first.
TEST_F(ClearingMemoriesTest, ClearQuestionMarkersActsAtOnceOnTheWholeBankAndShowsIt)
{
    frmMain* w = Launch(QStringLiteral("Trauma"));
    ASSERT_TRUE(w);
    Responder().Clear();
    w->ChooseMenuItem(QStringLiteral("ClearMarkers"));
    EXPECT_EQ(Responder().Texts(), QStringList({kExitToSeeChanges})) << "nothing is asked";
    EXPECT_EQ(Column(QStringLiteral("SELECT Remember FROM Questions ORDER BY ID"), "Remember"),
              QStringList(8, QStringLiteral("R")));
    EXPECT_EQ(Column(QStringLiteral("SELECT X FROM Questions ORDER BY ID"), "X"),
              QStringList({"X", "x", "", "", "", "", "X", "X"}));
    EXPECT_EQ(LoadedCalls(w).size(), 8);
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtRemember->Text(), QStringLiteral("R"));

    // Every question now counts as unanswered for the hub's drill.
    w->cmdExit->Push();
    // Closing defers the deletion of the window. Handling it here removes the old window, so
    // exists() and instance() below speak of the one the hub opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    hub->PushButton1->Push();
    ASSERT_TRUE(frmMain::exists());
    // Before the clear only question 5 of Airway held "R"; now all four do, so the drill loads the
    // whole chapter.
    EXPECT_EQ(LoadedCalls(frmMain::instance()), QStringList({"1", "3", "5", "8"}));
}
