// The review notes window: opened by the hub's "Try New Review Feature", it lists every Recall
// row, shows the chosen note, reads it aloud and, unlocked, adds, updates and deletes notes,
// never the row that keeps the hub's window-size mode.

#include "contents/frmContents.h"
#include "framework/media/SpeechRecorder.h"
#include "support/BankFaults.h"
#include "support/BankTest.h"
#include "support/ListRows.h"
#include "support/RealInput.h"
#include "support/StyledPaste.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"
#include "terms/frmReview.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Gives the tests the notes bank, a way into the window through the hub, and helpers that act as
// the user's clicks and keys. A test works the window, then reads the Recall table back, which
// tells what was stored from what is merely shown. Open() can return null, so its result is
// asserted before use.
class ReviewNotes : public BankTest {
protected:
    // A failed assertion here makes the test framework skip the test body, so no test runs without
    // its bank.
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("notes_bank")).isEmpty()); }

public:
    // The window as the hub's button opens it.
    static frmReview* Open()
    {
        frmContents* hub = frmContents::instance();
        // Lets the events posted while the hub was created run before its button is pushed.
        QCoreApplication::processEvents();
        hub->cmdReview->Push();
        // An ASSERT would need a function that returns nothing; this one records the failure and
        // then returns null.
        EXPECT_TRUE(frmReview::exists());
        // Asks exists() first, because instance() would create the window and hide that the button
        // had not opened it.
        return frmReview::exists() ? frmReview::instance() : nullptr;
    }

    // A click on the list entry at row.
    static void Choose(frmReview* w, int row) { w->List1->SetListIndex(row); }

    // Text typed into a field, its key released.
    static void Type(MagicSpellerTA* field, const QString& text)
    {
        // KeyUp gets the last character as the released key: "d" for "Renamed", a blank for "
        // Shock ", and an empty string for an empty text.
        field->SetText(text);
        field->KeyUp(text.right(1));
    }

    // Gives one "chapter=text" string for each row in ID order, so index 0 is the hub's row and
    // last() is the row with the highest ID.
    static QStringList Notes()
    {
        return Column(QStringLiteral("SELECT Chapter || '=' || Time AS note FROM Recall ORDER BY ID"), "note");
    }

    // The flags stand for New, Update and Delete in that order: (false, true, false) means that
    // only Update is offered.
    static void ExpectButtons(const frmReview* w, bool newOn, bool saveOn, bool deleteOn)
    {
        EXPECT_EQ(w->cmdNew->Enabled(), newOn);
        EXPECT_EQ(w->cmdSave->Enabled(), saveOn);
        EXPECT_EQ(w->cmdDelete->Enabled(), deleteOn);
    }
};

// Index 0 is the hub's row, with no chapter and no text. The two "Airway" notes show what a shared
// name selects, and the apostrophe tests the lookup of a name with a quote.
const QStringList kStoredNotes = {"=", "Trauma=Bleeding control comes first.",
                                  "Airway=Open the airway before anything else.",
                                  "Kate's notes=A note whose name has a quote.", "Airway=A second airway note."};

}  // namespace

TEST_F(ReviewNotes, TheHubsButtonOpensItOnEveryRowInStoredOrder)
{
    frmReview* w = Open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(frmContents::instance()->Visible());
    EXPECT_EQ(w->Title(), QStringLiteral("Covemark Chapter Review"));
    EXPECT_FALSE(w->Resizable());
    // The rows keep the table's order, unlike the glossary's sorted list, and the hub's row is
    // listed too: with the four notes it makes the count of 5.
    EXPECT_EQ(RowsOf(w->List1), QStringList({"", "Trauma", "Airway", "Kate's notes", "Airway"}));
    EXPECT_EQ(w->List1->ListIndex(), -1);
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("5"));
    // The first row, the hub's, is on show: it has no chapter and no text.
    EXPECT_TRUE(w->txtTerm->Text().isEmpty());
    EXPECT_TRUE(w->txtDef->Text().isEmpty());
    EXPECT_TRUE(w->lblTerm->Text().isEmpty());
    EXPECT_FALSE(w->txtTerm->ReadOnly());
    EXPECT_FALSE(w->txtDef->ReadOnly());
    EXPECT_EQ(w->cmdUnlock->Caption(), QStringLiteral("Unlock"));
    ExpectButtons(w, false, false, false);
    EXPECT_TRUE(w->PushButton1->Enabled());
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("txtK"));
    EXPECT_EQ(w->txtLook->Text(), QStringLiteral("txtLook"));
    EXPECT_EQ(w->StaticText2->Text(), QStringLiteral("Beta"));
    EXPECT_EQ(w->StaticText2->TextColor(), QColor(255, 0, 0));
}

TEST_F(ReviewNotes, ChoosingAnEntryShowsTheFirstNoteOfItsName)
{
    frmReview* w = Open();
    ASSERT_TRUE(w);
    Choose(w, 3);
    EXPECT_EQ(w->txtTerm->Text(), QStringLiteral("Kate's notes"));
    EXPECT_EQ(w->txtDef->Text(), QStringLiteral("A note whose name has a quote."));
    EXPECT_EQ(w->lblDef->Text(), w->txtDef->Text());
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("Kate's notes"));
    // A choice offers Delete alone; Update waits for an edit.
    ExpectButtons(w, false, false, true);

    // Both "Airway" entries show the first airway note.
    Choose(w, 4);
    // Row 4's own text is "A second airway note.". The lookup goes by name and stops at the first
    // match, so choosing either entry gives the text of row 2.
    EXPECT_EQ(w->txtDef->Text(), QStringLiteral("Open the airway before anything else."));
}

TEST_F(ReviewNotes, TheLockAndTheKeysSwitchTheButtons)
{
    frmReview* w = Open();
    ASSERT_TRUE(w);
    // The fields are writable from the opening, so the first push only turns the buttons on. The
    // second makes the fields read-only and turns all three off.
    w->cmdUnlock->Push();
    EXPECT_EQ(w->cmdUnlock->Caption(), QStringLiteral("Lock"));
    ExpectButtons(w, true, true, true);
    w->cmdUnlock->Push();
    EXPECT_TRUE(w->txtTerm->ReadOnly());
    EXPECT_TRUE(w->txtDef->ReadOnly());
    ExpectButtons(w, false, false, false);

    // The fields are read-only now, but text set from code still goes in and the key handler still
    // runs. A key in the name only refreshes the large label; a key in the text also offers
    // Update.
    Type(w->txtTerm, QStringLiteral("Renamed"));
    EXPECT_EQ(w->lblTerm->Text(), QStringLiteral("Renamed"));
    ExpectButtons(w, false, false, false);
    Type(w->txtDef, QStringLiteral("New text"));
    EXPECT_EQ(w->lblDef->Text(), QStringLiteral("New text"));
    ExpectButtons(w, false, true, false);
}

TEST_F(ReviewNotes, NewThenUpdateInsertsTrimmedAndListsAsTypedUntilTheWindowCloses)
{
    frmReview* w = Open();
    ASSERT_TRUE(w);
    w->cmdUnlock->Push();
    w->cmdNew->Push();
    // The count goes from 5 to 6 at once, though the table keeps its 5 rows until Update inserts
    // the note.
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("6"));
    EXPECT_EQ(w->txtLook->Text(), QStringLiteral("New"));
    ExpectButtons(w, false, true, false);
    Type(w->txtTerm, QStringLiteral(" Shock "));
    Type(w->txtDef, QStringLiteral("Keep the patient warm. "));
    w->cmdSave->Push();
    // The table gets the trimmed texts while the list keeps the typed blanks, so the entry " Shock
    // " and the stored chapter "Shock" differ.
    EXPECT_EQ(Notes().last(), QStringLiteral("Shock=Keep the patient warm."));
    EXPECT_EQ(RowsOf(w->List1).last(), QStringLiteral(" Shock "));
    ExpectButtons(w, true, false, true);

    // Still in insert mode: another Update adds another note.
    Choose(w, 1);
    Type(w->txtDef, QStringLiteral("Changed"));
    w->cmdSave->Push();
    // The 5 fixture rows, "Shock" and this second insert make 7. Choosing an entry did not end
    // insert mode, so the fields went into a new row under the chosen name.
    EXPECT_EQ(Notes().size(), 7);
    EXPECT_EQ(Notes()[1], kStoredNotes[1]) << "the chosen note is unchanged";
    EXPECT_EQ(Notes().last(), QStringLiteral("Trauma=Changed"));
}

TEST_F(ReviewNotes, UpdateChangesTheNoteOnShowAndLeavesTheHubsMode)
{
    frmReview* w = Open();
    ASSERT_TRUE(w);
    Choose(w, 1);
    Type(w->txtDef, QStringLiteral("Pressure, then a tourniquet.  "));
    w->cmdSave->Push();
    EXPECT_EQ(Notes()[1], QStringLiteral("Trauma=Pressure, then a tourniquet."));
    // A successful Update turns itself off and offers New and Delete, even though the window was
    // never unlocked.
    ExpectButtons(w, true, false, true);

    // The hub's row takes a chapter and a text; its mode stays.
    Choose(w, 0);
    Type(w->txtTerm, QStringLiteral("Overview"));
    Type(w->txtDef, QStringLiteral("How to use these notes."));
    w->cmdSave->Push();
    EXPECT_EQ(Notes()[0], QStringLiteral("Overview=How to use these notes."));
    // The mode is kept in the Count column of the same row, so an update may write the chapter and
    // the text but must leave this column alone.
    EXPECT_EQ(Value(QStringLiteral("SELECT Count FROM Recall WHERE ID = 1"), "Count"), QStringLiteral("Max"));
}

// The window's own "Paste" keeps what Ctrl+V keeps of a styled copy: its words, with no object
// character where a picture stood.
TEST_F(ReviewNotes, PasteOfAStyledCopyWithPicturesStoresOnlyItsText)
{
    frmReview* w = Open();
    ASSERT_TRUE(w);
    Choose(w, 1);
    // Emptied first, so that the words stored below can come only from the paste.
    w->txtDef->SetText(QString());
    styledpaste::PutOnTheClipboard();
    // No key is released here and a choice leaves Update off, so the paste itself has to offer
    // Update for the next click to store anything.
    real::Click(w->PushButton1);
    real::Click(w->cmdSave);
    real::Pump();

    EXPECT_EQ(Notes()[1], QStringLiteral("Trauma=") + styledpaste::KeptInSeveralLines());
}

TEST_F(ReviewNotes, DeleteAsksThenRemovesOneNoteButNeverTheHubsRow)
{
    frmReview* w = Open();
    ASSERT_TRUE(w);
    Choose(w, 1);
    // The answer is queued before the push, because the question comes up and is answered while
    // Push() runs.
    Responder().QueueNo();
    w->cmdDelete->Push();
    EXPECT_EQ(Notes(), kStoredNotes);
    // The question is looked up among those with No as the default answer, so this also checks the
    // default.
    EXPECT_EQ(Responder().Questions(DefaultAnswer::No),
              QStringList{QStringLiteral("Do you really want to delete definition Trauma? ")});

    Responder().QueueYes();
    w->cmdDelete->Push();
    EXPECT_EQ(Responder().Texts().last(), QStringLiteral("Do you really want to delete definition Trauma? "));
    EXPECT_FALSE(Notes().contains(kStoredNotes[1]));
    EXPECT_EQ(RowsOf(w->List1), QStringList({"", "Airway", "Kate's notes", "Airway"}));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("4"));
    EXPECT_FALSE(w->cmdDelete->Enabled());
    EXPECT_EQ(w->txtTerm->Text(), QStringLiteral("Trauma")) << "the deleted note stays on show";

    // Update now has no note to change: nothing is overwritten.
    Type(w->txtDef, QStringLiteral("Written over?"));
    w->cmdSave->Push();
    // The count shows that no row was inserted in place of the deleted one, and the next check
    // that no remaining row took the text.
    EXPECT_EQ(Notes().size(), 4);
    EXPECT_FALSE(Notes().join(QLatin1Char('|')).contains(QStringLiteral("Written over?")));

    // The first row keeps the hub's mode and is never deleted.
    Choose(w, 0);
    // Yes is queued so that a refusal by the user cannot be what keeps the row.
    Responder().QueueYes();
    w->cmdDelete->Push();
    EXPECT_EQ(Notes().first(), QStringLiteral("="));
    // Reads whichever row comes first rather than ID 1: had the hub's row gone, "Airway" would be
    // first and the mode would not be "Max".
    EXPECT_EQ(Value(QStringLiteral("SELECT Count FROM Recall ORDER BY ID LIMIT 1"), "Count"), QStringLiteral("Max"));
}

TEST_F(ReviewNotes, AnEntryThatNoLongerNamesANoteChangesNothing)
{
    frmReview* w = Open();
    ASSERT_TRUE(w);
    Choose(w, 1);
    // Renames the note in the table only. The list entry keeps "Trauma", a name that no row has
    // any more.
    Type(w->txtTerm, QStringLiteral("Bleeding"));
    w->cmdSave->Push();
    EXPECT_EQ(RowsOf(w->List1)[1], QStringLiteral("Trauma")) << "the list keeps the old name";

    // Leaves row 1 first, so that choosing it again is a real change and looks the name up anew.
    Choose(w, 2);
    Choose(w, 1);   // "Trauma" now names no note
    EXPECT_TRUE(w->txtDef->Text().isEmpty());
    Type(w->txtDef, QStringLiteral("Lost"));
    w->cmdSave->Push();
    EXPECT_FALSE(Notes().join(QLatin1Char('|')).contains(QStringLiteral("Lost")));
}

TEST_F(ReviewNotes, ReadSpeaksTheFieldsAndExitStopsAndShowsTheHub)
{
    frmReview* w = Open();
    ASSERT_TRUE(w);
    Choose(w, 2);
    // Drops whatever was spoken during the opening and the choice, so the list below holds the
    // requests of Read alone.
    SpokenTexts().Clear();
    w->cmdRead->Push();
    // A blank marked true goes first, the same request that Exit ends with. The name with " !" and
    // the text with " ." follow unmarked, in that order.
    const QList<SpeechRecorder::Request> expected = {
        {QStringLiteral(" "), true},
        {QStringLiteral("Airway !"), false},
        {QStringLiteral("Open the airway before anything else. ."), false},
    };
    EXPECT_EQ(SpokenTexts().Requests(), expected);

    w->cmdExit->Push();
    // Exit leaves the window to a deferred delete; until it is delivered here, exists() could
    // still find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmReview::exists());
    EXPECT_TRUE(frmContents::instance()->Visible());
    EXPECT_EQ(SpokenTexts().Requests().last(), (SpeechRecorder::Request{QStringLiteral(" "), true}));
}

TEST_F(ReviewNotes, ARefusedNoteIsNotListedAndKeepsTheTyping)
{
    frmReview* w = Open();
    ASSERT_TRUE(w);
    w->cmdUnlock->Push();
    w->cmdNew->Push();
    Type(w->txtTerm, QStringLiteral("Shock"));
    Type(w->txtDef, QStringLiteral("Keep the patient warm."));
    // Taken after New and before Update, so the later comparison shows only what the refused
    // Update did to the list.
    const QStringList list = RowsOf(w->List1);
    // Set up after New has been pushed, so that Update is the step that meets the refusal.
    RefuseWrites(QStringLiteral("Recall"));
    QTest::mouseClick(w->cmdSave->widget(), Qt::LeftButton);

    EXPECT_EQ(Responder().Texts(), QStringList{QStringLiteral("The review note was not stored.\rThe question bank "
                                                              "refused the change (refused by test).")});
    EXPECT_EQ(Notes(), kStoredNotes);
    EXPECT_EQ(RowsOf(w->List1), list);
    EXPECT_EQ(w->txtTerm->Text(), QStringLiteral("Shock"));
    EXPECT_EQ(w->txtDef->Text(), QStringLiteral("Keep the patient warm."));
    // The buttons are as New left them: Update is still offered, so the kept typing can be stored
    // by another try.
    ExpectButtons(w, false, true, false);
}
