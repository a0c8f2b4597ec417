/*
 * Runs the spelling dialog without a user: the function given to SetTestDriver receives the dialog
 * and plays the answers while MagicSpeller_checkSpelling runs. The areas must be in
 * MagicSpeller_fieldsToCheck before that call; the dialog walks them in list order, and an answer
 * moves it on to the next unsettled word until Finished is true. The tests note the words met and
 * compare them, the texts and the user dictionary once the call has returned.
 */
#include "SpellerFixture.h"

#include "support/TestResponder.h"

#include <QTextBlock>

TEST_F(SpellerTest, SpellingDialogWalksTheListedAreasInOrderAndChangesWords)
{
    frmSpellProbe* probe = frmSpellProbe::instance();
    probe->txtQuestion->SetText(QStringLiteral("Give asprin now."));
    probe->txtQuestion->SetTextColor(Qt::blue);
    probe->txtNotes->SetText(QStringLiteral("First line.\rThe pateint is brething."));
    // Listed in the reverse of the order in which the texts were set, so the walk is seen to
    // follow the list.
    MagicSpeller_fieldsToCheck << probe->txtNotes << probe->txtQuestion;

    QStringList steps;
    SpellingDialog::SetTestDriver([&](SpellingDialog& dialog) {
        EXPECT_EQ(dialog.Fields(), QList<MagicSpellerTA*>({probe->txtNotes, probe->txtQuestion}));
        steps << dialog.Word();
        EXPECT_EQ(dialog.Area(), probe->txtNotes);
        // The context is the word's own line: "First line." before the break is left out.
        EXPECT_EQ(dialog.Context(), QStringLiteral("The pateint is brething."));
        EXPECT_TRUE(dialog.Suggestions().contains(QStringLiteral("patient")));
        EXPECT_LE(dialog.Suggestions().size(), MagicSpeller_maxSuggestions);
        // The first suggestion is offered as the replacement; value(0) yields an empty string if
        // there is none.
        EXPECT_EQ(dialog.Replacement(), dialog.Suggestions().value(0));
        dialog.SetReplacement(QStringLiteral("patient"));
        dialog.Change();

        steps << dialog.Word();
        dialog.SetReplacement(QStringLiteral("breathing"));
        dialog.Change();

        steps << dialog.Word();
        EXPECT_EQ(dialog.Area(), probe->txtQuestion);
        dialog.SetReplacement(QStringLiteral("aspirin"));
        dialog.Change();
        EXPECT_TRUE(dialog.Finished());
        dialog.Close();
    });
    MagicSpeller_checkSpelling();

    // Proves also that the driver ran, without which its expectations would be skipped unnoticed.
    EXPECT_EQ(steps, QStringList({QStringLiteral("pateint"), QStringLiteral("brething"), QStringLiteral("asprin")}));
    EXPECT_EQ(probe->txtNotes->Text(), QStringLiteral("First line.\rThe patient is breathing."));
    EXPECT_EQ(probe->txtQuestion->Text(), QStringLiteral("Give aspirin now."));
    EXPECT_TRUE(MagicSpeller_fieldsToCheck.isEmpty());

    // The new word takes the look of the word it replaced.
    QTextCursor cursor(probe->txtQuestion->Document());
    // charFormat describes the character before the cursor: "Give aspir" is 10 long, so this reads
    // the "r" inside "aspirin".
    cursor.setPosition(int(QStringLiteral("Give aspir").size()));
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::blue));
}

TEST_F(SpellerTest, SpellingDialogChangeAllIgnoreAllAndLearnReachLaterWords)
{
    frmSpellProbe* probe = frmSpellProbe::instance();
    probe->txtQuestion->SetText(QStringLiteral("teh cat, qwzx and teh zorbulate dog"));
    probe->txtNotes->SetText(QStringLiteral("teh end: qwzx zorbulate teh"));
    // An area listed twice is checked once.
    MagicSpeller_fieldsToCheck << probe->txtQuestion << probe->txtNotes << probe->txtQuestion;

    QStringList asked;
    SpellingDialog::SetTestDriver([&](SpellingDialog& dialog) {
        EXPECT_EQ(dialog.Fields().size(), 2);
        while (!dialog.Finished()) {
            asked << dialog.Word();
            if (dialog.Word() == QLatin1String("teh")) {
                dialog.SetReplacement(QStringLiteral("the"));
                // Uses the replacement set just before; one answer turns all four "teh" in the two
                // areas into "the".
                dialog.ChangeAll();
            } else if (dialog.Word() == QLatin1String("qwzx")) {
                dialog.IgnoreAll();
            } else if (dialog.Word() == QLatin1String("zorbulate")) {
                dialog.Learn();
            } else {
                // An unexpected word is passed over so that the loop can end, and then shows up in
                // the list of words asked.
                dialog.Ignore();
            }
        }
        dialog.Close();
    });
    MagicSpeller_checkSpelling();

    // Three questions settle eight misspelt words.
    EXPECT_EQ(asked, QStringList({QStringLiteral("teh"), QStringLiteral("qwzx"), QStringLiteral("zorbulate")}));
    EXPECT_EQ(probe->txtQuestion->Text(), QStringLiteral("the cat, qwzx and the zorbulate dog"));
    EXPECT_EQ(probe->txtNotes->Text(), QStringLiteral("the end: qwzx zorbulate the"));
    EXPECT_EQ(ReadUserDictionary(), QStringLiteral("zorbulate\n")) << "ignored words are not learnt";

    MagicSpeller_fieldsToCheck << probe->txtNotes;
    MagicSpeller_hiliteErrors();
    // "qwzx" stays unmarked too: ignoring it outlasts the dialog although the user dictionary
    // lacks it.
    EXPECT_TRUE(probe->txtNotes->MarkedWords().isEmpty());
}

TEST_F(SpellerTest, SpellingDialogWithNobodyToAnswerItClosesAtOnce)
{
    frmSpellProbe* probe = frmSpellProbe::instance();
    probe->txtNotes->SetText(QStringLiteral("Teh pateint"));
    MagicSpeller_fieldsToCheck << probe->txtNotes;

    MagicSpeller_checkSpelling();   // under the tests' responder: returns instead of waiting

    EXPECT_EQ(probe->txtNotes->Text(), QStringLiteral("Teh pateint"));
    EXPECT_TRUE(MagicSpeller_fieldsToCheck.isEmpty());
    EXPECT_TRUE(Responder().Requests().isEmpty());
}
