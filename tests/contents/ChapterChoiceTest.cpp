// Choosing a chapter in the list, "Find All", and the reset of the Question Memory.

#include "HubFixture.h"

#include "support/InputAtYield.h"

#include <QLineEdit>

#include <functional>

namespace {

// Works the hub window through its controls and checks what the fields, the lists and the database
// say afterwards. The first group chooses a chapter, the whole bank or nothing in List1 and
// follows the choice into the filter fields, the statistics and the buttons. The second group
// pushes the memory reset, which acts on that choice and asks first, so a test has to queue its
// answer before the push. The expected counts rest on the fixture's bank of eight questions.
class ChapterChoice : public HubTest {};

TEST_F(ChapterChoice, ChoosingAChapterSetsTheFilterAndRefreshesStatisticsAndHighScore)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Trauma"));

    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("Trauma"));
    EXPECT_EQ(hub->txtChapter->Text(), QStringLiteral("Trauma"));
    EXPECT_EQ(hub->txtNewChapter->Text(), QStringLiteral("Trauma"));
    EXPECT_TRUE(hub->cmdDelete->Enabled());
    EXPECT_TRUE(hub->cmdLoadChapter->Enabled());
    // The line break belongs to the comparison, so the first line must match whole; the statistics
    // after it are left open.
    EXPECT_TRUE(hub->staCount->Text().startsWith(QStringLiteral("Trauma has 2 questions.") + CR));
    // One question and then an empty row, which belongs to what the list shows.
    EXPECT_EQ(RowsOf(hub->List2), (QStringList{QStringLiteral("What does the primary survey look for?"), QString()}));
    EXPECT_EQ(hub->txtLastScore->Text(), QStringLiteral("80"));
    EXPECT_EQ(hub->lblScore->Text(), QStringLiteral("High Score -->"));
    EXPECT_TRUE(hub->lblPercent->Visible());

    // A chapter without a high score hides the caption and the "%".
    Choose(hub, QStringLiteral("Airway"));
    // Trauma came first on purpose: its 80, the caption and the "%" would still be there if the
    // hub only filled these fields and did not clear them.
    EXPECT_EQ(hub->txtLastScore->Text(), QString());
    EXPECT_EQ(hub->lblScore->Text(), QString());
    EXPECT_FALSE(hub->lblPercent->Visible());
}

// A chapter name longer than its field is read from its beginning: the program's text is shown
// from its start.
TEST_F(ChapterChoice, ALongChapterNameShowsItsBeginning)
{
    const QString longName = QStringLiteral("Trauma care of the multiply injured patient in the field and en route");
    // Questions refer to their chapter by name, so both tables are changed together, and before
    // the hub opens and reads them.
    Execute(QStringLiteral("UPDATE Chapters SET Chapter = ? WHERE Chapter = 'Trauma'"), {longName});
    Execute(QStringLiteral("UPDATE Questions SET Chapter = ? WHERE Chapter = 'Trauma'"), {longName});
    frmContents* hub = OpenHub();
    Choose(hub, longName);
    // Lets pending events run first, so that the width measured below is the one shown.
    QCoreApplication::processEvents();

    for (TextField* field : {hub->txtChapter, hub->txtNewChapter}) {
        SCOPED_TRACE(field->Name().toStdString());
        auto* edit = qobject_cast<QLineEdit*>(field->widget());
        ASSERT_TRUE(edit);
        // Guards the test itself: a name that fits would be visible in full wherever the cursor
        // stands.
        ASSERT_GT(edit->fontMetrics().horizontalAdvance(longName), edit->width()) << "the name must be too long";
        EXPECT_EQ(edit->text(), longName);
        // QLineEdit puts the cursor at the end when its text is set and scrolls there; only
        // position 0 shows the beginning.
        EXPECT_EQ(edit->cursorPosition(), 0);
    }
}

TEST_F(ChapterChoice, FindAllChoosesTheWholeBankAndLeavesTheRestAlone)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Cardiology"));
    EXPECT_FALSE(hub->Reset_MouseDown(3, 4));

    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("All"));
    EXPECT_EQ(hub->txtChapter->Text(), QStringLiteral("All"));
    EXPECT_FALSE(hub->cmdLoadChapter->Enabled());
    EXPECT_TRUE(hub->staCount->Text().startsWith(QStringLiteral("All has 8 questions.") + CR));
    // Questions 1, 5 and 8 carry an X, one of them a small one, and all three count.
    EXPECT_EQ(hub->txtN->Text(), QStringLiteral("3"));
    // No chapter row stays highlighted; the tools' source chapter and the high score shown are the
    // chapter's still.
    EXPECT_EQ(hub->List1->ListIndex(), -1);
    EXPECT_EQ(hub->txtNewChapter->Text(), QStringLiteral("Cardiology"));
    EXPECT_EQ(hub->txtLastScore->Text(), QStringLiteral("55"));
    EXPECT_TRUE(hub->cmdDelete->Enabled());

    // Choosing a chapter again offers "Load Chapter" again.
    Choose(hub, QStringLiteral("Airway"));
    EXPECT_TRUE(hub->cmdLoadChapter->Enabled());
}

// After the whole bank is chosen, by "Find All" or by "Load All Chapters", the list highlights no
// chapter, and a click on the chapter chosen before chooses it again.
TEST_F(ChapterChoice, AfterTheWholeBankAClickOnTheChapterChosenBeforeChoosesItAgain)
{
    frmContents* hub = OpenHub();
    // Two ways to the same state. The second one shows the hub again before the list is checked.
    const std::pair<const char*, std::function<void()>> wholeBank[] = {
        {"Find All", [hub] { Click(hub->Reset); }},
        {"Load All Chapters", [hub] {
             hub->cmdLoadAll->Push();
             frmContents::instance()->Show();
         }},
    };
    for (const auto& [name, choose] : wholeBank) {
        SCOPED_TRACE(name);
        // A real click on the row and not a set index, because the second click below must work on
        // the very same row.
        ClickRow(hub->List1, QStringLiteral("Cardiology"));
        ASSERT_EQ(hub->txtK->Text(), QStringLiteral("Cardiology"));
        choose();
        QCoreApplication::processEvents();
        EXPECT_EQ(hub->txtChapter->Text(), QStringLiteral("All"));
        // Were the row still the current one, the second click would not change the index.
        EXPECT_EQ(hub->List1->ListIndex(), -1) << "no chapter highlighted while the hub acts on the whole bank";

        ClickRow(hub->List1, QStringLiteral("Cardiology"));
        EXPECT_EQ(hub->txtK->Text(), QStringLiteral("Cardiology"));
        EXPECT_EQ(hub->txtChapter->Text(), QStringLiteral("Cardiology"));
        EXPECT_TRUE(hub->cmdLoadChapter->Enabled());
    }
}

TEST_F(ChapterChoice, LosingTheChoiceEmptiesTheFilter)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Trauma"));
    // -1 stands for no row at all, the state after the chosen row is lost.
    hub->List1->SetListIndex(-1);

    EXPECT_EQ(hub->txtK->Text(), QString());
    EXPECT_EQ(hub->txtChapter->Text(), QString());
    EXPECT_EQ(hub->txtNewChapter->Text(), QString());
    EXPECT_FALSE(hub->cmdDelete->Enabled());
    // Unlike cmdDelete, this button stays enabled with an empty filter; only the whole bank
    // disables it.
    EXPECT_TRUE(hub->cmdLoadChapter->Enabled());
    // The text starts with the space that otherwise follows the chapter name.
    EXPECT_TRUE(hub->staCount->Text().startsWith(QStringLiteral(" has 0 questions.") + CR));
    EXPECT_EQ(hub->List2->ListCount(), 0);
    EXPECT_EQ(hub->txtLastScore->Text(), QString());
}

TEST_F(ChapterChoice, ChapterNamedLikeSqlIsOnlyThatChapter)
{
    frmContents* hub = OpenHub();
    // Pasted into a statement, the quote in this name would end the text and the OR would match
    // all eight questions. A count of 1 shows that it is handled as a plain value.
    Choose(hub, QStringLiteral("x' OR '1'='1"));
    EXPECT_TRUE(hub->staCount->Text().startsWith(QStringLiteral("x' OR '1'='1 has 1 question.") + CR));
    EXPECT_EQ(hub->txtUn->Text(), QStringLiteral("0"));
    EXPECT_EQ(hub->txtLastScore->Text(), QString());
}

// ---- The memory reset

const QString kExplanation = QStringLiteral(
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.");

// Reads the stored columns straight from the bank, so the tests see what the reset wrote and not
// just what the hub displays.
class MemoryReset : public HubTest {
protected:
    // X and Remember of every question, "ID:X:Remember", in table order.
    static QStringList Memories()
    {
        // In SQL a NULL in either column would make the whole text NULL, so the expected rows also
        // show that both hold text.
        return Column(QStringLiteral("SELECT ID || ':' || X || ':' || Remember AS m FROM Questions ORDER BY ID"),
                      QStringLiteral("m"));
    }
    static QStringList Elephants()
    {
        // Joined without separators, which is enough for comparing before with after.
        return Column(QStringLiteral("SELECT Elephant || E || Snoop AS m FROM Questions ORDER BY ID"),
                      QStringLiteral("m"));
    }
};

TEST_F(MemoryReset, YesClearsOnlyTheChaptersQuestionsWhateverTheCaseOfTheirName)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Trauma"));
    // Taken before the push, to show that the reset keeps to X and Remember.
    const QStringList elephants = Elephants();
    // The question comes up during Push(), so the answer has to be waiting.
    Responder().QueueYes();
    hub->cmdReset->Push();

    EXPECT_EQ(Responder().Texts(),
              QStringList{QStringLiteral("Are you sure you want to delete the Question Memory For This Chapter? ") + CR
                          + CR + kExplanation});
    EXPECT_EQ(Responder().Requests().first().kind, DialogKind::YesNo);
    // Trauma owns questions 5 and 6. They held "x:x" and ":r" and now read ":R"; questions 1 and 8
    // keep their X.
    EXPECT_EQ(Memories(), (QStringList{QStringLiteral("1:X:X"), QStringLiteral("2::X"), QStringLiteral("3::X"),
                                       QStringLiteral("4::R"), QStringLiteral("5::R"), QStringLiteral("6::R"),
                                       QStringLiteral("7::R"), QStringLiteral("8:X:X")}));
    EXPECT_EQ(Elephants(), elephants);
    // The first chapter row holds the 80 the hub shows for Trauma: the high score outlives the
    // reset.
    EXPECT_EQ(Column(QStringLiteral("SELECT Line FROM Chapters ORDER BY ID"), QStringLiteral("Line")).first(),
              QStringLiteral("80"));
    // The statistics show the chapter reset.
    EXPECT_EQ(hub->txtN->Text(), QStringLiteral("0"));
    // Both questions of the chapter count as unanswered again.
    EXPECT_EQ(hub->txtUn->Text(), QStringLiteral("2"));
    EXPECT_EQ(hub->List2->ListCount(), 0);
    // Only the hub is open: the reset neither made nor closed another window.
    EXPECT_EQ(Window::OpenWindows(), QList<Window*>{hub});
}

TEST_F(MemoryReset, YesOnTheWholeBankClearsEveryQuestion)
{
    frmContents* hub = OpenHub();
    // Calls the handler of "Find All" directly; the reset then takes the whole bank for its
    // target.
    hub->Reset_MouseDown(0, 0);
    Responder().QueueYes();
    hub->cmdReset->Push();

    EXPECT_TRUE(Responder().Texts().first().startsWith(
        QStringLiteral("Are you sure you want to delete the Question Memory For The Entire Database? ") + CR + CR));
    for (const QString& memory : Memories())
        EXPECT_TRUE(memory.endsWith(QStringLiteral("::R"))) << memory.toStdString();
    EXPECT_TRUE(hub->staCount->Text().contains(QStringLiteral("You have not answered any question incorrectly")));
    EXPECT_TRUE(hub->staCount->Text().contains(QStringLiteral("8 Unanswered Questions.")));
}

TEST_F(MemoryReset, NoChangesNothingAndStillRefreshes)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    const QStringList before = Memories();
    // A No leaves the numbers as they were, so only a text that cannot come from the hub shows
    // whether the statistics were written again.
    hub->staCount->SetText(QStringLiteral("stale"));
    Responder().QueueNo();
    hub->cmdReset->Push();

    // Return on the question would have answered No.
    const QStringList safe = Responder().Questions(DefaultAnswer::No);
    ASSERT_EQ(safe.size(), 1);
    EXPECT_TRUE(safe.first().startsWith(
        QStringLiteral("Are you sure you want to delete the Question Memory For This Chapter? ")));
    EXPECT_EQ(Memories(), before);
    EXPECT_TRUE(hub->staCount->Text().startsWith(QStringLiteral("Airway has 4 questions.")));
}

TEST_F(MemoryReset, ChapterNamedLikeSqlResetsOnlyItself)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("x' OR '1'='1"));
    Responder().QueueYes();
    hub->cmdReset->Push();
    // Only question 8 belongs to this chapter and changes. Question 5 keeps its small "x:x", so
    // the name did not widen the reset to other rows.
    EXPECT_EQ(Memories(), (QStringList{QStringLiteral("1:X:X"), QStringLiteral("2::X"), QStringLiteral("3::X"),
                                       QStringLiteral("4::R"), QStringLiteral("5:x:x"), QStringLiteral("6::r"),
                                       QStringLiteral("7::R"), QStringLiteral("8::R")}));
}

}  // namespace
