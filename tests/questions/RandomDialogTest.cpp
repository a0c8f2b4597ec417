// Random tests of N questions from the current chapter or the whole bank: the count dialog
// opened by the Questions menu, its checks, and the question set its OK loads.

#include "DrillFixture.h"

#include "questions/frmInput.h"

#include <QSet>

namespace {

// Runs on a bank of 15 questions, 8 of them in Airway and 3 in Trauma; the counts typed below are
// chosen to lie under or over these sizes.
class RandomDialog : public DrillTest {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with a missing
    // bank.
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("random_bank")).isEmpty()); }

public:
    // The count dialog as the Questions menu item opens it.
    static frmInput* OpenDialog(frmMain* w, const char* item)
    {
        w->ChooseMenuItem(QString::fromUtf8(item));
        EXPECT_TRUE(frmInput::exists());
        // A dialog that did not open gives null after the failure is recorded, so callers that
        // read from it directly check the pointer first.
        return frmInput::exists() ? frmInput::instance() : nullptr;
    }

    // Types the count and presses "Ok".
    static void Answer(frmInput* dialog, const QString& count)
    {
        dialog->txtInput->SetText(count);
        dialog->cmdOK->Push();
        // Pending events are handled before returning, so callers can check at once whether the
        // dialog has closed.
        QCoreApplication::processEvents();
    }
};

}  // namespace

// Both menu items open the same dialog. The hidden txtTrace tells them apart: "1" draws from the
// current chapter, "2" from the whole bank, and OK acts on that text.
TEST_F(RandomDialog, TheMenuOpensTheDialogEmptyWithItsQuestionAndMode)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    const struct {
        const char* item;
        const char* mode;
    } items[] = {{"RandomFromCurrent", "1"}, {"RandomAll", "2"}};
    for (const auto& item : items) {
        frmInput* dialog = OpenDialog(w, item.item);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->Title(), QStringLiteral("Covemark Software"));
        EXPECT_EQ(dialog->lblTitle->Text(), QStringLiteral("How Many Questions Would Like For This Test?"));
        EXPECT_EQ(dialog->txtTrace->Text(), QString::fromUtf8(item.mode));
        EXPECT_TRUE(dialog->txtInput->Text().isEmpty());
        EXPECT_FALSE(dialog->txtTrace->Visible());
        EXPECT_TRUE(dialog->Visible());
        EXPECT_EQ(dialog->DefaultButton(), dialog->cmdOK);
        EXPECT_EQ(dialog->CancelButton(), dialog->cmdCancel);
        // Tab is typed into the count rather than moving on.
        dialog->txtInput->SetFocus();
        QTest::keyClick(dialog->txtInput->widget(), Qt::Key_Tab);
        EXPECT_EQ(dialog->txtInput->Text(), QStringLiteral("\t"));
        // A rejected count, then Cancel: the next dialog starts empty again.
        Answer(dialog, QStringLiteral("x"));
        // The rejected "x" is still in the field at this point, so the second pass would find it
        // if the dialog kept its text after Cancel.
        dialog->cmdCancel->Push();
        QCoreApplication::processEvents();
        EXPECT_FALSE(frmInput::exists());
    }
}

// The messages add up over the test. The single message after "five" therefore also confirms that
// the empty count before it stayed silent.
TEST_F(RandomDialog, AnEmptyOrNonNumericCountKeepsTheDialogOpen)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    const QStringList before = LoadedQuestions(w);
    frmInput* dialog = OpenDialog(w, "RandomFromCurrent");
    ASSERT_TRUE(dialog);

    Answer(dialog, QString());
    EXPECT_TRUE(Responder().Texts().isEmpty()) << "an empty count says nothing";
    EXPECT_TRUE(frmInput::exists());

    Answer(dialog, QStringLiteral("five"));
    EXPECT_EQ(Responder().Texts(), QStringList({"You must enter a numeric value."}));
    EXPECT_TRUE(frmInput::exists());
    EXPECT_EQ(dialog->txtInput->Text(), QStringLiteral("five"));
    EXPECT_EQ(LoadedQuestions(w), before);
}

// Score, search text and position are changed beforehand, so the checks can separate what the draw
// resets from what it keeps. The position returns to 1, the search text gives way to the typed
// count, and the score stays.
TEST_F(RandomDialog, CurrentChapterDrawsFromItsQuestionsOnly)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->txtCorrect->SetText(QStringLiteral("3"));
    w->txtInput->SetText(QStringLiteral("old search"));
    w->cmdNext->Push();

    frmInput* dialog = OpenDialog(w, "RandomFromCurrent");
    ASSERT_TRUE(dialog);
    Answer(dialog, QStringLiteral("3"));
    EXPECT_FALSE(frmInput::exists());
    EXPECT_EQ(w->txtInput->Text(), QStringLiteral("3"));
    const QStringList drawn = LoadedQuestions(w);
    ASSERT_EQ(drawn.size(), 3);
    for (const QString& question : drawn)
        EXPECT_TRUE(question.startsWith(QStringLiteral("Airway"))) << question.toStdString();
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->ProgressBar1->Value(), 1);
    // The window must show the first question of the drawn order, not the first one stored in the
    // chapter.
    EXPECT_EQ(w->txtQuestion->Text(), drawn.first());
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("Airway"));
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("3")) << "the session goes on";

    // More than the chapter holds: all of it (the lower-case "airway" question too).
    Answer(OpenDialog(w, "RandomFromCurrent"), QStringLiteral("40"));
    EXPECT_EQ(LoadedQuestions(w).size(), 8);
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("8"));
}

// Asking for all 8 questions leaves only their order to vary. One repeat would prove nothing, but
// with 8! = 40320 possible orders, six equal draws are next to impossible for a working shuffle.
TEST_F(RandomDialog, TwoDrawsOfOneCountDiffer)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    QSet<QString> draws;
    for (int run = 0; run < 6; ++run) {
        Answer(OpenDialog(w, "RandomFromCurrent"), QStringLiteral("8"));
        // The joined text stands for one whole order, and the set keeps equal orders only once.
        draws.insert(LoadedQuestions(w).join(QLatin1Char('|')));
    }
    EXPECT_GT(draws.size(), 1) << "six draws of eight questions came in one order";
}

// The second draw shows which filter counts. The hub still says Trauma, which has only 3
// questions, so getting 4 proves that the main window's "All" was used.
TEST_F(RandomDialog, WholeBankLeavesTheFilterAtAllAndTheCurrentChapterThenMeansTheBank)
{
    frmMain* w = Launch(QStringLiteral("Trauma"));
    ASSERT_TRUE(w);
    frmContents* hub = frmContents::instance();
    Answer(OpenDialog(w, "RandomAll"), QStringLiteral("20"));
    EXPECT_EQ(LoadedQuestions(w).size(), 15);
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("All"));
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("Trauma")) << "the hub's filter stays";

    Answer(OpenDialog(w, "RandomFromCurrent"), QStringLiteral("4"));
    EXPECT_EQ(LoadedQuestions(w).size(), 4) << "\"All\" names the bank, not a chapter called ALL";
}

// Zero and negative counts are valid numbers, so they bring no message, only an empty set. The
// second pass also shows that the dialog still works from such an empty set.
TEST_F(RandomDialog, ACountOfNothingShowsASetWithoutRows)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    for (const char* count : {"0", "-3"}) {
        Answer(OpenDialog(w, "RandomFromCurrent"), QString::fromUtf8(count));
        EXPECT_EQ(w->txtCount->Text(), QStringLiteral("0")) << count;
        EXPECT_TRUE(w->txtQuestion->Text().isEmpty());
        EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    }
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

// If the quotes in the name reached the statement as SQL, its condition would hold for every row
// and 10 questions would come back instead of one.
TEST_F(RandomDialog, AChapterNameLikeSqlSelectsOnlyItself)
{
    frmMain* w = Launch(QStringLiteral("x' OR '1'='1"));
    ASSERT_TRUE(w);
    Answer(OpenDialog(w, "RandomFromCurrent"), QStringLiteral("10"));
    EXPECT_EQ(LoadedQuestions(w), QStringList({"Injection question"}));
}

// In this mode OK hands the number to the hub's txtRename and closes, and the loaded questions
// stay as they are.
TEST_F(RandomDialog, ModeEightNamesTheHubsChapterTool)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    const QStringList before = LoadedQuestions(w);
    frmInput* dialog = OpenDialog(w, "RandomFromCurrent");
    // Set after opening, because the menu item writes its own mode into this field.
    dialog->txtTrace->SetText(QStringLiteral("8"));
    Answer(dialog, QStringLiteral("12"));
    EXPECT_EQ(frmContents::instance()->txtRename->Text(), QStringLiteral("12"));
    EXPECT_FALSE(frmInput::exists());
    EXPECT_EQ(LoadedQuestions(w), before);
}
