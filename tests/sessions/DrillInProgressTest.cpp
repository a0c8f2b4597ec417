// The drill in progress belongs to the main window: the hub's commands pressed while it is open
// (the hub left visible behind it, as "Load Incorrect Questions Only" leaves it) print beside it,
// leave it as it was, or end it as "Exit" ends it; the session and its high score always belong
// to the chapter actually drilled.

#include "questions/DrillFixture.h"

#include "support/PrintedJob.h"

#include <QPointer>

#include <functional>

namespace {

const QString kTraumaFirst = QStringLiteral("What comes first in the primary survey of a trauma patient?");

void click(Control* control)
{
    QTest::mouseClick(control->widget(), Qt::LeftButton);
}

class DrillInProgressTest : public DrillTest {
public:
    // Trauma drilled from the hub's "Load Incorrect Questions Only", its one question answered
    // correctly, and Airway then chosen in the hub, which stays open behind the main window.
    static frmMain* DrillTraumaWithTheHubBehind(frmContents* hub)
    {
        Execute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE ID = 2"));
        Choose(hub, QStringLiteral("Trauma"));
        click(hub->cmdMistakes);
        EXPECT_TRUE(frmMain::exists());
        if (!frmMain::exists())
            return nullptr;
        frmMain* w = frmMain::instance();
        click(w->optB);
        EXPECT_EQ(Counters(w), QStringList({"1", "0", "1", "100"}));
        EXPECT_TRUE(hub->Visible());
        Choose(hub, QStringLiteral("Airway"));
        return w;
    }
};

}  // namespace

TEST_F(DrillInProgressTest, TheHubsCommandsOverAnOpenDrillNeverCreditItToAnotherChapterNorLoseIt)
{
    enum class Drill { StaysOpen, EndedAsExitEndsIt };
    const struct {
        const char* command;
        std::function<void(frmContents*)> give;
        Drill drill;
        const char* chapterShown;     // the main window's chapter once the command returned
        QStringList countersShown;
    } cases[] = {
        {"Print, its dialog cancelled", [](frmContents* hub) { click(hub->cmdReport2); }, Drill::StaysOpen, "Trauma",
         {"1", "0", "1", "100"}},
        {"Print, printed",
         [](frmContents* hub) {
             QueuePdf();
             click(hub->cmdReport2);
             ASSERT_TRUE(Texts(DrawnStrings()).contains(QStringLiteral(
                 "1) Which manoeuvre opens the airway of a suspected spinal injury?")))
                 << "Airway's wrongly answered question is printed";
         },
         Drill::StaysOpen, "Trauma", {"1", "0", "1", "100"}},
        {"Print Test Results, its dialog cancelled", [](frmContents* hub) { click(hub->cmdPrint); }, Drill::StaysOpen,
         "Trauma", {"1", "0", "1", "100"}},
        {"Resume Test answered No",
         [](frmContents* hub) {
             Responder().QueueNo();
             click(hub->cmdReLoad);
         },
         Drill::StaysOpen, "Trauma", {"1", "0", "1", "100"}},
        {"Load Chapter", [](frmContents* hub) { click(hub->cmdLoadChapter); }, Drill::EndedAsExitEndsIt, "Airway",
         {"0", "0", "0", "0"}},
        {"Resume Test answered Yes",
         [](frmContents* hub) {
             Responder().QueueYes();
             click(hub->cmdReLoad);
         },
         Drill::EndedAsExitEndsIt, "Airway", {"7", "3", "10", "70"}},   // the session stored before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Execute(QStringLiteral("UPDATE Chapters SET Line = '' WHERE Chapter = 'Trauma'"));
        Execute(QStringLiteral("UPDATE Settings1 SET Chapter = 'Airway', Correct = '7', Incorrect = '3', Score = '70', "
                               "Count = '10', Total = '2'"));
        frmContents* hub = OpenHub();
        const QPointer<frmMain> drilling = DrillTraumaWithTheHubBehind(hub);
        ASSERT_TRUE(drilling);
        Responder().Clear();

        c.give(hub);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(frmMain::exists());
        frmMain* w = frmMain::instance();
        EXPECT_EQ(w == drilling, c.drill == Drill::StaysOpen);
        EXPECT_EQ(w->txtK->Text(), QString::fromLatin1(c.chapterShown));
        EXPECT_EQ(Counters(w), c.countersShown);
        if (c.drill == Drill::StaysOpen) {
            EXPECT_EQ(w->txtQuestion->Text(), kTraumaFirst) << "the drill's own question, at its own place";
            EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
            EXPECT_EQ(w->txtCount->Text(), QStringLiteral("1"));
            click(w->cmdExit);
        }

        // Stored once, as Trauma's: the session and its high score; Airway's is untouched.
        EXPECT_EQ(Setting("Chapter"), QStringLiteral("Trauma"));
        EXPECT_EQ(Setting("Correct"), QStringLiteral("1"));
        EXPECT_EQ(Setting("Incorrect"), QStringLiteral("0"));
        EXPECT_EQ(Setting("Score"), QStringLiteral("100"));
        EXPECT_EQ(HighScore("Trauma"), QStringLiteral("100"));
        EXPECT_EQ(HighScore("Airway"), QStringLiteral("50"));

        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A launch over a drill is left as it was while the drill's fields hold typing not stored.
TEST_F(DrillInProgressTest, ALaunchOverTypingNotStoredLeavesTheDrillOpenAndUnstored)
{
    frmContents* hub = OpenHub();
    frmMain* w = DrillTraumaWithTheHubBehind(hub);
    ASSERT_TRUE(w);
    const QString before = Setting("Chapter");
    w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
    QTest::keyClicks(w->txtB->widget(), QStringLiteral("!"));
    Responder().Clear();

    click(hub->cmdLoadChapter);
    ASSERT_TRUE(frmMain::exists());
    EXPECT_EQ(frmMain::instance(), w);
    EXPECT_EQ(Responder().Texts().size(), 1);
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("Trauma"));
    EXPECT_TRUE(w->txtB->Text().contains(QLatin1Char('!')));
    EXPECT_EQ(Setting("Chapter"), before);
}
