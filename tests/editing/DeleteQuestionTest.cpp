// "Delete": the shown question goes, its chapter is numbered 1 to n again, and the window
// returns to the position the user was at. A chapter left empty offers to add questions.

#include "EditFixture.h"

namespace {

const QString kReallyDelete = QStringLiteral("Do you really want to delete this question? ");

// The copy bank: Cardiac holds five questions (IDs 1, 3, 4, 6, 8) among the others.
class DeleteQuestionTest : public EditTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("copy_bank")).isEmpty()); }

public:
    static frmMain* OpenAt(const QString& chapter, int position)
    {
        frmMain* w = Launch(chapter);
        if (!w)
            return nullptr;
        Unlock(w);
        for (int i = 1; i < position; ++i)
            w->cmdNext->Push();
        EXPECT_EQ(w->txtSet->Text(), QString::number(position));
        return w;
    }

    static QStringList Numbers(const QString& chapter)
    {
        QStringList numbers;
        auto set = Bank()->SQLSelect(QStringLiteral("SELECT ID, QNUM, Call FROM Questions WHERE Chapter = ? ORDER BY ID"),
                                     {chapter});
        for (set->MoveFirst(); !set->EOF(); set->MoveNext())
            numbers << set->Field("ID").StringValue() + QLatin1Char(':') + set->Field("QNUM").StringValue()
                           + QLatin1Char('/') + set->Field("Call").StringValue();
        return numbers;
    }
};

}  // namespace

TEST_F(DeleteQuestionTest, RenumbersTheChapterAndReturnsToThePosition)
{
    struct Case {
        int position;
        const char* deletedId;
        QStringList numbers;    // ID:QNUM/Call of the chapter's questions afterwards
        const char* shownStart; // the question shown afterwards
        const char* shownPosition;
    };
    const Case cases[] = {
        {1, "1", {"3:1/1", "4:2/2", "6:3/3", "8:4/4"}, "Cardiac two", "1"},
        {3, "4", {"1:1/1", "3:2/2", "6:3/3", "8:4/4"}, "Cardiac four", "3"},
        {5, "8", {"1:1/1", "3:2/2", "4:3/3", "6:4/4"}, "Cardiac four", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("copy_bank")).isEmpty());
        frmMain* w = OpenAt(QStringLiteral("Cardiac"), c.position);
        ASSERT_TRUE(w);

        Responder().QueueYes();
        w->cmdDelete->Push();

        EXPECT_EQ(Responder().Texts(), QStringList({kReallyDelete}));
        EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) AS n FROM Questions WHERE ID = ?"), "n", {c.deletedId}),
                  QStringLiteral("0"));
        EXPECT_EQ(Numbers(QStringLiteral("Cardiac")), c.numbers);
        // Other chapters keep their numbers.
        EXPECT_EQ(Numbers(QStringLiteral("Shock")), QStringList({"2:1/2", "7:2/7"}));

        EXPECT_TRUE(w->txtQuestion->Text().startsWith(QString::fromLatin1(c.shownStart))) << w->txtQuestion->Text().toStdString();
        EXPECT_EQ(w->txtSet->Text(), QString::fromLatin1(c.shownPosition));
        EXPECT_EQ(w->txtQNUM->Text(), QString::fromLatin1(c.shownPosition));
        EXPECT_EQ(w->txtCount->Text(), QStringLiteral("4"));
        EXPECT_EQ(w->lblState->Text(), QStringLiteral("Unlocked"));
        w->Close();
        Responder().Clear();
        QCoreApplication::processEvents();
    }
}

TEST_F(DeleteQuestionTest, NoDeletesNothing)
{
    frmMain* w = OpenAt(QStringLiteral("Cardiac"), 2);
    ASSERT_TRUE(w);
    const QStringList before = AllRows();

    Responder().QueueNo();
    w->cmdDelete->Push();

    EXPECT_EQ(AllRows(), before);
    EXPECT_TRUE(w->txtQuestion->Text().startsWith(QStringLiteral("Cardiac two")));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    EXPECT_EQ(Responder().Texts(), QStringList({kReallyDelete}));
    EXPECT_EQ(Responder().Questions(DefaultAnswer::No), QStringList({kReallyDelete})) << "Return answers No";
}

TEST_F(DeleteQuestionTest, TheLastQuestionOfAChapterOffersToAddSome)
{
    const QString addSome = QStringLiteral("There are no questions in Chapter Burns, would you like to add some?");

    // Yes: a blank new question of that chapter.
    frmMain* w = OpenAt(QStringLiteral("Burns"), 1);
    ASSERT_TRUE(w);
    Responder().QueueYes();
    Responder().QueueYes();
    w->cmdDelete->Push();
    EXPECT_EQ(Responder().Texts(), QStringList({kReallyDelete, addSome}));
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) AS n FROM Questions WHERE Chapter = 'Burns'"), "n"), "0");
    ASSERT_TRUE(frmMain::exists());
    EXPECT_TRUE(w->AddMode());
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("New"));
    EXPECT_EQ(w->txtChapter->Text(), QStringLiteral("Burns"));
    EXPECT_EQ(w->txtQuestion->Text(), QString());
    w->Close();
    QCoreApplication::processEvents();

    // No: back to the hub, the main window closed, the position marks emptied as every other
    // way of leaving empties them.
    Execute(QStringLiteral("INSERT INTO Questions (Question, Chapter, QNUM, Call) VALUES ('Burns again', 'Burns', '1', '9')"));
    Responder().Clear();
    w = OpenAt(QStringLiteral("Burns"), 1);
    ASSERT_TRUE(w);
    Execute(QStringLiteral("UPDATE Mark SET XX = 'X'"));
    Responder().QueueYes();
    Responder().QueueNo();
    w->cmdDelete->Push();
    EXPECT_EQ(Responder().Texts(), QStringList({kReallyDelete, addSome}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(frmContents::instance()->Visible());
    EXPECT_EQ(MarkColumn().filter(QStringLiteral("X")), QStringList());
}

TEST_F(DeleteQuestionTest, WithTheWholeBankLoadedTheQuestionsOwnChapterIsRenumbered)
{
    // Unlocking is refused for the whole bank, but "Delete" may still be pressed there.
    frmMain* w = Launch(QStringLiteral("All"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();
    w->cmdNext->Push();
    ASSERT_TRUE(w->txtQuestion->Text().startsWith(QStringLiteral("Cardiac two")));

    Responder().QueueYes();
    w->cmdDelete->Push();

    EXPECT_EQ(Responder().Texts(), QStringList({kReallyDelete}));
    EXPECT_EQ(Numbers(QStringLiteral("Cardiac")), QStringList({"1:1/1", "4:2/2", "6:3/3", "8:4/4"}));
    EXPECT_EQ(Numbers(QStringLiteral("Shock")), QStringList({"2:1/2", "7:2/7"}));
    // The whole bank stays loaded, the question that followed at the same position.
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("7"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("3"));
    EXPECT_TRUE(w->txtQuestion->Text().startsWith(QStringLiteral("Cardiac three")));
}
