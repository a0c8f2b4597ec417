// "CL": the loaded question set becomes a new Saved Session under the next number, one Clone
// row per question in the set's order, and the drill goes on from the first question.

#include "SessionFixture.h"

using SavingSessionTest = SessionTest;

TEST_F(SavingSessionTest, TheSetIsSavedRowByRowUnderTheNextNumber)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();
    w->cmdNext->Push();   // the third question: number 4 in the bank
    w->txtCorrect->SetText(QStringLiteral(" 2 "));
    w->txtIncorrect->SetText(QStringLiteral("1"));
    w->txtScore->SetText(QStringLiteral("67"));

    w->cmdClone->Push();
    EXPECT_EQ(Responder().Texts().last(), QStringLiteral("Cloning Operation Completed"));
    w->cmdClone->Push();   // straight after: the next number, the same questions

    const QStringList calls = {"1", "3", "4", "5", "6"};
    EXPECT_EQ(CloneColumn("Call"), calls + calls);
    EXPECT_EQ(CloneColumn("Bookmark"), QStringList({"1", "1", "1", "1", "1", "2", "2", "2", "2", "2"}));
    const std::pair<const char*, QString> sessionWide[] = {
        {"Date", w->lblDate->Text()}, {"Time", w->lblTime->Text()}, {"Right", "2"},
        {"Wrong", "1"},               {"Score", "67"},
    };
    for (const auto& [column, value] : sessionWide)
        EXPECT_EQ(CloneColumn(column), QStringList(QList<QString>(10, value))) << column;
    // The question shown when each save began: the third, then the first after the first save.
    EXPECT_EQ(CloneColumn("MarkLast"), QStringList(QList<QString>(5, "4")) + QStringList(QList<QString>(5, "1")));

    // Texts are stored trimmed; the memories and the level start empty.
    const auto first = [](const char* column) {
        return Value(QStringLiteral("SELECT * FROM Clone ORDER BY ID"), QString::fromLatin1(column));
    };
    EXPECT_EQ(first("Question"), QStringLiteral("Which adjunct suits an unconscious patient?"));
    EXPECT_EQ(first("Memo"), QStringLiteral("Size it first."));
    EXPECT_EQ(first("Picture"), QStringLiteral("opa.jpg"));
    EXPECT_EQ(first("Teach"), QStringLiteral("Measure before inserting."));
    EXPECT_EQ(Value(QStringLiteral("SELECT * FROM Clone WHERE Call = '3'"), "Video"), QStringLiteral("suction.mov"));
    for (const char* column : {"X", "E", "Elephant", "Snoop", "Remember", "FF", "XX"})
        EXPECT_EQ(CloneColumn(column).join(QString()), QString()) << column;

    // The drill goes on from the first question, its position beside it; the counters stay.
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblB->Text(), QStringLiteral("1")) << "the position before the second save";
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral(" 2 "));
    w->cmdNext->Push();
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("3"));
}

TEST_F(SavingSessionTest, TheNumberFollowsTheLastRowInTableOrder)
{
    struct Case {
        QStringList bookmarks;   // rows already in the table, in table order
        const char* next;
    };
    const Case cases[] = {
        {{}, "1"},
        {{"9", "4"}, "5"},       // the last row, not the highest number
        {{"2", "abc"}, "1"},     // a text that is no number counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bookmarks.join(QStringLiteral(",")).toStdString());
        Execute(QStringLiteral("DELETE FROM Clone"));
        for (const QString& bookmark : c.bookmarks)
            StoreSession(bookmark, {2});
        frmMain* w = Launch(QStringLiteral("Trauma"));
        ASSERT_TRUE(w);
        w->cmdClone->Push();
        EXPECT_EQ(CloneColumn("Bookmark").last(), QString::fromLatin1(c.next));
        EXPECT_EQ(w->txtCloneNum->Text(), QString::fromLatin1(c.next));
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
