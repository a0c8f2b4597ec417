// Storing a question: "Save" inserts the new question and shows it as the chapter's last,
// "Update" writes the shown question back into its own row and finds it again by its number.
// What was stored is read back over a connection of the test's own.

#include "EditFixture.h"

namespace {

// The row a second program sees for one question.
QMap<QString, QString> storedRow(const QString& where, const QVariantList& params)
{
    const QString select = QStringLiteral("SELECT * FROM Questions WHERE ") + where;
    EXPECT_EQ(BankTest::SelectedRows(select, params).size(), 1) << where.toStdString();
    return BankTest::NamedRow(select, params);
}

// A new question typed in as the user does, with blanks around the texts.
void enterNewQuestion(frmMain* w, const QString& answer)
{
    w->cmdNew->Push();
    EditTest::Type(w->txtQuestion, QStringLiteral("  Where is the cricoid cartilage?  "));
    w->txtA->SetText(QStringLiteral(" Below the thyroid cartilage "));
    w->txtB->SetText(QStringLiteral("Above the hyoid"));
    w->txtC->SetText(QStringLiteral("In the chest"));
    w->txtD->SetText(QStringLiteral("Behind the ear\r"));
    w->txtNotes->SetText(QStringLiteral("NTQ added in class "));
    w->txtAnswer->SetText(answer);
}

}  // namespace

using StoreQuestionTest = EditTest;

TEST_F(StoreQuestionTest, SaveInsertsTheNewQuestionAndShowsItLast)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Unlock(w);
    enterNewQuestion(w, QStringLiteral("A"));
    w->cmdSave->Push();

    // Twelve columns, trimmed; the teaching text of the question shown before "New" is not stored.
    const auto row = storedRow(QStringLiteral("Call = ?"), {QStringLiteral("7")});
    EXPECT_EQ(row["Question"], QStringLiteral("Where is the cricoid cartilage?"));
    EXPECT_EQ(row["A"], QStringLiteral("Below the thyroid cartilage"));
    EXPECT_EQ(row["D"], QStringLiteral("Behind the ear"));
    EXPECT_EQ(row["Answer"], QStringLiteral("A"));
    EXPECT_EQ(row["QNUM"], QStringLiteral("4"));
    EXPECT_EQ(row["Chapter"], QStringLiteral("Airway"));
    EXPECT_EQ(row["Memo"], QStringLiteral("NTQ added in class"));
    EXPECT_EQ(row["FF"], QStringLiteral("2"));
    EXPECT_EQ(row["Remember"], QStringLiteral("R"));
    for (const char* column : {"X", "Elephant", "E", "Snoop", "Teach", "Picture", "Video", "XX"})
        EXPECT_EQ(row[QString::fromLatin1(column)], QString()) << column;
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) AS n FROM Questions"), QStringLiteral("n")), QStringLiteral("7"));

    // Shown as the chapter's last question, counted in the chapter and the bank.
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Where is the cricoid cartilage?"));
    EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtSqlCall->Text(), QStringLiteral("7"));
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("4")) << "the mark cursor stands on the new position";

    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Unlocked"));
    EXPECT_FALSE(w->AddMode());
    EXPECT_TRUE(w->cmdTeach->Visible());
    EXPECT_TRUE(w->cmdSpell->Visible());
    EXPECT_TRUE(w->cmdNew->Enabled());
    EXPECT_TRUE(w->cmdDelete->Enabled());
    EXPECT_FALSE(w->cmdSave->Visible());
    EXPECT_FALSE(w->cmdSave->Enabled());
    EXPECT_TRUE(w->cmdSave2->Visible());
    EXPECT_TRUE(w->cmdSave2->Enabled());
    for (PushButton* button : MovingAndLeaving(w))
        EXPECT_TRUE(button->Enabled()) << button->Name().toStdString();
    EXPECT_TRUE(Responder().Texts().isEmpty());

    // The next new question follows it, with its notes.
    w->cmdNew->Push();
    EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("5"));
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("8"));
    EXPECT_EQ(w->txtNotes->Text(), QStringLiteral("NTQ added in class "));
}

TEST_F(StoreQuestionTest, SaveRefusesAnEmptyLetterButTakesABlank)
{
    frmMain* w = Launch(QStringLiteral("Trauma"));
    ASSERT_TRUE(w);
    Unlock(w);
    enterNewQuestion(w, QString());
    const QStringList before = AllRows();

    w->cmdSave->Push();
    EXPECT_EQ(Responder().Texts(), QStringList({QStringLiteral("Please enter a letter answer in the answer box.")}));
    EXPECT_EQ(AllRows(), before);
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("New"));
    EXPECT_TRUE(w->AddMode());
    EXPECT_TRUE(w->cmdSave->Visible());
    EXPECT_TRUE(w->cmdSave->Enabled());
    EXPECT_FALSE(w->cmdPrevious->Enabled()) << "the key typed before still blocks moving";

    w->txtAnswer->SetText(QStringLiteral(" "));
    w->cmdSave->Push();
    const auto row = storedRow(QStringLiteral("Call = ?"), {QStringLiteral("7")});
    EXPECT_EQ(row["Answer"], QString());
    EXPECT_EQ(row["Chapter"], QStringLiteral("Trauma"));
    EXPECT_EQ(row["QNUM"], QStringLiteral("3"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("3"));
}

TEST_F(StoreQuestionTest, AChapterNameWithQuotesIsStoredAndReloadedAsItself)
{
    const QString chapter = QStringLiteral("x' OR '1'='1");
    frmMain* w = Launch(chapter);
    ASSERT_TRUE(w);
    Unlock(w);
    enterNewQuestion(w, QStringLiteral("B"));
    w->cmdSave->Push();

    EXPECT_EQ(Column(QStringLiteral("SELECT QNUM FROM Questions WHERE Chapter = ? ORDER BY ID"), "QNUM", {chapter}),
              QStringList({"1", "2"}));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Where is the cricoid cartilage?"));
}

TEST_F(StoreQuestionTest, UpdateWritesBackOnlyTheShownQuestion)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();   // the chapter's second question, ID 3
    Unlock(w);
    QStringList before = AllRows();

    QTest::keyClick(w->txtB->widget(), Qt::Key_End, Qt::ControlModifier);
    Type(w->txtB, QStringLiteral(" or adults  "));
    w->txtNotes->SetText(QStringLiteral("  Keep the tip in sight at all times."));
    w->txtLevel->SetText(QStringLiteral("2"));
    w->txtTeach->SetText(QStringLiteral("Suction for no more than 15 seconds."));
    w->cmdSave2->Push();

    const auto row = storedRow(QStringLiteral("ID = ?"), {3});
    EXPECT_EQ(row["B"], QStringLiteral("Only on children or adults"));
    EXPECT_EQ(row["Memo"], QStringLiteral("Keep the tip in sight at all times."));
    EXPECT_EQ(row["FF"], QStringLiteral("2"));
    EXPECT_EQ(row["Teach"], QStringLiteral("Suction for no more than 15 seconds."));
    EXPECT_EQ(row["QNUM"], QStringLiteral("2"));
    EXPECT_EQ(row["Video"], QStringLiteral("suction.mov"));
    EXPECT_EQ(row["Remember"], QStringLiteral("X"));
    EXPECT_EQ(row["XX"], QString());

    // Every other question is as it was.
    QStringList after = AllRows();
    before.removeAt(2);
    after.removeAt(2);
    EXPECT_EQ(after, before);

    // The same question is shown again, at its place; moving is free again.
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("When is suction used?"));
    EXPECT_EQ(w->txtB->Text(), QStringLiteral("Only on children or adults"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->lblB->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtTemp->Text(), QStringLiteral("  Keep the tip in sight at all times."));
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Unlocked"));
    EXPECT_TRUE(w->cmdSave2->Visible());
    EXPECT_FALSE(w->cmdSave2->Enabled());
    for (PushButton* button : MovingAndLeaving(w)) {
        EXPECT_TRUE(button->Visible()) << button->Name().toStdString();
        EXPECT_TRUE(button->Enabled()) << button->Name().toStdString();
    }
    EXPECT_TRUE(Responder().Texts().isEmpty());

    // Next goes on to the chapter's third question.
    w->cmdNext->Push();
    EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("3"));

    // The notes stored last start the next new question.
    w->cmdNew->Push();
    EXPECT_EQ(w->txtNotes->Text(), QStringLiteral("  Keep the tip in sight at all times."));
}

TEST_F(StoreQuestionTest, UpdateReturnsToTheQuestionInTheWholeChapter)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // A drawn subset standing on its first row: the chapter's last question.
    w->rs = w->QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE Chapter = ? ORDER BY ID DESC"),
                                 {QStringLiteral("Airway")});
    w->UpdateDisplay();
    ASSERT_EQ(w->txtQNUM->Text(), QStringLiteral("3"));
    w->lblX->SetText(QStringLiteral("X"));   // the shown position was counted already

    w->cmdSave2->Push();
    EXPECT_EQ(storedRow(QStringLiteral("ID = ?"), {4})["XX"], QStringLiteral("X"));
    EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("3"));
}

TEST_F(StoreQuestionTest, UpdateStoresNothingWhileANewQuestionIsEntered)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Unlock(w);
    const QStringList before = AllRows();
    enterNewQuestion(w, QStringLiteral("C"));
    w->cmdSave2->Push();
    EXPECT_EQ(AllRows(), before);
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("New"));
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("  Where is the cricoid cartilage?  "));
}

TEST_F(StoreQuestionTest, UpdateDatabaseStoresThenShowsTheChaptersLastQuestion)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // Offered in every state: pressed while locked it stores the fields as they are.
    w->txtQuestion->SetText(QStringLiteral("Which adjunct suits an unconscious patient?  "));
    w->cmdUpdateDatabase_Action();

    EXPECT_EQ(storedRow(QStringLiteral("ID = ?"), {1})["Question"],
              QStringLiteral("Which adjunct suits an unconscious patient?"));
    EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Locked"));
    EXPECT_TRUE(w->cmdNew->Enabled());
    EXPECT_TRUE(w->cmdDelete->Enabled());
}

TEST_F(StoreQuestionTest, UpdateWithTheWholeBankStoresAndStaysOnTheWholeBank)
{
    frmMain* w = Launch(QStringLiteral("All"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();   // the Trauma question, ID 2
    w->txtC->SetText(QStringLiteral("Medical history"));
    w->cmdSave2->Push();

    EXPECT_EQ(storedRow(QStringLiteral("ID = ?"), {2})["C"], QStringLiteral("Medical history"));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("6")) << "the whole bank, read again";
    EXPECT_EQ(w->txtChapter->Text(), QStringLiteral("Trauma"));
    EXPECT_EQ(w->txtC->Text(), QStringLiteral("Medical history"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));

    // Moving on from there goes on through the whole bank.
    w->cmdNext->Push();
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtChapter->Text(), QStringLiteral("Airway"));
}
