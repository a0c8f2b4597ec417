// "New": an empty question of the shown chapter with its proposed numbers and level, and the
// entry rules of the level and correct-letter fields.

#include "EditFixture.h"

using NewQuestionTest = EditTest;

// Opens the Airway chapter, unlocks it and pushes "New" without typing. It then checks three
// groups in turn: the proposed numbers and defaults, which buttons are offered, and that neither
// the bank nor the user has been touched.
TEST_F(NewQuestionTest, NewProposesTheNextNumbersAndTheDefaults)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Unlock(w);
    // Taken before the push, so that the comparison at the end covers the whole effect of "New".
    const QStringList before = AllRows();

    w->cmdNew->Push();

    EXPECT_EQ(w->lblState->Text(), QStringLiteral("New"));
    EXPECT_TRUE(w->AddMode());
    // Three questions are loaded, so the new one is proposed as number 4.
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtSqlCall->Text(), QStringLiteral("6"));
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("7"));
    for (Control* field : std::initializer_list<Control*>{w->txtQuestion, w->txtA, w->txtB, w->txtC, w->txtD,
                                                           w->txtAnswer, w->txtNotes})
        EXPECT_TRUE(field->Text().isEmpty()) << field->Name().toStdString();
    EXPECT_EQ(w->txtRemember->Text(), QStringLiteral("R"));
    EXPECT_EQ(w->txtLevel->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtChapter->Text(), QStringLiteral("Airway")) << "the chapter of the question shown before";
    EXPECT_TRUE(w->txtAnswer->Visible());

    EXPECT_FALSE(w->cmdNew->Enabled());
    EXPECT_TRUE(w->cmdSave->Visible());
    EXPECT_TRUE(w->cmdSave->Enabled());
    EXPECT_FALSE(w->cmdDelete->Enabled());
    // "Update" belongs to a stored question; a new one has "Save" instead.
    EXPECT_FALSE(w->cmdSave2->Visible());
    EXPECT_FALSE(w->cmdTeach->Visible());
    EXPECT_FALSE(w->cmdTeach2->Visible()) << "hidden although the question shown before has a teaching text";
    for (PushButton* button : MovingAndLeaving(w))
        EXPECT_TRUE(button->Enabled()) << button->Name().toStdString() << " stays free until a key is typed";

    EXPECT_EQ(AllRows(), before) << "New writes nothing";
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

// The count and the question number come from the set held in `rs`, while the call number does not
// depend on it.
TEST_F(NewQuestionTest, TheQuestionNumberFollowsTheLoadedSetNotTheChapter)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Unlock(w);
    // Only the chapter's level-1 questions loaded: 2 of 3.
    w->rs = w->QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE Chapter = ? AND FF = ? ORDER BY ID"),
                                 {QStringLiteral("Airway"), QStringLiteral("1")});
    // Two rows are loaded, so the count is 2 and the proposed number 3, although the chapter holds
    // three questions. The call number is still 7, as with the whole chapter loaded.
    w->cmdNew->Push();
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("3")) << "a number the chapter already has";
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("7"));
}

// With the notes already open when "New" is pushed, the copy button stays in view but cannot be
// used.
TEST_F(NewQuestionTest, CopyIsDisabledWhileTheNotesShow)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // Opened before unlocking, so that the copy button is already visible when "New" comes.
    w->grpNotes->SetVisible(true);
    Unlock(w);
    ASSERT_TRUE(w->cmdCopy->Visible());
    w->cmdNew->Push();
    EXPECT_TRUE(w->cmdCopy->Visible());
    EXPECT_FALSE(w->cmdCopy->Enabled());
}

// The check is one of range, not of whole numbers: 1.5 passes, while 0, 2.5 and 12 are refused.
// Text that is no number, the empty one included, gets the other message.
TEST_F(NewQuestionTest, TheLevelIsOneOrTwoAfterEveryKey)
{
    const QString notNumeric = QStringLiteral("You must enter either 1 or 2");
    const QString outOfRange = QStringLiteral("You must enter a level of either 1 or 2.");
    struct Case {
        const char* typed;
        QString message;   // empty: accepted as typed
    } cases[] = {
        {"12", outOfRange}, {"", notNumeric}, {"0", outOfRange}, {"2.5", outOfRange}, {"-1", outOfRange},
        {"two", notNumeric}, {"1.5", {}}, {"2", {}}, {"1", {}},
    };

    frmMain* w = Launch(QStringLiteral("Trauma"));
    ASSERT_TRUE(w);
    Unlock(w);
    for (const Case& c : cases) {
        // The texts told so far are dropped, so that the comparison below sees this case's message
        // alone.
        Responder().Clear();
        w->txtLevel->SetText(QString::fromUtf8(c.typed));
        // The release of a key brings the check; which key it was does not matter to these cases.
        w->txtLevel->KeyUp(QStringLiteral("Backspace"));
        // A refused entry falls back to 1: "12" becomes "1", while "1.5" stays as typed.
        const QString expected = c.message.isEmpty() ? QString::fromUtf8(c.typed) : QStringLiteral("1");
        EXPECT_EQ(w->txtLevel->Text(), expected) << c.typed;
        EXPECT_EQ(Responder().Texts(), c.message.isEmpty() ? QStringList() : QStringList({c.message})) << c.typed;
    }
}

TEST_F(NewQuestionTest, TypingIntoTheLevelAndTheLetterFields)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Unlock(w);

    // A 2 typed behind the shown 1 reads 12.
    ASSERT_EQ(w->txtLevel->Text(), QStringLiteral("1"));
    // Puts the caret behind the 1; the typed 2 could otherwise land in front of it.
    QTest::keyClick(w->txtLevel->widget(), Qt::Key_End);
    Type(w->txtLevel, QStringLiteral("2"));
    EXPECT_EQ(Responder().Texts(), QStringList({QStringLiteral("You must enter a level of either 1 or 2.")}));
    EXPECT_EQ(w->txtLevel->Text(), QStringLiteral("1"));
    // Typing has offered "Update", even though the level itself went back to 1.
    EXPECT_TRUE(w->cmdSave2->Visible()) << "the level is a question field like the others";

    // The correct letter holds one character.
    w->txtAnswer->SetText(QString());
    // Starts from an empty field: the "c" fills it and the "d" finds no room. The letter keeps its
    // lower case.
    Type(w->txtAnswer, QStringLiteral("cd"));
    EXPECT_EQ(w->txtAnswer->Text(), QStringLiteral("c"));
}
