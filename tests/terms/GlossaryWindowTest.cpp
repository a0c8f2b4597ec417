// Opening the glossary window: the sorted list, the count, the first stored entry on show, the
// designed states, and what a second "Show" and a fresh opening read.

#include "terms/GlossaryFixture.h"

#include "framework/Application.h"

#include <QFile>

#include <algorithm>

namespace {

// Must match the fixture bank's stored text character for character, as the tests compare it with
// what the fields show.
const QString kTourniquet = QStringLiteral("A band tightened around a limb to stop bleeding.");

}  // namespace

// The list and the fields follow different orders: the list is sorted, while the fields show the
// row stored first. That is why the two are checked apart.
TEST_F(GlossaryTest, OpensWithEveryTermSortedCountedAndTheFirstStoredRowShown)
{
    frmTerms* w = OpenGlossary();
    EXPECT_EQ(w->Title(), QStringLiteral("Terminology Library"));
    EXPECT_EQ(RowsOf(w->List1), SortedFixtureTerms());
    EXPECT_EQ(w->List1->ListIndex(), -1) << "nothing is chosen by the opening";
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("7"));
    // Stored first, though not first in the list.
    EXPECT_EQ(Display(w), DisplayOf(QStringLiteral("Tourniquet"), kTourniquet));
    EXPECT_EQ(w->txtSearch->Text(), QString());
    EXPECT_EQ(w->lblSearch->Text(), QStringLiteral("Search"));
}

TEST_F(GlossaryTest, OpensLockedInEditModeWithEditableFields)
{
    frmTerms* w = OpenGlossary();
    EXPECT_EQ(w->cmdUnlock->Caption(), QStringLiteral("Unlock"));
    // The caption offers "Unlock", yet the fields below take typing: what is off at the opening is
    // the three edit buttons, not the text.
    EXPECT_EQ(EditButtons(w), std::vector<bool>({false, false, false}));
    for (PushButton* button : {w->cmdRead, w->cmdUnlock, w->cmdCreate, w->cmdExit})
        EXPECT_TRUE(button->Enabled() && button->Visible()) << button->Name().toStdString();
    EXPECT_FALSE(w->PushButton1->Visible()) << "Paste is never shown";
    EXPECT_FALSE(w->txtTerm->ReadOnly());
    EXPECT_FALSE(w->txtDef->ReadOnly());
    EXPECT_TRUE(w->txtCount->ReadOnly());
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("txtK"));
    EXPECT_EQ(w->txtLook->Text(), QStringLiteral("txtLook"));
    EXPECT_FALSE(w->txtK->Visible());
    EXPECT_FALSE(w->txtLook->Visible());
    EXPECT_FALSE(w->Canvas1->Backdrop()) << "the term and definition cover the picture panel";
    EXPECT_TRUE(w->Canvas2->Backdrop()) << "the title art";
}

TEST_F(GlossaryTest, DuplicateAndEmptyTermsEachGetAListRowAndCount)
{
    // Runs before the window opens, because the opening reads the table: the 7 fixture rows and
    // these 2 make the 9 counted below.
    Execute(QStringLiteral("INSERT INTO Terms (terms, def) VALUES ('Tourniquet', 'again'), ('', 'no term')"));
    frmTerms* w = OpenGlossary();
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("9"));
    const QStringList rows = RowsOf(w->List1);
    EXPECT_EQ(rows.count(QStringLiteral("Tourniquet")), 2);
    EXPECT_EQ(rows.first(), QString()) << "the empty term sorts first";
}

TEST_F(GlossaryTest, AnEmptyGlossaryOpensWithNothingShown)
{
    // Leaves no first row to show, so the fields must come up empty and the count must read "0",
    // not blank.
    Execute(QStringLiteral("DELETE FROM Terms"));
    frmTerms* w = OpenGlossary();
    EXPECT_EQ(w->List1->ListCount(), 0);
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("0"));
    EXPECT_EQ(Display(w), DisplayOf(QString(), QString()));
}

TEST_F(GlossaryTest, ShowingAgainReadsNothingButAFreshOpeningReadsTheTable)
{
    frmTerms* w = OpenGlossary();
    // Moves the fields off the first stored row. Had the second opening read the table again, they
    // would be back on "Tourniquet".
    Choose(w, QStringLiteral("apnea"));
    // Goes straight to the table behind the open window, so only a new read can raise the count
    // from 7 to 8.
    Execute(QStringLiteral("INSERT INTO Terms (terms, def) VALUES ('Stridor', 'A high-pitched sound.')"));

    EXPECT_EQ(OpenGlossary(), w) << "the same window comes to the front";
    EXPECT_EQ(RowsOf(w->List1), SortedFixtureTerms());
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("7"));
    EXPECT_EQ(w->txtTerm->Text(), QStringLiteral("apnea"));

    w->cmdExit->Push();
    // The closed window is destroyed by a deferred delete, which waits until it is delivered here.
    // Before that, the next opening could get the old window with its old list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(frmTerms::exists());
    // The old pointer refers to a destroyed window, so it is replaced before any further use.
    w = OpenGlossary();
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("8"));
    EXPECT_TRUE(RowsOf(w->List1).contains(QStringLiteral("Stridor")));
}

TEST_F(GlossaryTest, ABankThatCannotBeOpenedEndsTheProgram)
{
    ASSERT_TRUE(QFile::remove(BankPath()));
    // Nothing is shown here: creating the window is enough to try the bank and report the failure.
    frmTerms::instance();
    EXPECT_EQ(Responder().Texts(), QStringList{CannotOpenMessage(QStringLiteral("The file does not exist."))});
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(GlossaryTest, TheShippedGlossaryOpensInOrderAndCounted)
{
    ASSERT_FALSE(InstallSampleBank().isEmpty());
    frmTerms* w = OpenGlossary();
    const QStringList rows = RowsOf(w->List1);
    // The expected count comes from the table itself, so the test still holds when terms are added
    // to the shipped glossary.
    EXPECT_EQ(w->txtCount->Text(), Value(QStringLiteral("SELECT COUNT(*) AS n FROM Terms"), QStringLiteral("n")));
    EXPECT_EQ(rows.size(), w->txtCount->Text().toInt());
    // An empty list would pass the size and order checks; this lower bound makes them mean
    // something.
    EXPECT_GT(rows.size(), 100);
    // The comparison ignores case and is strict, so equal neighbours pass: "Apnea" next to "apnea"
    // is in order either way round.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }));
}
