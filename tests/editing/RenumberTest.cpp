// Edit > "Renumber Question Numbers" and "Renumber Database" number the loaded set 1 to n in
// its present order, then reload and show the first question.

#include "EditFixture.h"

namespace {

class RenumberTest : public EditTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("copy_bank")).isEmpty()); }

public:
    static QStringList NumbersById(const QString& column, const QString& chapter)
    {
        return Column(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Questions WHERE Chapter = ? ORDER BY ID"),
                      column, {chapter});
    }
    static QStringList BankNumbersById(const QString& column)
    {
        return Column(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Questions ORDER BY ID"), column);
    }
};

}  // namespace

TEST_F(RenumberTest, QuestionNumbersFollowTheLoadedOrderThenTheChapterIsReloaded)
{
    Execute(QStringLiteral("UPDATE Questions SET QNUM = '07' WHERE Chapter = 'Cardiac'"));
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->RenumberQuestions()->Enabled());
    w->cmdNext->Push();
    w->cmdNext->Push();
    // The chapter in another order than the table's, as a shuffle leaves it.
    w->rs = w->QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE Chapter = ? ORDER BY ID DESC"),
                                 {QStringLiteral("Cardiac")});

    w->ChooseMenuItem(QStringLiteral("RenumberQuestions"));

    EXPECT_EQ(NumbersById(QStringLiteral("QNUM"), QStringLiteral("Cardiac")), QStringList({"5", "4", "3", "2", "1"}));
    EXPECT_EQ(NumbersById(QStringLiteral("Call"), QStringLiteral("Cardiac")), QStringList({"1", "3", "4", "6", "8"}));
    EXPECT_EQ(NumbersById(QStringLiteral("QNUM"), QStringLiteral("Shock")), QStringList({"1", "2"}));
    // The chapter in table order, from its first question.
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("5"));
    EXPECT_TRUE(w->txtQuestion->Text().startsWith(QStringLiteral("Cardiac one")));
    EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("5"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("1")) << "the mark cursor is back on the first position";
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST_F(RenumberTest, DatabaseNumbersFollowTheWholeBankInItsLoadedOrder)
{
    Execute(QStringLiteral("UPDATE Questions SET Call = '1'"));
    frmMain* w = Launch(QStringLiteral("All"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->RenumberDatabase()->Enabled());

    w->ChooseMenuItem(QStringLiteral("RenumberDatabase"));
    EXPECT_EQ(BankNumbersById(QStringLiteral("Call")), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(BankNumbersById(QStringLiteral("QNUM")), QStringList({"1", "1", "2", "3", "1", "4", "2", "5"}))
        << "question numbers stay";
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("8"));
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("1"));

    // Shuffled: numbered as loaded.
    w->rs = w->QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Questions ORDER BY ID DESC"));
    w->ChooseMenuItem(QStringLiteral("RenumberDatabase"));
    EXPECT_EQ(BankNumbersById(QStringLiteral("Call")), QStringList({"8", "7", "6", "5", "4", "3", "2", "1"}));
}

TEST_F(RenumberTest, AnEmptySetWritesNothingAndOnlyReloads)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    const QStringList before = AllRows();
    w->rs = w->QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE Chapter = 'none'"));

    w->ChooseMenuItem(QStringLiteral("RenumberQuestions"));

    EXPECT_EQ(AllRows(), before);
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("5"));
    EXPECT_TRUE(w->txtQuestion->Text().startsWith(QStringLiteral("Cardiac one")));
}

TEST_F(RenumberTest, APassLandsWholeOrNotAtAll)
{
    // The fourth question of the chapter cannot be written: none of the pass lands.
    Execute(QStringLiteral("UPDATE Questions SET QNUM = '9' WHERE Chapter = 'Cardiac'"));
    Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF QNUM ON Questions WHEN OLD.ID = 6 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);

    w->ChooseMenuItem(QStringLiteral("RenumberQuestions"));
    EXPECT_EQ(NumbersById(QStringLiteral("QNUM"), QStringLiteral("Cardiac")), QStringList({"9", "9", "9", "9", "9"}));

    // A delete whose renumbering cannot land keeps the question too.
    Unlock(w);
    Responder().QueueYes();
    w->cmdDelete->Push();
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) AS n FROM Questions WHERE Chapter = 'Cardiac'"), "n"), "5");
    EXPECT_EQ(NumbersById(QStringLiteral("Call"), QStringLiteral("Cardiac")), QStringList({"1", "3", "4", "6", "8"}));
    EXPECT_TRUE(w->txtQuestion->Text().startsWith(QStringLiteral("Cardiac one")));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("5"));
}
