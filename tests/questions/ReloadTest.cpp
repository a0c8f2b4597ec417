// The Questions menu's loaders (one level, both levels, stored and shuffled order) and the
// reloads after editing, which keep the position.

#include "DrillFixture.h"

#include <algorithm>

namespace {

// Runs on a bank of 8 questions, of which Airway holds 5. Tests tell them apart by the number in
// txtCall.
class ReloadTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("sets_bank")).isEmpty()); }

    static QStringList Sorted(QStringList list)
    {
        // Sorts as text, which matches the number order only because the numbers here have one
        // digit.
        std::sort(list.begin(), list.end());
        return list;
    }
};

const QString kLevel1 = QStringLiteral("QuestionsDisplayLevel1QuestionsOnly");
const QString kLevel2 = QStringLiteral("QuestionsDisplayLevel2QuestionsOnly");
const QString kBoth = QStringLiteral("QuestionsResetToDisplayBothLevels");
const QString kOrder = QStringLiteral("QuestionsOrderQuestions");
const QString kShuffle = QStringLiteral("QuestionsRamdomizeQuestions");

}  // namespace

// Two steps forward and a score of 4 give each loader something to reset or keep: the position
// returns to 1 and the score stays.
TEST_F(ReloadTest, MenuLoadersShowTheFirstQuestionAtPositionOneAndKeepTheCount)
{
    // The expected numbers in loading order. The first must be the question shown and the size the
    // count, so a case cannot have an empty list.
    struct Case {
        const char* chapter;
        QString item;
        QStringList calls;
    };
    // Level 1 and level 2 together do not make up the bank: question 8 is loaded by the items that
    // ignore the level, but by neither level item.
    const Case cases[] = {
        {"Airway", kLevel1, {"1", "4", "7"}},
        {"Airway", kLevel2, {"3"}},
        {"All", kLevel1, {"1", "4", "5", "6", "7"}},   // every chapter's level 1; "3" is neither level
        {"All", kLevel2, {"2", "3"}},
        {"Kids' Care", kLevel1, {"6"}},
        {"Airway", kBoth, {"1", "3", "4", "7", "8"}},
        {"Airway", kOrder, {"1", "3", "4", "7", "8"}},
        {"All", kOrder, {"1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chapter) + " " + c.item.toStdString());
        frmMain* w = Launch(QString::fromUtf8(c.chapter));
        ASSERT_TRUE(w);
        w->cmdNext->Push();
        w->cmdNext->Push();
        w->txtCorrect->SetText(QStringLiteral("4"));
        Responder().Clear();   // a short set said it was at its end

        w->ChooseMenuItem(c.item);

        EXPECT_EQ(LoadedCalls(w), c.calls);
        EXPECT_EQ(w->txtCall->Text(), c.calls.first());
        EXPECT_EQ(w->txtCount->Text(), QString::number(c.calls.size()));
        EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
        EXPECT_EQ(w->txtKey->Text(), QStringLiteral("1"));
        EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("4")) << "the session count goes on";
        EXPECT_TRUE(Responder().Texts().isEmpty());
        w->Close();
        QCoreApplication::processEvents();
    }
}

// The only question of this chapter is of level 1, so asking for level 2 finds nothing. The 9
// typed as the score must not reach Settings1, which still holds 0.
TEST_F(ReloadTest, AnEmptyLevelReturnsToTheHubWithoutStoringTheSession)
{
    frmMain* w = Launch(QStringLiteral("Kids' Care"));
    ASSERT_TRUE(w);
    w->txtCorrect->SetText(QStringLiteral("9"));

    w->ChooseMenuItem(kLevel2);

    EXPECT_EQ(Responder().Texts(), QStringList({"THERE ARE NO LEVEL 2 QUESTIONS."}));
    // Pending events are handled first, so the window is gone before its absence is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(frmContents::instance()->Visible());
    EXPECT_EQ(Value(QStringLiteral("SELECT Correct FROM Settings1"), QStringLiteral("Correct")), QStringLiteral("0"));
}

// Starting from position 7 with a score of 80 shows that shuffling restarts the position but not
// the score.
TEST_F(ReloadTest, ShuffleThenOrderRestoresTheStoredOrder)
{
    frmMain* w = Launch(QStringLiteral("All"));
    ASSERT_TRUE(w);
    for (int i = 0; i < 6; ++i)
        w->cmdNext->Push();
    ASSERT_EQ(w->txtSet->Text(), QStringLiteral("7"));
    w->txtScore->SetText(QStringLiteral("80"));

    w->ChooseMenuItem(kShuffle);
    const QStringList shuffled = LoadedCalls(w);
    // Sorting shows that no question was lost or doubled. That the order changed is not checked,
    // since a shuffle can by chance return the stored one.
    EXPECT_EQ(Sorted(shuffled), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtCall->Text(), shuffled.at(0));
    w->cmdNext->Push();
    EXPECT_EQ(w->txtCall->Text(), shuffled.at(1)) << "Next follows the new order";
    EXPECT_EQ(w->txtScore->Text(), QStringLiteral("80"));

    w->ChooseMenuItem(kOrder);
    EXPECT_EQ(LoadedCalls(w), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
}

// The row and the position part ways here: the window shows the first question again, while txtSet
// and txtKey stay at 3.
TEST_F(ReloadTest, ReloadsAfterEditingKeepThePosition)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();
    w->cmdNext->Push();
    // Changes the first row behind the window's back, so its new text can only come from a fresh
    // read.
    Execute(QStringLiteral("UPDATE Questions SET Question = 'Renamed' WHERE ID = 1"));

    w->ReloadDatabase();
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Renamed")) << "the first row, read afresh";
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("5")) << "the chapter, as the filter names one";
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("3"));
}

// With "All" as the filter the reload takes in all 8 questions instead of one chapter, and again
// shows question 1 at the kept position, here 2.
TEST_F(ReloadTest, ReloadDatabaseWithTheWholeBankLoaded)
{
    frmMain* w = Launch(QStringLiteral("All"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();
    w->ReloadDatabase();
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("8"));
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
}
