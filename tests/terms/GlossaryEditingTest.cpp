// Editing the glossary: the lock, New, Update in both modes and Delete with its question, each
// change read back over a second connection.

#include "terms/GlossaryFixture.h"

#include "support/BankFaults.h"

#include <functional>

namespace {

// The format is that of StoredRows, where an empty chapter leaves a trailing bar. Rows stand in ID
// order without gaps, so ID n is at index n - 1; the tests rely on this, as with expected[2] for
// ID 3.
const QStringList kFixtureRows = {
    "1|Tourniquet|A band tightened around a limb to stop bleeding.|Trauma",
    "2|Apgar score|A rating of a newborn's condition at one and five minutes.|Childbirth",
    "3|O'Brien sign|A sign named after a doctor, with a quote in its name.|",
    "4|croup|A viral illness with a barking cough (lower case).|Children",
    "5|Croup|A viral illness with a barking cough (capitalised).|Children",
    "6|50% rule|A rule with a percent sign in its name.|",
    "7|apnea|The absence of breathing.|Airway",
};

// Gives a copy of the rows without the one of this ID. It goes by position, so to remove two rows
// take the higher ID first: without(without(rows, 5), 4) is right, while removing 4 first would
// shift the rows and make 5 drop ID 6.
QStringList without(QStringList rows, int id)
{
    rows.removeAt(id - 1);
    return rows;
}

}  // namespace

TEST_F(GlossaryTest, TheLockButtonSwitchesTheFieldsAndTheEditButtons)
{
    frmTerms* w = OpenGlossary();
    w->cmdUnlock->Push();
    // The caption names what the next push will do, not the present state.
    EXPECT_EQ(w->cmdUnlock->Caption(), QStringLiteral("Lock"));
    EXPECT_FALSE(w->txtTerm->ReadOnly());
    EXPECT_FALSE(w->txtDef->ReadOnly());
    EXPECT_EQ(EditButtons(w), std::vector<bool>({true, true, true}));

    w->cmdUnlock->Push();
    EXPECT_EQ(w->cmdUnlock->Caption(), QStringLiteral("Unlock"));
    EXPECT_TRUE(w->txtTerm->ReadOnly());
    EXPECT_TRUE(w->txtDef->ReadOnly());
    // Locking turns Delete off too, although choosing a term can enable it while the fields are
    // locked.
    EXPECT_EQ(EditButtons(w), std::vector<bool>({false, false, false}));
}

TEST_F(GlossaryTest, NewAndUpdateStoreATrimmedEntryAndListItAsTyped)
{
    frmTerms* w = OpenGlossary();
    w->cmdUnlock->Push();
    w->cmdNew->Push();
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("8")) << "counted before anything is stored";
    EXPECT_EQ(EditButtons(w), std::vector<bool>({false, true, false}));
    EXPECT_EQ(Display(w), DisplayOf(QString(), QString()));
    EXPECT_EQ(w->txtLook->Text(), QStringLiteral("New"));

    // The outer spaces tell the two results apart: the table gets the trimmed text, the list the
    // text as typed. The quote and the percent sign must be stored as plain characters.
    w->txtTerm->SetText(QStringLiteral("  Wheeze's pitch "));
    w->txtDef->SetText(QStringLiteral(" A whistling sound; 100% of it on breathing out.  "));
    w->cmdSave->Push();
    EXPECT_EQ(StoredRows(), kFixtureRows + QStringList({"8|Wheeze's pitch|A whistling sound; 100% of it on "
                                                        "breathing out.|"}));
    EXPECT_EQ(RowsOf(w->List1).last(), QStringLiteral("  Wheeze's pitch ")) << "appended, not sorted";
    // New already raised the count from 7 to 8, so storing the entry must not add to it again.
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("8"));
    EXPECT_EQ(EditButtons(w), std::vector<bool>({true, false, true}));
}

TEST_F(GlossaryTest, InsertModeLastsUntilTheWindowCloses)
{
    frmTerms* w = OpenGlossary();
    w->cmdUnlock->Push();
    w->cmdNew->Push();
    w->txtTerm->SetText(QStringLiteral("Stridor"));
    w->txtDef->SetText(QStringLiteral("A high-pitched sound."));
    w->cmdSave->Push();

    // Choosing a stored entry does not end the insert mode that New began. The next Update
    // therefore adds row 9 and leaves row 7 as it was; the new row has no chapter, where row 7 has
    // "Airway".
    Choose(w, QStringLiteral("apnea"));
    Type(w->txtDef, QStringLiteral(" Again"));
    w->cmdSave->Push();
    EXPECT_EQ(StoredRows(), kFixtureRows + QStringList({"8|Stridor|A high-pitched sound.|",
                                                        "9|apnea|The absence of breathing. Again|"}));
    // One comes from the opening of the window, the other was appended by the second Update.
    EXPECT_EQ(RowsOf(w->List1).count(QStringLiteral("apnea")), 2);
}

TEST_F(GlossaryTest, NewWithoutUpdateLeavesTheCountOneAheadOfTheTable)
{
    frmTerms* w = OpenGlossary();
    w->cmdUnlock->Push();
    w->cmdNew->Push();
    // Locking drops the unfinished entry, but the count that New raised is not taken back.
    w->cmdUnlock->Push();
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("8"));
    EXPECT_EQ(StoredRows(), kFixtureRows);
}

TEST_F(GlossaryTest, UpdateChangesTheChosenEntryAndLeavesTheList)
{
    frmTerms* w = OpenGlossary();
    w->cmdUnlock->Push();
    Choose(w, QStringLiteral("O'Brien sign"));
    // The term itself changes, so the row to write must be the one chosen earlier; looking it up
    // by the new text would find nothing.
    w->txtTerm->SetText(QStringLiteral(" O'Brien's sign "));
    w->txtDef->SetText(QStringLiteral("Named after Dr O'Brien; 'quoted'."));
    w->cmdSave->Push();

    QStringList expected = kFixtureRows;
    expected[2] = QStringLiteral("3|O'Brien's sign|Named after Dr O'Brien; 'quoted'.|");
    EXPECT_EQ(StoredRows(), expected);
    EXPECT_EQ(RowsOf(w->List1), SortedFixtureTerms()) << "the list keeps the old text until the next opening";
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("7"));
    EXPECT_EQ(EditButtons(w), std::vector<bool>({true, false, true}));
}

TEST_F(GlossaryTest, UpdateChangesTheEntryFoundBySearch)
{
    frmTerms* w = OpenGlossary();
    Search(w, QStringLiteral("apnea"));
    // The fields were never unlocked: typing in the definition is what enables Update here.
    Type(w->txtDef, QStringLiteral("!"));
    w->cmdSave->Push();
    QStringList expected = kFixtureRows;
    // The chapter "Airway" survives, which shows that the row was changed in place and not written
    // anew.
    expected[6] = QStringLiteral("7|apnea|The absence of breathing.!|Airway");
    EXPECT_EQ(StoredRows(), expected);
}

TEST_F(GlossaryTest, UpdateWithNoStoredEntryOnShowWritesNothing)
{
    frmTerms* w = OpenGlossary();
    w->cmdUnlock->Push();
    Search(w, QStringLiteral("no such term"));
    // The failed search left no row behind the fields, so there is nothing to change, and without
    // New nothing may be inserted either.
    w->txtTerm->SetText(QStringLiteral("Orphan"));
    w->cmdSave->Push();
    EXPECT_EQ(StoredRows(), kFixtureRows);

    // After a Delete the fields still show the deleted entry; it is not written over another row.
    Choose(w, QStringLiteral("apnea"));
    // The answer must be queued before the push, because with an empty queue the responder
    // declines a question and nothing would be deleted.
    Responder().QueueYes();
    w->cmdDelete->Push();
    w->cmdSave->Push();
    EXPECT_EQ(StoredRows(), without(kFixtureRows, 7));
}

TEST_F(GlossaryTest, DeleteAsksFirstAndNoChangesNothing)
{
    frmTerms* w = OpenGlossary();
    Choose(w, QStringLiteral("O'Brien sign"));
    Responder().QueueNo();
    w->cmdDelete->Push();
    // An ASSERT, since the lines below call first(), which must not be used on an empty list.
    ASSERT_EQ(Responder().Requests().size(), 1);
    EXPECT_EQ(Responder().Requests().first().kind, DialogKind::YesNo);
    EXPECT_EQ(Responder().Requests().first().defaultAnswer, DefaultAnswer::No) << "Return answers No";
    EXPECT_EQ(Responder().Texts(), QStringList({"Do you really want to delete definition O'Brien sign? "}));
    EXPECT_EQ(StoredRows(), kFixtureRows);
    EXPECT_EQ(RowsOf(w->List1), SortedFixtureTerms());
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("7"));
    EXPECT_TRUE(w->cmdDelete->Enabled());
}

// Delete works under the "Unlock" caption too: choosing a term enabled it.
TEST_F(GlossaryTest, DeleteRemovesTheEntryFromTheTableAndTheListAndRecounts)
{
    frmTerms* w = OpenGlossary();
    Choose(w, QStringLiteral("O'Brien sign"));
    Responder().QueueYes();
    w->cmdDelete->Push();

    EXPECT_EQ(StoredRows(), without(kFixtureRows, 3));
    QStringList listed = SortedFixtureTerms();
    listed.removeAll(QStringLiteral("O'Brien sign"));
    EXPECT_EQ(RowsOf(w->List1), listed);
    EXPECT_EQ(w->List1->ListIndex(), -1) << "no other row is chosen in its place";
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("6"));
    EXPECT_EQ(EditButtons(w), std::vector<bool>({false, false, false}));
    EXPECT_EQ(Display(w), DisplayOf(QStringLiteral("O'Brien sign"),
                                    QStringLiteral("A sign named after a doctor, with a quote in its name.")))
        << "the deleted entry stays on show";
}

TEST_F(GlossaryTest, EachYesDeletesOneOfTheTermsThatDifferOnlyInCase)
{
    frmTerms* w = OpenGlossary();
    // The choice is row 5, yet row 4 goes: the two terms are matched without regard to case and
    // the first stored is taken.
    Choose(w, QStringLiteral("Croup"));
    Responder().QueueYes();
    w->cmdDelete->Push();
    EXPECT_EQ(StoredRows(), without(kFixtureRows, 4)) << "the row the bank returns first";
    // Only the sum is checked, so the test does not settle which of the two spellings leaves the
    // list.
    EXPECT_EQ(RowsOf(w->List1).count(QStringLiteral("Croup")) + RowsOf(w->List1).count(QStringLiteral("croup")), 1);

    // Takes whichever spelling is still listed, as ChooseRow needs a row that reads exactly so.
    Choose(w, RowsOf(w->List1).contains(QStringLiteral("croup")) ? QStringLiteral("croup") : QStringLiteral("Croup"));
    Responder().QueueYes();
    w->cmdDelete->Push();
    EXPECT_EQ(StoredRows(), without(without(kFixtureRows, 5), 4));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("5"));
}

TEST_F(GlossaryTest, DeletingTheLastRowLeavesTheCountAtZero)
{
    // Done before the window opens, so that it starts with a single entry.
    Execute(QStringLiteral("DELETE FROM Terms WHERE ID <> 3"));
    frmTerms* w = OpenGlossary();
    Choose(w, QStringLiteral("O'Brien sign"));
    Responder().QueueYes();
    w->cmdDelete->Push();
    EXPECT_TRUE(StoredRows().isEmpty());
    EXPECT_EQ(w->List1->ListCount(), 0);
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("0"));
}

TEST_F(GlossaryTest, ARefusedChangeIsNotListedAndKeepsTheTyping)
{
    // Each case brings the window to the point just before the push. The button is a pointer to
    // member because every round opens its own window and no button exists yet when the table is
    // built.
    const struct {
        const char* name;
        std::function<void(frmTerms*)> prepare;
        PushButton* frmTerms::*button;
        const char* told;
    } cases[] = {
        {"new", [](frmTerms* w) { w->cmdNew->Push(); w->txtTerm->SetText("Wheeze"); w->txtDef->SetText("A whistle."); },
         &frmTerms::cmdSave, "The term was not stored."},
        {"update", [](frmTerms* w) { Choose(w, "apnea"); w->txtDef->SetText("Changed."); },
         &frmTerms::cmdSave, "The term was not stored."},
        {"delete", [](frmTerms* w) { Choose(w, "apnea"); Responder().QueueYes(); },
         &frmTerms::cmdDelete, "The term was not deleted."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round gets a fresh bank and window; otherwise the insert mode of the "new" case
        // would carry over and turn the update into an insert.
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("terms_bank")).isEmpty());
        frmTerms* w = OpenGlossary();
        w->cmdUnlock->Push();
        c.prepare(w);
        // Taken after prepare, so the state to be kept includes its effects: in the "new" case the
        // count already stands at 8.
        const QStringList list = RowsOf(w->List1);
        const QStringList shown = Display(w);
        const QString count = w->txtCount->Text();
        // Refused only now, so that opening and preparing work normally and just the push below
        // meets the refusal.
        RefuseWrites(QStringLiteral("Terms"));
        QTest::mouseClick((w->*c.button)->widget(), Qt::LeftButton);

        // The last text is compared because in the delete case the question is recorded before the
        // message. That message finds no queued reply and is accepted by default.
        EXPECT_EQ(Responder().Texts().last(), QString::fromLatin1(c.told)
                                                  + QStringLiteral("\rThe question bank refused the change (refused by test)."));
        AllowWrites(QStringLiteral("Terms"));
        EXPECT_EQ(StoredRows(), kFixtureRows);
        EXPECT_EQ(RowsOf(w->List1), list);
        EXPECT_EQ(w->txtTerm->Text(), shown[0]);
        EXPECT_EQ(w->txtDef->Text(), shown[1]);
        EXPECT_EQ(w->txtCount->Text(), count);
        EXPECT_TRUE((w->*c.button)->Enabled()) << "it can be tried again";
        // Closing the window lets the next round's instance() start anew, and clearing the
        // responder keeps this round's requests and replies out of it.
        Window::CloseAll();
        QCoreApplication::processEvents();
        Responder().Clear();
    }
}
