// Showing the current question: every column lands in its mirror field, an empty or missing
// set shows empty fields, and a loaded saved session hands over its counters exactly once.

#include "DrillFixture.h"

using DisplayTest = DrillTest;

TEST_F(DisplayTest, EveryColumnLandsInItsField)
{
    // Fills two columns that have no field among those expected below; txtImage must still read
    // empty, so neither value may leak into it.
    Execute(QStringLiteral("UPDATE Questions SET picbox = 'unused', Photo = 'unused' WHERE ID = 4"));
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->cmdLast->Push();   // question 4: answered wrongly before

    // Three of these numbers are easily confused: txtCall 4 is the question's number in the bank,
    // txtQNUM 3 the number stored in its own column, and txtCount 3 the size of the loaded
    // chapter.
    const std::pair<Control*, const char*> expected[] = {
        {w->txtQuestion, "Which manoeuvre opens the airway of a suspected spinal injury?"},
        {w->txtA, "Head tilt"}, {w->txtB, "Chin lift only"}, {w->txtC, "Neck extension"}, {w->txtD, "Jaw thrust"},
        {w->txtAnswer, "D"},    {w->txtChapter, "Airway"},  {w->txtQNUM, "3"},          {w->txtCall, "4"},
        {w->txtLevel, "2"},     {w->txtNotes, ""},          {w->txtX, "X"},             {w->txtElephant, "X"},
        {w->txtE, "X"},         {w->txtSnoop, "B"},         {w->txtRemember, "X"},      {w->txtTeach, ""},
        {w->txtImage, ""},      {w->txtVideo, ""},          {w->txtCount, "3"},
    };
    for (const auto& [control, text] : expected)
        EXPECT_EQ(control->Text(), QString::fromUtf8(text)) << control->Name().toStdString();

    // Showing twice without a move changes nothing.
    w->UpdateDisplay();
    for (const auto& [control, text] : expected)
        EXPECT_EQ(control->Text(), QString::fromUtf8(text)) << control->Name().toStdString();
    // UpdateDisplay only reads the current row. If it also advanced or reset the position,
    // redrawing the same question would put txtSet out of step with the set.
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("3")) << "the position is the commands' business";
}

TEST_F(DisplayTest, AnEmptyOrMissingSetShowsEmptyFields)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // Covers both ways of having nothing to show: a set without rows, and no set at all. In the
    // second case UpdateDisplay has to put a set in place of the null pointer, since later code
    // reads through rs.
    for (std::shared_ptr<RecordSet> set : {RecordSet::Empty(), std::shared_ptr<RecordSet>()}) {
        w->rs = set;
        w->UpdateDisplay();
        for (Control* field : std::initializer_list<Control*>{w->txtQuestion, w->txtA, w->txtAnswer, w->txtChapter,
                                                             w->txtQNUM, w->txtNotes, w->txtImage})
            EXPECT_EQ(field->Text(), QString()) << field->Name().toStdString();
        EXPECT_EQ(w->txtCount->Text(), QStringLiteral("0"));
        ASSERT_TRUE(w->rs) << "the window is left with a usable set";
    }
}

// Loads a saved row by hand: 4 right and 1 wrong make 4 of 5, hence the score of 80. MarkLast ends
// up in txtLastClone.
TEST_F(DisplayTest, ASavedSessionHandsOverItsCountersOnce)
{
    Execute(QStringLiteral("INSERT INTO Clone (Question, Answer, QNUM, Call, Chapter, Right, Wrong, Score, MarkLast, "
                           "Bookmark) VALUES ('Saved question', 'B', '1', '3', 'Airway', '4', '1', '80', '3', '1')"));
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->rs = w->QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Clone WHERE Bookmark = ?"), {QStringLiteral("1")});

    // This text is the signal that the set is a saved session; the mixed capitals show that it is
    // compared without regard to case. The display empties it after use, which is what limits the
    // handover to one time.
    w->txtCloneTell->SetText(QStringLiteral("cLoNe"));
    w->UpdateDisplay();
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Saved question"));
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtIncorrect->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtScore->Text(), QStringLiteral("80"));
    EXPECT_EQ(w->txtLastClone->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtCloneTell->Text(), QString());

    // Later displays leave the counters to the answers given since.
    w->txtCorrect->SetText(QStringLiteral("5"));
    // The row still says 4. With the signal gone the 5 stays; were the counters copied at each
    // display, every redraw would throw away the answers given since loading.
    w->UpdateDisplay();
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("5"));
}

TEST_F(DisplayTest, UpDateCallCountsTheBankAndReloadsTheChapter)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // Added after the launch, so the window's loaded set and its totals are out of date until
    // UpDateCall queries again: the bank grows from 6 to 7 and Trauma from 2 to 3.
    Execute(QStringLiteral("INSERT INTO Questions (Question, Chapter) VALUES ('Added', 'Trauma')"));
    // Lower case on purpose: the chapter is stored as "Trauma", and the filter must match it all
    // the same.
    w->txtK->SetText(QStringLiteral("trauma"));
    w->UpDateCall();
    EXPECT_EQ(w->txtSqlCall->Text(), QStringLiteral("7"));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("3"));
    // Checks the set itself, as a corrected txtCount alone would not prove that the new row was
    // loaded.
    EXPECT_EQ(w->rs->RecordCount(), 3);
}
