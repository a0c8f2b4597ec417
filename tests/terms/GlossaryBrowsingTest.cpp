// Browsing the glossary: choosing a term, searching, the labels that follow the fields, reading
// an entry aloud, and leaving.

#include "terms/GlossaryFixture.h"

#include "framework/media/SpeechRecorder.h"

namespace {

// The definitions of rows 3, 4 and 7 of the fixture bank, repeated so that the whole display can
// be compared.
const QString kObrien = QStringLiteral("A sign named after a doctor, with a quote in its name.");
const QString kLowerCroup = QStringLiteral("A viral illness with a barking cough (lower case).");
const QString kApnea = QStringLiteral("The absence of breathing.");

using Request = SpeechRecorder::Request;

}  // namespace

TEST_F(GlossaryTest, ChoosingATermShowsItOverAFreshConnectionAndEnablesDelete)
{
    frmTerms* w = OpenGlossary();
    // Kept only to compare addresses: after Choose another connection is expected in its place, so
    // this pointer must not be followed.
    const Database* opening = w->QRVL2D.get();
    Choose(w, QStringLiteral("O'Brien sign"));
    EXPECT_EQ(Display(w), DisplayOf(QStringLiteral("O'Brien sign"), kObrien));
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("O'Brien sign"));
    EXPECT_NE(w->QRVL2D.get(), opening);
    EXPECT_EQ(EditButtons(w), std::vector<bool>({false, false, true})) << "Delete, though locked";
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("7"));
    // The field still holds its initial text; it is New that writes into it.
    EXPECT_EQ(w->txtLook->Text(), QStringLiteral("txtLook"));
}

// The list and the table meet by the text alone, without regard to case: either twin shows the
// row the bank returns first.
TEST_F(GlossaryTest, TermsThatDifferOnlyInCaseShowTheRowStoredFirst)
{
    frmTerms* w = OpenGlossary();
    for (const char* twin : {"Croup", "croup"}) {
        SCOPED_TRACE(twin);
        Choose(w, QString::fromUtf8(twin));
        // "croup" has ID 4 and "Croup" ID 5, so a click on "Croup" is also expected to show the
        // lower-case entry.
        EXPECT_EQ(Display(w), DisplayOf(QStringLiteral("croup"), kLowerCroup));
    }
}

TEST_F(GlossaryTest, SearchFindsTheWholeTermApartFromCaseOrTheUsersPattern)
{
    struct Case {
        const char* typed;
        const char* shown;   // nullptr: nothing found
    };
    // The typed text acts as a pattern: % stands for any run of characters and _ for exactly one.
    // So "_pnea" finds "apnea", and the % in "50% rule" matches the stored percent sign itself.
    const Case cases[] = {
        {"TOURNIQUET", "Tourniquet"},
        {"tourn", nullptr},              // a beginning alone finds nothing
        {"tourn%", "Tourniquet"},        // unless the user adds the wildcard
        {"o'brien sign", "O'Brien sign"},
        {"_pnea", "apnea"},
        {"50% rule", "50% rule"},
        {"x' OR '1'='1", nullptr},       // a quote is part of the text, never of the statement
    };
    frmTerms* w = OpenGlossary();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Search(w, QString::fromUtf8(c.typed));
        // A miss must blank the field: "tourn" comes right after a hit, and a stale "Tourniquet"
        // would look like a find.
        EXPECT_EQ(w->txtTerm->Text(), c.shown ? QString::fromUtf8(c.shown) : QString());
        EXPECT_EQ(w->lblTerm->Text(), w->txtTerm->Text());
        EXPECT_EQ(w->lblSearch->Text(), QStringLiteral("Click To Clear"));
    }
    EXPECT_EQ(RowsOf(w->List1), SortedFixtureTerms()) << "the list is not filtered";
    EXPECT_EQ(w->List1->ListIndex(), -1);
    // Choosing from the list fills txtK and enables Delete; a search does neither.
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("txtK"));
    EXPECT_EQ(EditButtons(w), std::vector<bool>({false, false, false}));
    EXPECT_EQ(StoredRows().size(), 7);
}

TEST_F(GlossaryTest, ClickingTheSearchCaptionClearsTheSearchAndKeepsTheEntry)
{
    frmTerms* w = OpenGlossary();
    Search(w, QStringLiteral("apnea"));
    EXPECT_FALSE(w->lblSearch->MouseDown(0, 0));
    EXPECT_EQ(w->txtSearch->Text(), QString());
    EXPECT_EQ(w->lblSearch->Text(), QStringLiteral("Search"));
    // Emptying the search field must not count as a search for nothing, which would blank the
    // entry.
    EXPECT_EQ(Display(w), DisplayOf(QStringLiteral("apnea"), kApnea));
}

TEST_F(GlossaryTest, TheLabelsFollowTheFieldsAndOnlyTheDefinitionEnablesUpdate)
{
    frmTerms* w = OpenGlossary();
    Choose(w, QStringLiteral("apnea"));
    // The lock button is not pushed in this test; after a choice the keys must reach the fields
    // all the same.
    Type(w->txtTerm, QStringLiteral("X"));
    EXPECT_EQ(w->lblTerm->Text(), w->txtTerm->Text());
    // The comparison above would also hold if neither control had taken the key, so the typed
    // letter is looked for as well.
    EXPECT_TRUE(w->lblTerm->Text().contains(QLatin1Char('X')));
    EXPECT_EQ(EditButtons(w), std::vector<bool>({false, false, true})) << "the term field changes no button";
    QTest::keyClick(w->txtTerm->widget(), Qt::Key_Return);
    EXPECT_EQ(w->txtTerm->Text(), QStringLiteral("apneaX")) << "the term is one line";

    Type(w->txtDef, QStringLiteral("Y"));
    EXPECT_EQ(w->lblDef->Text(), w->txtDef->Text());
    EXPECT_TRUE(w->lblDef->Text().contains(QLatin1Char('Y')));
    // Typing in the definition turns Update on and Delete off.
    EXPECT_EQ(EditButtons(w), std::vector<bool>({false, true, false}));
}

TEST_F(GlossaryTest, ReadStopsSpeechAndQueuesTheEntryAsItStandsInTheFields)
{
    frmTerms* w = OpenGlossary();
    Choose(w, QStringLiteral("apnea"));
    // Set in the field and never saved, so the stored definition differs and reading from the bank
    // would show up below.
    w->txtDef->SetText(QStringLiteral("Not breathing, unsaved."));
    w->cmdRead->Push();
    // The blank marked true stops the current speech, and the texts marked false queue behind it.
    // Each field gets its own ending, even after a full stop: "unsaved." becomes "unsaved. .".
    EXPECT_EQ(SpokenTexts().Requests(), QList<Request>({{" ", true},
                                                         {"apnea !", false},
                                                         {"Not breathing, unsaved. .", false}}));

    SpokenTexts().Clear();
    w->txtTerm->SetText(QString());
    w->txtDef->SetText(QString());
    w->cmdRead->Push();
    // Empty fields are not skipped; their endings are still queued.
    EXPECT_EQ(SpokenTexts().Requests(), QList<Request>({{" ", true}, {" !", false}, {" .", false}}));
}

TEST_F(GlossaryTest, ExitClosesTheWindowAndLetsTheSpeechGoOn)
{
    frmTerms* w = OpenGlossary();
    w->cmdRead->Push();
    // Read puts the blank first, so finishing it moves the speech on to the entry, and the check
    // below is about real text.
    SpokenTexts().FinishCurrent();   // the stopping blank
    ASSERT_TRUE(SpokenTexts().Speaking());
    const QStringList before = SpokenTexts().Log();

    w->cmdExit->Push();
    // Deletions put off with deleteLater wait for an event loop, and none runs here, so they are
    // carried out by hand before exists() is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmTerms::exists());
    EXPECT_TRUE(SpokenTexts().Speaking());
    EXPECT_EQ(SpokenTexts().Log(), before) << "nothing is cut off";
}
