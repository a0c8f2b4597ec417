// The saved-session panel ("R"): one line per run of rows with the same number, choosing,
// "Load" (the session becomes the question set, at the question and counters of its save),
// "Delete", "Delete All" and "Cancel".

#include "SessionFixture.h"

#include "support/BankFaults.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Reads one column of the list from top to bottom. The tests use column 0 for the session number,
// 3 for the chapter and 4 for the score, so comparing the result checks order and line count at
// once.
QStringList lines(const frmMain* w, int column)
{
    QStringList cells;
    for (int row = 0; row < w->List2->ListCount(); ++row)
        cells << w->List2->Cell(row, column);
    return cells;
}

// Picks the first line whose number equals the id as text, so with two runs of session 1 the upper
// one is chosen, and "3" does not pick "03". A missing line is recorded as a failure, but the
// calling test runs on with the old choice.
void choose(frmMain* w, const QString& id)
{
    for (int row = 0; row < w->List2->ListCount(); ++row) {
        if (w->List2->Cell(row, 0) == id) {
            w->List2->SetListIndex(row);
            return;
        }
    }
    ADD_FAILURE() << "no line " << id.toStdString();
}

// Opening swaps the panel for the drill canvas and locks both session buttons; all four signs must
// hold. A false result does not prove the panel closed, since one wrong sign is enough, so tests
// of closing check the parts one by one.
bool panelOpen(const frmMain* w)
{
    return w->CanRecall->Visible() && !w->Canvas1->Visible() && !w->cmdRecall->Enabled() && !w->cmdClone->Enabled();
}

}  // namespace

using SavedSessionPanelTest = SessionTest;

TEST_F(SavedSessionPanelTest, TheLayoutCreatesThePanelHidden)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->CanRecall->Visible());
    EXPECT_FALSE(w->cmdLoad->Enabled());
    EXPECT_FALSE(w->cmdDelete2->Enabled());
    EXPECT_FALSE(w->cmdOldLoad->Enabled());
    // The columns are number, time, date, chapter and score, in the order the next test reads
    // them.
    EXPECT_EQ(w->List2->ColumnCount(), 5);
    EXPECT_FALSE(w->cmdOldLoad->Visible());
}

TEST_F(SavedSessionPanelTest, OpeningListsOneLinePerRunOfRows)
{
    // The score differs per session so that column 4 shows which run a line came from; the third
    // call leaves it out and gets the default of 50.
    StoreSession(QStringLiteral("1"), {1, 3}, {}, QStringLiteral("40"));
    StoreSession(QStringLiteral("2"), {2}, {}, QStringLiteral("90"));
    StoreSession(QStringLiteral("1"), {4});   // a run of its own, after session 2
    // Blanks the chapter in the saved rows of session 2 before the panel is opened, which gives a
    // line that can be chosen but not used.
    Execute(QStringLiteral("UPDATE Clone SET Chapter = '' WHERE Bookmark = '2'"));
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);

    w->cmdRecall->Push();
    EXPECT_TRUE(panelOpen(w));
    EXPECT_FALSE(w->GroupBox14->Visible());
    // The four rows carry the numbers 1, 1, 2, 1 in table order. Neighbours with the same number
    // fold into one line, but the last 1 stands apart, so three lines appear rather than two.
    EXPECT_EQ(lines(w, 0), QStringList({"1", "2", "1"}));
    EXPECT_EQ(lines(w, 3), QStringList({"Airway", "", "Airway"}));
    EXPECT_EQ(lines(w, 4), QStringList({"40", "90", "50"}));
    // Time and date are the fixed texts StoreSession puts in its rows, shown here unchanged.
    EXPECT_EQ(w->List2->Cell(0, 1), QStringLiteral("9:00:00 AM"));
    EXPECT_EQ(w->List2->Cell(0, 2), QStringLiteral("Friday, May 3, 2024"));
    EXPECT_FALSE(w->cmdLoad->Enabled());

    // Two lines bear the number 1; this takes the upper one. Choosing alone fills the number and
    // chapter fields and enables the two buttons, with no question asked.
    choose(w, QStringLiteral("1"));
    EXPECT_EQ(w->txtID->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtChapter2->Text(), QStringLiteral("Airway"));
    EXPECT_TRUE(w->cmdLoad->Enabled());
    EXPECT_TRUE(w->cmdDelete2->Enabled());

    // A line without a chapter can be neither loaded nor deleted, not even by a double-click.
    choose(w, QStringLiteral("2"));
    EXPECT_FALSE(w->cmdLoad->Enabled());
    EXPECT_FALSE(w->cmdDelete2->Enabled());
    // The handler is called directly, with the line of session 2 still chosen. The empty list of
    // messages shows that it stopped before asking whether to resume.
    w->List2_DoubleClick();
    EXPECT_TRUE(Responder().Texts().isEmpty());

    // Cancelling must undo everything that opening changed, including the group box that panelOpen
    // does not look at.
    w->cmdCancel2->Push();
    EXPECT_FALSE(w->CanRecall->Visible());
    EXPECT_TRUE(w->Canvas1->Visible());
    EXPECT_TRUE(w->GroupBox14->Visible());
    EXPECT_TRUE(w->cmdRecall->Enabled() && w->cmdClone->Enabled());
}

TEST_F(SavedSessionPanelTest, LoadContinuesAtTheQuestionAndCountersOfTheSave)
{
    // Airway holds the questions 1, 3, 4, 5 and 6, so three steps from the first lead to number 5
    // at place 4.
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    for (int i = 0; i < 3; ++i)
        w->cmdNext->Push();   // the fourth question: number 5 in the bank
    w->txtCorrect->SetText(QStringLiteral("3"));
    w->txtIncorrect->SetText(QStringLiteral("1"));
    w->txtScore->SetText(QStringLiteral("75"));
    w->cmdClone->Push();
    // Changed after the save, so the 3 expected later can come only from the saved rows. The
    // answered count is set to 9 for the opposite reason: loading must leave it alone.
    w->txtCorrect->SetText(QStringLiteral("0"));
    w->txtCount1->SetText(QStringLiteral("9"));
    // Gives one saved row a chapter unlike the rest of its session, to tell the chapter of the
    // question shown from that of the session as a whole.
    Execute(QStringLiteral("UPDATE Clone SET Chapter = 'Trauma' WHERE Call = '5'"));

    w->cmdRecall->Push();
    choose(w, QStringLiteral("1"));
    // The answer is queued before the button is pushed, because the question comes up during the
    // push.
    Responder().QueueNo();
    w->cmdLoad->Push();
    EXPECT_EQ(Responder().Texts().last(), QStringLiteral("Are you sure you would like to resume Saved Session 1? "));
    EXPECT_TRUE(panelOpen(w)) << "No changes nothing";
    // Still the value typed after the save, so the saved counters were not read in before the
    // question was answered.
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("0"));

    // The refusal left the line chosen, so the double-click acts on session 1 and takes the same
    // path as the button, question included.
    Responder().QueueYes();
    w->List2_DoubleClick();
    EXPECT_FALSE(w->CanRecall->Visible());
    EXPECT_TRUE(w->Canvas1->Visible() && w->GroupBox14->Visible());
    EXPECT_TRUE(w->cmdRecall->Enabled() && w->cmdClone->Enabled());
    // The save recorded question 5 as its last position; the load finds it again as the fourth of
    // five rows.
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("5"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("5"));
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtIncorrect->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtScore->Text(), QStringLiteral("75"));
    EXPECT_EQ(w->txtCount1->Text(), QStringLiteral("9")) << "the answered count stays";
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("Trauma")) << "the chapter of the question shown";

    // The session is the question set: writes land in its Clone rows, not in Questions.
    w->rs->Edit();
    w->rs->Field(QStringLiteral("Snoop")).SetStringValue(QStringLiteral("B"));
    EXPECT_TRUE(w->rs->Update());
    // Both queries look at the same question: the saved row has the new value while the bank's own
    // row stays empty.
    EXPECT_EQ(Value(QStringLiteral("SELECT Snoop FROM Clone WHERE Call = '5'"), "Snoop"), QStringLiteral("B"));
    EXPECT_EQ(Value(QStringLiteral("SELECT Snoop FROM Questions WHERE ID = 5"), "Snoop"), QString());
    // Stepping on follows the saved rows too: 6 comes after 5 in the session's order.
    w->cmdNext->Push();
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("6"));
}

TEST_F(SavedSessionPanelTest, TheNumberIsMatchedAsTextAndALostPositionShowsTheFirstQuestion)
{
    // As numbers "03" and "3" would be equal and the load would bring three questions. Compared as
    // text, only the two rows of "3" match, hence the count of 2 below.
    StoreSession(QStringLiteral("03"), {1});
    // No row of this session has the call number 99, so the saved position cannot be found and the
    // load falls back to question 3 at place 1.
    StoreSession(QStringLiteral("3"), {3, 4}, QStringLiteral("99"));
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->cmdRecall->Push();
    choose(w, QStringLiteral("3"));
    Responder().QueueYes();
    w->cmdLoad->Push();
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
}

TEST_F(SavedSessionPanelTest, DeleteAndDeleteAllAskFirst)
{
    StoreSession(QStringLiteral("1"), {1, 3});
    StoreSession(QStringLiteral("2"), {2});
    StoreSession(QStringLiteral("3"), {4});
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->cmdRecall->Push();
    choose(w, QStringLiteral("3"));

    Responder().QueueNo();
    w->cmdDelete2->Push();
    // The question is looked up among those whose default answer is No, so a hasty Enter does not
    // delete anything.
    EXPECT_EQ(Responder().Questions(DefaultAnswer::No),
              QStringList{QStringLiteral("Do you really want to delete Session ID 3? ")});
    EXPECT_EQ(CloneColumn("Bookmark"), QStringList({"1", "1", "2", "3"}));

    Responder().QueueYes();
    w->cmdDelete2->Push();
    // Just the row of session 3 goes; the numbers of the others are not shifted.
    EXPECT_EQ(CloneColumn("Bookmark"), QStringList({"1", "1", "2"}));
    EXPECT_EQ(lines(w, 0), QStringList({"1", "2"}));
    // The chosen line no longer exists, so its number and chapter are cleared and both buttons
    // locked, while the panel stays open for another choice.
    EXPECT_EQ(w->txtID->Text(), QString());
    EXPECT_EQ(w->txtChapter2->Text(), QString());
    EXPECT_FALSE(w->cmdLoad->Enabled() || w->cmdDelete2->Enabled());
    EXPECT_TRUE(w->CanRecall->Visible());

    // The deleted number was the last in table order: the next save takes it again.
    w->cmdCancel2->Push();
    // The last row left belongs to session 2, so this save gets 2 + 1 = 3. It adds five Airway
    // rows, which make one line in the list.
    w->cmdClone->Push();
    EXPECT_EQ(CloneColumn("Bookmark").last(), QStringLiteral("3"));

    w->cmdRecall->Push();
    // A line is chosen first so that the number and chapter fields hold something for "Delete All"
    // to clear.
    choose(w, QStringLiteral("1"));
    Responder().QueueNo();
    w->cmdDeleteAll->Push();
    EXPECT_EQ(Responder().Questions(DefaultAnswer::No).last(),
              QStringLiteral("Do you really want to delete all save Sessions? "));
    // Sessions 1, 2 and the newly saved 3 are all still listed after the No.
    EXPECT_EQ(w->List2->ListCount(), 3);
    Responder().QueueYes();
    w->cmdDeleteAll->Push();
    EXPECT_TRUE(CloneColumn("Bookmark").isEmpty());
    EXPECT_EQ(w->List2->ListCount(), 0);
    EXPECT_EQ(w->txtID->Text(), QString());
    EXPECT_EQ(w->txtChapter2->Text(), QString());

    w->cmdCancel2->Push();
    w->cmdClone->Push();
    // With the table empty there is no last row to count from, so numbering starts at 1 again.
    EXPECT_EQ(CloneColumn("Bookmark").first(), QStringLiteral("1"));
}

// A delete the bank refuses is told, and the sessions stay listed as they stay saved.
TEST_F(SavedSessionPanelTest, ADeleteTheBankRefusesKeepsTheSessions)
{
    StoreSession(QStringLiteral("1"), {1, 3});
    StoreSession(QStringLiteral("2"), {2});
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->cmdRecall->Push();
    // Set after the sessions are stored and the list is filled, since StoreSession itself writes
    // to Clone and would be refused as well.
    RefuseWrites(QStringLiteral("Clone"));

    // Each button is paired with the opening of its failure message. The text after the return is
    // left open, so the check compares the beginning.
    const std::pair<PushButton*, QString> deletes[] = {
        {w->cmdDelete2, QStringLiteral("The saved session was not deleted.\r")},
        {w->cmdDeleteAll, QStringLiteral("The saved sessions were not deleted.\r")},
    };
    for (const auto& [button, told] : deletes) {
        SCOPED_TRACE(button->Name().toStdString());
        // Drops the messages of the previous round, so that the count of two below means this
        // round's question and its failure message.
        Responder().Clear();
        choose(w, QStringLiteral("2"));
        Responder().QueueYes();
        QTest::mouseClick(button->widget(), Qt::LeftButton);
        ASSERT_EQ(Responder().Texts().size(), 2);
        EXPECT_TRUE(Responder().Texts().last().startsWith(told)) << Responder().Texts().last().toStdString();
        EXPECT_EQ(CloneColumn("Bookmark"), QStringList({"1", "1", "2"}));
        EXPECT_EQ(lines(w, 0), QStringList({"1", "2"}));
        // The choice survives the failed delete, so the user can try again without picking the
        // line anew.
        EXPECT_EQ(w->txtID->Text(), QStringLiteral("2"));
    }
}

// Nothing saved: no line, nothing to delete, and no horizontal scroll bar under the headings
// (the columns are wider than the list and are cut at its edge). A session saved makes
// "Delete All" an offer again; deleting them all takes it back.
TEST_F(SavedSessionPanelTest, AnEmptyListOffersNoDeleteAllAndNoHorizontalScrollBar)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // The scroll bar belongs to the Qt widget inside the list control, so that widget is needed as
    // a scroll area; the cast gives null if it is of another kind.
    auto* list = qobject_cast<QAbstractScrollArea*>(w->List2->widget());
    ASSERT_TRUE(list);

    QTest::mouseClick(w->cmdRecall->widget(), Qt::LeftButton);
    // Lets pending layout and show events run first; before that the scroll bar's visibility might
    // not be settled.
    QCoreApplication::processEvents();
    ASSERT_TRUE(panelOpen(w));
    EXPECT_EQ(w->List2->ListCount(), 0);
    EXPECT_FALSE(w->cmdDeleteAll->Enabled());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());

    QTest::mouseClick(w->cmdCancel2->widget(), Qt::LeftButton);
    // Saves the five Airway questions as one session, so the reopened list has one line and
    // "Delete All" becomes available.
    QTest::mouseClick(w->cmdClone->widget(), Qt::LeftButton);
    QTest::mouseClick(w->cmdRecall->widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->List2->ListCount(), 1);
    EXPECT_TRUE(w->cmdDeleteAll->Enabled());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());

    Responder().QueueYes();
    QTest::mouseClick(w->cmdDeleteAll->widget(), Qt::LeftButton);
    EXPECT_EQ(w->List2->ListCount(), 0);
    // The button is locked at once after the deletion, without the panel being closed and opened
    // again.
    EXPECT_FALSE(w->cmdDeleteAll->Enabled());
}
