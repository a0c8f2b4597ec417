// The input rule (framework/CommandGate.h) where held input meets what the command it waited for
// did, through real input: presses and releases stamped as the window system stamps them, real
// boxes clicked.
//   1. Held clicks act in the order they came, each whole: a click held behind a held ">Next>" is
//      not lost behind the work ">Next>" leaves to run just after it, and no button stays down.
//   2. Only the input's own window counts: a walk that moved the main window's question drops no
//      input held for another window.
//   3. A window that opened and closed during a series counts: a double-click on "CL" whose
//      completion box came and went saves once.
//   4. The locked main window's background moves on as ">Next>" does: every right-click of a
//      quick series moves one question.
//   5. A box the command shows blocks the input given before it, as on any desktop: the input
//      neither answers the box nor acts after it, and the gate tells it dropped.
//   6. A press held behind a command chosen in a menu goes down once Qt is done with the menu's
//      click: its release, given later, clicks, and nothing stays drawn down.
//   7. A key to the focus the command moved is dropped, though the keyboard walked a menu
//      between: the menu bar held the focus only while it did, and gave it back.
//   8. A box the command's follow-up shows as the held input is taken up blocks that input too:
//      a click held there is dropped whole, and its button is not left drawn down.

#include "InputRule.h"

#include "framework/CommandGate.h"
#include "framework/WindowHost.h"
#include "framework/media/SpeechRecorder.h"
#include "mainwindow/EditState.h"
#include "printing/PrintsFixture.h"
#include "review/ReviewFixture.h"
#include "sessions/SessionFixture.h"
#include "support/InputAtYield.h"
#include "support/PrintedJob.h"
#include "support/RealInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

bool DrawnDown(Control* control)
{
    auto* button = qobject_cast<QAbstractButton*>(control->widget());
    return button && button->isDown();
}

// Moves the main window to a position with ">Next>", as the student does before the command.
void StandOn(frmMain* w, int position)
{
    w->cmdFirst->Push();
    for (int step = 1; step < position; ++step)
        w->cmdNext->Push();
    RuleSettle();
}

}  // namespace

using InputRuleHeldTest = DrillTest;

// 1. The hub works out a chapter's statistics (it yields) while the student clicks in the main
// window beside it; both clicks wait, then each moves in its turn.
TEST_F(InputRuleHeldTest, ClicksHeldBehindAHeldNextEachActInTheirTurn)
{
    const struct {
        PushButton* frmMain::*second;
        int apartMs;
        const char* to;   // from question 2
    } rows[] = {
        {&frmMain::cmdPrevious, 100, "2"}, {&frmMain::cmdPrevious, 600, "2"},
        {&frmMain::cmdNext, 100, "4"},     {&frmMain::cmdNext, 600, "4"},
    };
    for (const auto& row : rows) {
        frmMain* w = Launch(QStringLiteral("All"));
        ASSERT_TRUE(w);
        PushButton* second = w->*row.second;
        SCOPED_TRACE(">Next> then " + second->Caption().toStdString() + ", " + std::to_string(row.apartMs) + " ms apart");
        frmContents* hub = frmContents::instance();
        hub->Show();
        StandOn(w, 2);
        ASSERT_EQ(w->txtSet->Text(), QStringLiteral("2"));
        {
            const InputAtYield input([&] {
                real::Click(w->cmdNext);
                real::Click(second, row.apartMs);
            });
            ClickRow(hub->List1, QStringLiteral("Airway"));   // it has a wrong answer to list
            ASSERT_TRUE(input.Sent()) << "the statistics yielded";
        }
        RuleSettle();
        EXPECT_EQ(w->txtSet->Text().toStdString(), row.to);
        EXPECT_EQ(w->rs->Field(QStringLiteral("Question")).StringValue(), w->txtQuestion->Text())
            << "the question shown is the one the set stands on";
        for (PushButton* button : {w->cmdNext, w->cmdPrevious})
            EXPECT_FALSE(DrawnDown(button)) << button->Caption().toStdString() << " is drawn down";
        RuleCloseAll();
    }
}

// 2. A print or the review walks the main window's set and leaves it on its first question; input
// held meanwhile for the printing centre or the review window acts on it as the user gave it.
TEST_F(InputRuleHeldTest, InputHeldForOneWindowActsThoughTheWalkMovedTheMainWindow)
{
    const auto centre = [] { return frmBuild::instance(); };
    const auto review = [] { return frmRead::instance(); };
    // The printing centre beside the main window, the test form with answers chosen.
    const auto openCentre = [] {
        frmBuild* opened = PrintsTest::OpenCentre(QStringLiteral("Answers"));
        real::Click(opened->optAnswers);
        return opened;
    };
    const auto buildTest = [centre] {
        QueuePdf();
        real::Click(centre()->cmdBuild);
    };
    const struct {
        const char* name;
        const char* bank;
        std::function<void()> open;    // beside the main window on the chapter
        int position;                  // of the main window when the walk begins
        std::function<void()> walk;    // started with a real click
        std::function<void()> input;   // given while the walk yields
        std::function<void(int jobsBefore)> check;
    } rows[] = {
        {"the printing centre's Exit during Build Test", "prints_bank", openCentre, 5, buildTest,
         [centre] { real::Click(centre()->cmdExit); },
         [](int jobs) {
             EXPECT_EQ(PrintJobs::FinishedCount(), jobs + 1);
             EXPECT_FALSE(frmBuild::exists()) << "the printing centre closed";
         }},
        {"Build Test again during Build Test", "prints_bank", openCentre, 5, buildTest, buildTest,
         [](int jobs) { EXPECT_EQ(PrintJobs::FinishedCount(), jobs + 2) << "a second print followed the first"; }},
        {"a custom title typed during Build Test", "prints_bank", [openCentre] { real::Click(openCentre()->optCustomTitle); },
         5, buildTest, [centre] { QTest::keyClicks(centre()->txtTestTitle->widget(), QStringLiteral("Final Exam")); },
         [centre](int jobs) {
             EXPECT_EQ(PrintJobs::FinishedCount(), jobs + 1);
             EXPECT_EQ(centre()->txtTestTitle->Text(), QStringLiteral("Final Exam"));
         }},
        {"the review window's Exit during Read", "review_bank",
         [] { ReviewTest::OpenReview(Launch(QStringLiteral("Cardiac"))); }, 3,
         [review] { real::Click(review()->cmdRead); }, [review] { real::Click(review()->cmdExit); },
         [](int) {
             EXPECT_FALSE(frmRead::exists()) << "the review window closed";
             const QList<SpeechRecorder::Request>& speech = SpokenTexts().Requests();
             EXPECT_TRUE(!speech.isEmpty() && speech.last() == (SpeechRecorder::Request{QStringLiteral(" "), true}))
                 << "the reading was stopped last";
             EXPECT_FALSE(SpokenTexts().Speaking());
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(InstallFixtureBank(QString::fromLatin1(row.bank)).isEmpty());
        row.open();
        ASSERT_TRUE(frmMain::exists());
        frmMain* main = frmMain::instance();
        StandOn(main, row.position);
        ASSERT_EQ(main->txtSet->Text(), QString::number(row.position));
        const int jobs = PrintJobs::FinishedCount();
        SpokenTexts().Clear();
        {
            const InputAtYield input(row.input);
            row.walk();
            ASSERT_TRUE(input.Sent()) << "the walk yielded";
        }
        RuleSettle();
        ASSERT_TRUE(frmMain::exists());
        EXPECT_EQ(main->txtSet->Text(), QStringLiteral("1")) << "the walk left the main window on its first question";
        row.check(jobs);
        RuleCloseAll();
    }
}

// 3. The second press of a double-click on "CL" comes while the save works; the completion box
// then opens and the user clicks it away before the held press is delivered: it saved once.
TEST_F(InputRuleHeldTest, ADoubleClickOnCLWhoseCompletionBoxCameAndWentSavesOnce)
{
    ASSERT_FALSE(InstallFixtureBank(QStringLiteral("session_bank")).isEmpty());
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->txtSet->Text(), QStringLiteral("1")) << "the save leaves the question shown as it was";
    Responder().QueueRealDialog();
    bool boxShown = false;
    bool closedOnClick = false;
    {
        const real::ClickInDialog box;
        {
            const InputAtYield second([w] { real::Click(w->cmdClone, 150); });
            real::Click(w->cmdClone);
            ASSERT_TRUE(second.Sent()) << "the save yielded";
        }
        RuleSettle();
        boxShown = box.Shown();
        closedOnClick = box.ClosedOnClick();
    }
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(closedOnClick);
    EXPECT_EQ(Responder().Texts().count(QStringLiteral("Cloning Operation Completed")), 1);
    EXPECT_EQ(Column(QStringLiteral("SELECT DISTINCT Bookmark FROM Clone ORDER BY Bookmark"), QStringLiteral("Bookmark")),
              QStringList{QStringLiteral("1")})
        << "one saved session";
}

// 4. A right-click on the locked main window's background acts as ">Next>", each click of a quick
// series included.
TEST_F(InputRuleHeldTest, EveryQuickRightClickOnTheLockedMainWindowsBackgroundMovesOn)
{
    const struct {
        int clicks;
        int apartMs;
    } rows[] = {{2, 100}, {3, 100}, {4, 100}, {2, 150}, {3, 150}, {4, 150}};
    ASSERT_FALSE(InstallFixtureBank(QStringLiteral("prints_bank")).isEmpty());
    frmMain* w = Launch(QStringLiteral("Answers"));
    ASSERT_TRUE(w);
    ASSERT_TRUE(mainwindow::InState(*w, mainwindow::EditState::Locked));
    const QPoint background = real::BackgroundOf(w);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.clicks) + " right-clicks " + std::to_string(row.apartMs) + " ms apart");
        StandOn(w, 1);
        ASSERT_EQ(w->txtSet->Text(), QStringLiteral("1"));
        for (int click = 0; click < row.clicks; ++click)
            real::RightClick(w->host(), click == 0 ? real::kOnItsOwn : row.apartMs, background);
        RuleSettle();
        EXPECT_EQ(w->txtSet->Text(), QString::number(1 + row.clicks));
        EXPECT_EQ(w->rs->Field(QStringLiteral("Question")).StringValue(), w->txtQuestion->Text());
    }
}

// 5. While "CL" saves, a click on ">Next>" and Return (which would press the focused "CL" again);
// the save ends in its completion box, which blocks them and waits for its own click.
TEST_F(InputRuleHeldTest, InputGivenBeforeABoxTheCommandShowsIsDroppedAndSaid)
{
    ASSERT_FALSE(InstallFixtureBank(QStringLiteral("session_bank")).isEmpty());
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    QStringList told;
    commands::WatchDrops([&told](const commands::Dropped& drop) {
        if (drop.reason == commands::DropReason::BlockedByItsBox)
            told << QStringLiteral("%1 %2 %3").arg(drop.target->objectName()).arg(drop.eventType).arg(drop.key);
    });
    Responder().QueueRealDialog();
    bool closedOnClick = false;
    {
        const real::ClickInDialog box;
        {
            const InputAtYield input([w] {
                real::Click(w->cmdNext);
                real::Key(w->host(), Qt::Key_Return);
            });
            real::Click(w->cmdClone);
            ASSERT_TRUE(input.Sent()) << "the save yielded";
        }
        RuleSettle();
        closedOnClick = box.ClosedOnClick();
    }
    commands::WatchDrops({});
    EXPECT_TRUE(closedOnClick) << "the box waited for its own click";
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1")) << ">Next> did not act after the box";
    EXPECT_EQ(Responder().Texts().count(QStringLiteral("Cloning Operation Completed")), 1) << "Return saved nothing";
    EXPECT_EQ(told, (QStringList{QStringLiteral("cmdNext %1 0").arg(int(QEvent::MouseButtonPress)),
                                 QStringLiteral("cmdClone %1 %2").arg(int(QEvent::KeyPress)).arg(int(Qt::Key_Return))}));
}

// 6. "Review Chapter" chosen from the Options menu builds the review (it yields); the hub's
// "Delete Chapter" is pressed meanwhile and let up once the review is up. The click acts, and
// nothing stays drawn down.
TEST_F(InputRuleHeldTest, APressGivenWhileAMenuItemsCommandWorksClicksOnceLetUp)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    frmContents::instance()->Show();
    w->Show();
    RuleSettle();
    PushButton* remove = frmContents::instance()->cmdDelete;
    {
        const InputAtYield press([remove] { real::Press(remove->widget()); });
        real::ChooseFromMenuBar(w, QStringLiteral("mnuOptions"), QStringLiteral("OptionsReviewMode"));
        ASSERT_TRUE(press.Sent()) << "the review yielded";
    }
    RuleSettle();
    ASSERT_TRUE(frmRead::exists() && frmRead::instance()->Visible());
    real::Release(remove->widget());
    RuleSettle();
    EXPECT_FALSE(DrawnDown(remove));
    EXPECT_EQ(Responder().Texts().size(), 1) << "Delete Chapter acted: " << Responder().Texts().join(" | ").toStdString();
}

// 7. "R" lists the saved sessions and moves the main window's focus; meanwhile the student opens
// the Questions menu with Alt+Q, leaves it with Escape twice, and presses Shift+Tab, meant for
// the focus as it stood before. The menu moved no focus: Shift+Tab is dropped, and the focus
// stays where "R" put it.
TEST_F(InputRuleHeldTest, AKeyToTheFocusTheCommandMovedIsDroppedThoughAMenuWasWalkedBetween)
{
    frmMain* w = SessionTest::DrillAirwayWithSavedSessions();
    ASSERT_TRUE(w);
    real::Click(w->cmdRecall);
    RuleSettle();
    ASSERT_TRUE(QApplication::focusWidget());
    const QString movedTo = QApplication::focusWidget()->objectName();
    RuleCloseAll();

    w = SessionTest::DrillAirwayWithSavedSessions();
    ASSERT_TRUE(w);
    QList<commands::Dropped> drops;
    commands::WatchDrops([&drops](const commands::Dropped& drop) { drops << drop; });
    {
        const InputAtYield input([w] {
            real::Key(w->host(), Qt::Key_Q, Qt::AltModifier);
            real::Key(w->host(), Qt::Key_Escape);
            real::Key(w->host(), Qt::Key_Escape);
            real::Key(w->host(), Qt::Key_Backtab, Qt::ShiftModifier);
        });
        real::Click(w->cmdRecall);
        EXPECT_TRUE(input.Sent()) << "the list yielded";
    }
    RuleSettle();
    commands::WatchDrops(nullptr);
    const bool dropped = std::any_of(drops.begin(), drops.end(), [](const commands::Dropped& drop) {
        return drop.key == Qt::Key_Backtab && drop.reason == commands::DropReason::CommandMovedFocus;
    });
    EXPECT_TRUE(dropped) << "Shift+Tab is dropped";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), movedTo);
}

// 8. The hub prints a chapter that has no questions: the main window opened for it asks, just
// after the print, whether to add some. "Print" clicked again while the first printed came before
// that box, which blocks it: it prints nothing more, and is not left drawn down once the box is
// answered.
TEST_F(InputRuleHeldTest, AClickGivenBeforeTheBoxOfACommandsFollowUpIsDroppedWhole)
{
    frmContents* hub = OpenHub();
    hub->txtChapter->SetText(QStringLiteral("No Such Chapter"));
    RuleSettle();
    QList<commands::Dropped> drops;
    commands::WatchDrops([&drops](const commands::Dropped& drop) { drops << drop; });
    QueuePdf();
    Responder().QueueRealDialog();
    bool closedOnClick = false;
    {
        const real::ClickInDialog box;
        {
            const InputAtYield input([hub] { real::Click(hub->cmdReport2); });
            real::Click(hub->cmdReport2);
            ASSERT_TRUE(input.Sent()) << "the print yielded";
        }
        RuleSettle();
        closedOnClick = box.ClosedOnClick();
    }
    commands::WatchDrops(nullptr);
    EXPECT_TRUE(closedOnClick) << "the box waited for its own click";
    EXPECT_FALSE(DrawnDown(hub->cmdReport2));
    const bool pressDropped = std::any_of(drops.begin(), drops.end(), [](const commands::Dropped& drop) {
        return drop.eventType == QEvent::MouseButtonPress && drop.reason == commands::DropReason::BlockedByItsBox;
    });
    EXPECT_TRUE(pressDropped) << "the box blocked the click";
    EXPECT_EQ(Responder().Texts().filter(QStringLiteral("There are no questions in Chapter")).size(), 1)
        << Responder().Texts().join(" | ").toStdString();
}
