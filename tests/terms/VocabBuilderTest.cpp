// The vocabulary test builder: opening over the glossary, moving words across in both
// directions (each change stored at once), the duplicate question, "Clear List", the spoken
// help and the hand-over to the printing centre.

#include "terms/GlossaryFixture.h"

#include "framework/media/SpeechRecorder.h"
#include "framework/printing/Printing.h"
#include "support/PrintedJob.h"
#include "printing/frmBuild.h"
#include "support/BankFaults.h"
#include "terms/frmVocab.h"

#include <QTest>

#include <functional>

// Runs on a bank whose glossary holds seven terms and whose stored test holds two words, O'Brien
// sign and then APNEA. A change shows in up to three places, which the tests compare: the two
// lists, the count fields and the Vocab table. The expected counts below all start from these
// seven and two.
class VocabBuilderTest : public GlossaryTest {
protected:
    // Replaces the inherited set-up without calling it, so the bank in place is vocab_bank. The
    // assertion ends the test here if nothing was installed, before a window can open on it.
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("vocab_bank")).isEmpty()); }

public:
    // The builder as the user reaches it: from the glossary's "Create Custom Test".
    static frmVocab* OpenBuilder()
    {
        // Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a pointer. A builder that did not open is recorded as a failure,
        // and the test still goes on with what instance() returns.
        frmTerms* glossary = OpenGlossary();
        glossary->cmdCreate->Push();
        EXPECT_TRUE(frmVocab::exists());
        QCoreApplication::processEvents();
        return frmVocab::instance();
    }


    // A double-click on the first row that reads word: the click chooses it, then the double-click.
    static void DoubleClick(ListBox* list, const QString& word)
    {
        // A fatal failure inside ChooseRow leaves only ChooseRow. The wrapper makes this function
        // return too, so that no double-click is sent to whichever row happened to be chosen
        // before.
        ASSERT_NO_FATAL_FAILURE(ChooseRow(list, word));
        list->DoubleClick();
    }

    // Gives each stored word as "term|definition" in ID order. A newly added word therefore comes
    // last, and last() is how the tests read what was just stored.
    static QStringList StoredTest()
    {
        return Column(QStringLiteral("SELECT Terms || '|' || Def AS word FROM Vocab ORDER BY ID"),
                      QStringLiteral("word"));
    }
};

TEST_F(VocabBuilderTest, OpensOverTheGlossaryWithBothListsSortedAndCounted)
{
    frmVocab* builder = OpenBuilder();
    EXPECT_EQ(builder->Title(), QStringLiteral("Create Vocabulary Test"));
    EXPECT_EQ(builder->Width(), 703);
    EXPECT_EQ(builder->Height(), 511);
    EXPECT_TRUE(builder->Visible());
    EXPECT_TRUE(frmTerms::instance()->Visible()) << "the glossary stays open behind it";

    EXPECT_EQ(RowsOf(builder->List1), SortedFixtureTerms()) << "words already in the test are listed too";
    // The list is sorted while the table is not: O'Brien sign was stored before APNEA, but APNEA
    // is shown first.
    EXPECT_EQ(RowsOf(builder->List2), (QStringList{"APNEA", "O'Brien sign"}));
    EXPECT_EQ(builder->txtCountWords->Text(), QStringLiteral("7"));
    EXPECT_EQ(builder->txtCount->Text(), QStringLiteral("2"));

    frmTerms::instance()->cmdCreate->Push();
    EXPECT_EQ(frmVocab::instance(), builder) << "a second press brings the same window forward";
}

TEST_F(VocabBuilderTest, EmptyTablesOpenEmptyListsCountedZero)
{
    // Both tables are emptied before the builder exists, because it fills its lists when it is
    // created. It is made directly through instance() here, without passing through the glossary.
    Execute(QStringLiteral("DELETE FROM Vocab"));
    Execute(QStringLiteral("DELETE FROM Terms"));
    frmVocab* builder = frmVocab::instance();
    EXPECT_EQ(builder->List1->ListCount(), 0);
    EXPECT_EQ(builder->List2->ListCount(), 0);
    EXPECT_EQ(builder->txtCountWords->Text(), QStringLiteral("0"));
    EXPECT_EQ(builder->txtCount->Text(), QStringLiteral("0"));
}

TEST_F(VocabBuilderTest, AddingAWordStoresItTrimmedAndMovesItAcross)
{
    // Blanks are put around both the term and its definition before the windows read them. The
    // left list then shows " Tourniquet " with its blanks, while the row stored later must read
    // "Tourniquet|A band.", so display and storage can be told apart.
    Execute(QStringLiteral("UPDATE Terms SET terms = ' Tourniquet ', def = ' A band. ' WHERE ID = 1"));
    frmVocab* builder = OpenBuilder();
    DoubleClick(builder->List1, QStringLiteral(" Tourniquet "));

    EXPECT_TRUE(Responder().Texts().isEmpty()) << "a new word asks nothing";
    EXPECT_EQ(StoredTest().last(), QStringLiteral("Tourniquet|A band."));
    EXPECT_EQ(RowsOf(builder->List2).last(), QStringLiteral(" Tourniquet ")) << "added at the end, not sorted in";
    EXPECT_FALSE(RowsOf(builder->List1).contains(QStringLiteral(" Tourniquet ")));
    // Two stored words and the new one make 3. The other field still says 7 although the left list
    // has lost a row, so it is no count of the rows now shown there.
    EXPECT_EQ(builder->txtCount->Text(), QStringLiteral("3"));
    EXPECT_EQ(builder->txtCountWords->Text(), QStringLiteral("7")) << "the glossary count does not move";
}

TEST_F(VocabBuilderTest, AWordAlreadyInTheTestAsksBeforeADuplicate)
{
    const struct {
        bool yes;
        int storedRows;
        const char* count;
    } cases[] = {{false, 2, "2"}, {true, 3, "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yes ? "Yes" : "No");
        // Each pass installs the bank afresh, so both answers start from two stored words: No
        // leaves 2, Yes makes 3.
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("vocab_bank")).isEmpty());
        frmVocab* builder = OpenBuilder();
        // The answer is queued first because the question comes up, and must be answered, while
        // the double-click is still being handled.
        c.yes ? Responder().QueueYes() : Responder().QueueNo();
        DoubleClick(builder->List1, QStringLiteral("O'Brien sign"));

        EXPECT_EQ(Responder().Texts().value(0),
                  QStringLiteral("You already have the word O'Brien sign in your vocabulary test.  Do you want a "
                                 "duplicate word added?"));
        // Questions(DefaultAnswer::No) picks out the questions that default to No, as the one for
        // "Clear List" does. The duplicate question was asked, as the text above shows, but must
        // not be among them.
        EXPECT_EQ(Responder().Questions(DefaultAnswer::No), QStringList()) << "a duplicate takes nothing away";
        EXPECT_EQ(StoredTest().size(), c.storedRows);
        EXPECT_EQ(RowsOf(builder->List2).count(QStringLiteral("O'Brien sign")), c.yes ? 2 : 1);
        EXPECT_EQ(builder->txtCount->Text(), QString::fromLatin1(c.count));
        // instance() hands back a builder that is still open, so one left over would carry this
        // pass's lists into the next. The queued answers and recorded texts are cleared for the
        // same reason.
        Window::CloseAll();
        QCoreApplication::processEvents();
        Responder().Clear();
    }
}

TEST_F(VocabBuilderTest, TheLookUpIgnoresCaseAndUsesTheWordChosenBefore)
{
    frmVocab* builder = OpenBuilder();
    // The left list offers "apnea" and the test holds "APNEA". The single recorded text shows that
    // the look-up matched them despite the case.
    Responder().QueueYes();
    DoubleClick(builder->List1, QStringLiteral("apnea"));
    EXPECT_EQ(Responder().Texts().size(), 1) << "APNEA in the test is the same word";

    // The row at the left is already chosen; choosing a word at the right afterwards makes the
    // look-up go by that word, which differs, so nothing is asked.
    Responder().Clear();
    // The order of these two choices is the point: left first, right last. The double-click is
    // then sent straight to the list, because the DoubleClick helper would choose the left row
    // again and make it the latest choice.
    builder->List1->SetListIndex(RowsOf(builder->List1).indexOf(QStringLiteral("Croup")));
    builder->List2->SetListIndex(RowsOf(builder->List2).indexOf(QStringLiteral("O'Brien sign")));
    builder->List1->DoubleClick();
    EXPECT_TRUE(Responder().Texts().isEmpty());
    // Terms equal apart from case: the first stored one is copied, whichever was double-clicked.
    EXPECT_EQ(StoredTest().last(), QStringLiteral("croup|A viral illness with a barking cough (lower case)."));
}

TEST_F(VocabBuilderTest, RemovingAWordDeletesOneCopyAndPutsItBackAtTheEnd)
{
    // The test now holds O'Brien sign, APNEA and a second O'Brien sign. The different definition
    // marks the later copy, so that the end of the test can tell which of the two was deleted.
    Execute(QStringLiteral("INSERT INTO Vocab (Terms, Def) VALUES ('O''Brien sign', 'second copy')"));
    frmVocab* builder = OpenBuilder();
    DoubleClick(builder->List2, QStringLiteral("O'Brien sign"));

    // Three rows less one leaves two. The row that goes is the earlier one, since the last check
    // of this test finds "second copy" still stored.
    EXPECT_EQ(StoredTest().size(), 2) << "one copy goes, the other stays";
    EXPECT_EQ(RowsOf(builder->List2).count(QStringLiteral("O'Brien sign")), 1);
    EXPECT_EQ(RowsOf(builder->List1).last(), QStringLiteral("O'Brien sign"));
    EXPECT_EQ(builder->txtCount->Text(), QStringLiteral("2"));

    // Count is the user's field: an edit there is counted on from.
    builder->txtCount->SetText(QStringLiteral("10"));
    DoubleClick(builder->List2, QStringLiteral("APNEA"));
    // The count is taken from the field and not from the rows: 10 less 1 gives 9, although just
    // one word is left in the list.
    EXPECT_EQ(builder->txtCount->Text(), QStringLiteral("9"));
    EXPECT_EQ(StoredTest(), QStringList{"O'Brien sign|second copy"});
}

TEST_F(VocabBuilderTest, ClearListEmptiesTheTestOnlyWhenConfirmed)
{
    frmVocab* builder = OpenBuilder();
    // A third word is added first, so the refusal below must leave 3 rows, and the word's absence
    // from the left list can be checked after the clearing.
    DoubleClick(builder->List1, QStringLiteral("Tourniquet"));

    Responder().QueueNo();
    builder->cmdClear->Push();
    // The question has to be one that defaults to No, since clearing cannot be undone. Comparing
    // the whole list also shows that it was asked exactly once.
    EXPECT_EQ(Responder().Questions(DefaultAnswer::No),
              QStringList{QStringLiteral("Do you really want to delete this vocabulary test ?  This process cannot be undone.")});
    EXPECT_EQ(StoredTest().size(), 3);
    EXPECT_EQ(builder->List2->ListCount(), 3);

    Responder().QueueYes();
    builder->cmdClear->Push();
    EXPECT_EQ(Responder().Texts().last(),
              QStringLiteral("Do you really want to delete this vocabulary test ?  This process cannot be undone."));
    EXPECT_TRUE(StoredTest().isEmpty());
    EXPECT_EQ(builder->List2->ListCount(), 0);
    EXPECT_EQ(builder->txtCount->Text(), QStringLiteral("0"));
    // The word left this list when it was added. Removing it by a double-click would put it back
    // at the end, but clearing does not.
    EXPECT_FALSE(RowsOf(builder->List1).contains(QStringLiteral("Tourniquet"))) << "the left list is not refilled";
}

TEST_F(VocabBuilderTest, AWordListedWithBlanksGoesBackByItsOwnRow)
{
    // Listed as the glossary holds it, stored trimmed: the removal still finds its row.
    Execute(QStringLiteral("UPDATE Terms SET terms = '  Tourniquet ' WHERE ID = 1"));
    frmVocab* builder = OpenBuilder();
    DoubleClick(builder->List1, QStringLiteral("  Tourniquet "));
    // Without this stop the test could pass for nothing: if the word had never been stored, the
    // two original rows expected after the removal would be there anyway.
    ASSERT_EQ(StoredTest().size(), 3);

    DoubleClick(builder->List2, QStringLiteral("  Tourniquet "));
    EXPECT_EQ(StoredTest(), (QStringList{"O'Brien sign|A sign named after a doctor, with a quote in its name.",
                                         "APNEA|The absence of breathing."}));
    EXPECT_EQ(RowsOf(builder->List1).last(), QStringLiteral("  Tourniquet "));
    EXPECT_FALSE(RowsOf(builder->List2).contains(QStringLiteral("  Tourniquet ")));
    EXPECT_EQ(builder->txtCount->Text(), QStringLiteral("2"));

    // Added again: the look-up trims too, so the word is no duplicate of anything and asks nothing.
    DoubleClick(builder->List1, QStringLiteral("  Tourniquet "));
    // The recorded texts cover the whole test, so this also shows that neither the first adding
    // nor the removal asked or reported anything.
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST_F(VocabBuilderTest, AWordWhoseRowIsGoneStaysWhereItIs)
{
    frmVocab* builder = OpenBuilder();
    // The row is deleted after the builder has filled its lists, so the right list still shows
    // APNEA while the table no longer has it. The double-click then finds no row to delete.
    Execute(QStringLiteral("DELETE FROM Vocab WHERE Terms = 'APNEA'"));   // another window took it meanwhile
    const QStringList left = RowsOf(builder->List1);
    DoubleClick(builder->List2, QStringLiteral("APNEA"));

    EXPECT_EQ(RowsOf(builder->List1), left);
    EXPECT_TRUE(RowsOf(builder->List2).contains(QStringLiteral("APNEA")));
    // The field keeps 2 although one row is stored: list and count change only together with a
    // deletion that took place.
    EXPECT_EQ(builder->txtCount->Text(), QStringLiteral("2"));
    EXPECT_EQ(StoredTest(), QStringList{"O'Brien sign|A sign named after a doctor, with a quote in its name."});
}

TEST_F(VocabBuilderTest, ARefusedChangeMovesNothingAndSaysSo)
{
    // The second part of each message, set off by a carriage return. Every case puts its own first
    // sentence before it, as in "Your vocabulary test was not cleared." followed by this text.
    const QString refused = QStringLiteral("\rThe question bank refused the change (refused by test).");
    const struct {
        const char* name;
        std::function<void(frmVocab*)> act;
        const char* told;
    } cases[] = {
        {"add", [](frmVocab* b) { DoubleClick(b->List1, QStringLiteral("Tourniquet")); },
         "The word was not added to your vocabulary test."},
        {"remove", [](frmVocab* b) { DoubleClick(b->List2, QStringLiteral("APNEA")); },
         "The word was not removed from your vocabulary test."},
        {"clear", [](frmVocab* b) { Responder().QueueYes(); QTest::mouseClick(b->cmdClear->widget(), Qt::LeftButton); },
         "Your vocabulary test was not cleared."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("vocab_bank")).isEmpty());
        frmVocab* builder = OpenBuilder();
        // The lists and the table are recorded before writes are refused. The builder has opened
        // normally by then, so the refusal can hit only the action under test.
        const QStringList left = RowsOf(builder->List1);
        const QStringList right = RowsOf(builder->List2);
        const QStringList stored = StoredTest();
        RefuseWrites(QStringLiteral("Vocab"));
        c.act(builder);

        // The last text is compared because clearing asks its question first, so in that case the
        // refusal is the second text and not the first.
        EXPECT_EQ(Responder().Texts().last(), QString::fromLatin1(c.told) + refused);
        EXPECT_EQ(RowsOf(builder->List1), left);
        EXPECT_EQ(RowsOf(builder->List2), right);
        EXPECT_EQ(builder->txtCount->Text(), QStringLiteral("2"));
        AllowWrites(QStringLiteral("Vocab"));
        EXPECT_EQ(StoredTest(), stored);
        Window::CloseAll();
        QCoreApplication::processEvents();
        Responder().Clear();
    }
}

TEST_F(VocabBuilderTest, HelpReadsTheInstructionsAndStopToggles)
{
    frmVocab* builder = OpenBuilder();
    builder->cmdHelp->Push();
    EXPECT_EQ(builder->cmdHelp->Text(), QStringLiteral("Stop"));
    const auto& requests = SpokenTexts().Requests();
    // The size is asserted, not just expected, because the checks below index the first and third
    // requests.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_TRUE(requests[0].text.startsWith(QStringLiteral("To create and save a custom vocabulary test")));
    EXPECT_TRUE(requests[2].text.endsWith(QStringLiteral("erased from your custom test.")));
    for (const auto& request : requests)
        EXPECT_FALSE(request.interrupt);

    // The same button stops the reading. The instructions were queued without interrupting, so the
    // three parts do not cut each other off; stopping sends a single blank with the interrupt flag
    // set, which breaks off what is being spoken.
    builder->cmdHelp->Push();
    EXPECT_EQ(builder->cmdHelp->Text(), QStringLiteral("Help"));
    EXPECT_EQ(SpokenTexts().Requests().last(), (SpeechRecorder::Request{QStringLiteral(" "), true}));
}

TEST_F(VocabBuilderTest, PrintHandsOverToThePrintingCentreAndCloses)
{
    frmVocab* builder = OpenBuilder();
    DoubleClick(builder->List1, QStringLiteral("Tourniquet"));
    builder->cmdPirint->Push();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frmBuild::exists());
    EXPECT_TRUE(frmBuild::instance()->Visible());
    EXPECT_FALSE(frmVocab::exists());

    // The printing centre prints the test as stored, the added word with it.
    QueuePdf(QStringLiteral("vocab.pdf"));
    frmBuild::instance()->cmCustomTest->Push();
    QStringList entries;
    for (const PrintRecord& r : PrintJobs::LastJobRecords()) {
        // Keeps the strings drawn at x 50 from y 50 downwards, leaving out those at y 730 and
        // those that begin with an underscore. What remains on the page is the numbered words.
        if (r.kind == QStringLiteral("DrawString") && r.x == 50 && r.y >= 50 && r.y != 730 &&
            !r.text.startsWith(QLatin1Char('_')))
            entries << r.text;
    }
    // The words are printed in stored order, so O'Brien sign comes before APNEA, the reverse of
    // the builder's sorted list.
    EXPECT_EQ(entries, (QStringList{"1) O'Brien sign", "2) APNEA", "3) Tourniquet"}));

    // The first builder is gone, so this press makes a new one that reads the table again: the two
    // original words and Tourniquet make 3.
    frmTerms::instance()->cmdCreate->Push();
    EXPECT_EQ(frmVocab::instance()->List2->ListCount(), 3) << "a fresh builder lists the stored test";
}
