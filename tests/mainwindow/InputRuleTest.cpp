// Both sides of the input rule (framework/CommandGate.h), through real input: presses and releases
// stamped as the window system stamps them, real close requests, real message boxes clicked.
//   1. A window waiting for the user takes its clicks at once, whatever the command changed first.
//   2. Every click of a quick series on ">Next>" or "<Back>" moves.
//   3. A press never acts on what appeared during its series: a choice answers the question shown
//      when the series began; a launcher double-clicked opens one window.
//   4. After such a dropped press, the window the series opened is in front and active again.
//   5. No close request is lost: one that reaches a window a print holds closes it once the print
//      is over.
//   6. A click that only closes an open menu begins no quick series: the click on a control right
//      after it acts.

#include "InputRule.h"

#include "answering/AnswerMode.h"
#include "contents/frmNR.h"
#include "framework/WindowHost.h"
#include "printing/PrintsFixture.h"
#include "review/frmRead.h"
#include "support/InputAtYield.h"
#include "support/RealInput.h"
#include "terms/frmTerms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

const QString kRuleNoIncorrect = QStringLiteral("You have no incorrectly answered questions currently stored.");

// The session the drill bank keeps from before: chapter, counters and score.
QStringList RuleStoredSession()
{
    return {BankTest::Setting("Chapter"), BankTest::Setting("Correct"), BankTest::Setting("Incorrect"),
            BankTest::Setting("Score")};
}

// What answering leaves in the question rows: memories and wrong-answer marks.
QStringList RuleMemories()
{
    return BankTest::SelectedRows(QStringLiteral("SELECT ID, X, Elephant, E, Snoop, Remember FROM Questions ORDER BY ID"));
}

int RuleShownWindowsOf(const std::function<bool(Window*)>& kind)
{
    int shown = 0;
    for (Window* w : Window::OpenWindows())
        shown += (w->Visible() && kind(w)) ? 1 : 0;
    return shown;
}

}  // namespace

using InputRuleTest = DrillTest;

// 1. The box a command shows closes on the click, though the command changed the windows or the
// question shown before it asked.
TEST_F(InputRuleTest, AMessageBoxACommandShowsClosesOnTheClick)
{
    const struct {
        const char* name;
        std::function<void()> before;   // windows as the user has them; dialogs answered before the box
        std::function<void()> command;  // given with real input
        QString box;
    } rows[] = {
        {"the hub's Load Incorrect Questions Only, on a chapter with no wrong answer",
         [] { Choose(OpenHub(), QStringLiteral("Trauma")); },
         [] { real::Click(frmContents::instance()->cmdMistakes); }, kRuleNoIncorrect},
        {"the hub's Load Questions From Elephant Memory, on a chapter with none",
         [] { Choose(OpenHub(), QStringLiteral("Trauma")); },
         [] { real::Click(frmContents::instance()->PushButton2); },
         QStringLiteral("You have no Elephant Memory questions currently stored.\r\rQuestion Database Resetting.")},
        {"the Questions menu's incorrectly answered questions of the chapter",
         [] { Launch(QStringLiteral("Trauma")); },
         [] {
             real::ChooseFromMenuBar(frmMain::instance(), QStringLiteral("mnuQuestions"),
                                     QStringLiteral("QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter"));
         },
         kRuleNoIncorrect},
        {"the same through its shortcut, Ctrl+I",
         [] { Launch(QStringLiteral("Trauma")); },
         [] { QTest::keyClick(frmMain::instance()->host()->windowHandle(), Qt::Key_I, Qt::ControlModifier); },
         kRuleNoIncorrect},
        {"Display Level 2 Questions Only, on a chapter with no level 2 question",
         [] { Launch(QStringLiteral("x' OR '1'='1")); },
         [] {
             real::ChooseFromMenuBar(frmMain::instance(), QStringLiteral("mnuQuestions"),
                                     QStringLiteral("QuestionsDisplayLevel2QuestionsOnly"));
         },
         QStringLiteral("THERE ARE NO LEVEL 2 QUESTIONS.")},
        {"the second box of the chapter's Clear Memory, away from the first question",
         [] {
             real::Click(Launch(QStringLiteral("Airway"))->cmdNext);
             RuleSettle();
             Responder().QueueYes();   // "Are you sure ...?"
         },
         [] {
             real::ChooseFromMenuBar(frmMain::instance(), QStringLiteral("mnuQuestions"),
                                     QStringLiteral("QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter"));
         },
         QStringLiteral("Please exit out of chapter for changes to take effect.")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.before();
        Responder().QueueRealDialog();
        bool closedOnClick = false;
        bool shown = false;
        {
            const real::ClickInDialog box;
            row.command();
            RuleSettle();
            shown = box.Shown();
            closedOnClick = box.ClosedOnClick();
        }
        EXPECT_TRUE(shown);
        EXPECT_TRUE(Responder().Texts().contains(row.box)) << Responder().Texts().join(" | ").toStdString();
        EXPECT_TRUE(closedOnClick) << "the box closed on the click";
        RuleCloseAll();
    }
}

// 2. Each click of a quick series on a button that steps through the questions moves one
// question, the second press of a double-click included.
class InputRuleStepsTest : public PrintsTest {};

TEST_F(InputRuleStepsTest, EveryClickOfAQuickSeriesOnNextOrBackMoves)
{
    const struct {
        const char* button;
        PushButton* frmMain::*control;
        int apartMs;
        QString from, to;   // the position before and after six clicks
    } rows[] = {
        {">Next>", &frmMain::cmdNext, 100, "1", "7"},    {">Next>", &frmMain::cmdNext, 200, "1", "7"},
        {">Next>", &frmMain::cmdNext, 300, "1", "7"},    {">Next>", &frmMain::cmdNext, 600, "1", "7"},
        {"<Back<", &frmMain::cmdPrevious, 100, "9", "3"}, {"<Back<", &frmMain::cmdPrevious, 200, "9", "3"},
        {"<Back<", &frmMain::cmdPrevious, 300, "9", "3"}, {"<Back<", &frmMain::cmdPrevious, 600, "9", "3"},
    };
    frmMain* w = Launch(QStringLiteral("Answers"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->rs->RecordCount(), 9);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.button) + " " + std::to_string(row.apartMs) + " ms apart");
        w->cmdFirst->Push();
        if (row.from == QStringLiteral("9"))
            w->cmdLast->Push();
        RuleSettle();
        ASSERT_EQ(w->txtSet->Text(), row.from);
        real::Clicks(w->*row.control, 6, row.apartMs);
        RuleSettle();
        EXPECT_EQ(w->txtSet->Text().toStdString(), row.to.toStdString());
        EXPECT_EQ(w->rs->Field(QStringLiteral("Question")).StringValue(), w->txtQuestion->Text())
            << "the question shown is the one the set stands on";
    }
}

// 3. A choice clicked two, three or four times in quick succession does what one click does: it
// answers the question shown when the series began (Turbo-Answer then goes on to the next), and
// no question that appeared during the series.
TEST_F(InputRuleTest, AQuickSeriesOnAChoiceDoesWhatOneClickDoes)
{
    const auto outcome = [](int clicks) {
        frmMain* w = Launch(QStringLiteral("Airway"));
        EXPECT_TRUE(w);
        if (!w)
            return QStringList();
        real::Clicks(w->optB, clicks, 150);   // B is wrong for the first question
        RuleSettle();
        const QStringList seen = Counters(w) + QStringList{w->txtSet->Text()} + RuleMemories();
        RuleCloseAll();
        return seen;
    };
    for (const QString& mode : {answering::kTurboAnswer, answering::kBypassAnswerButton, answering::kUseAnswerButton}) {
        SetAnswerMode(mode);
        const QStringList once = outcome(1);
        for (int clicks : {2, 3, 4}) {
            SCOPED_TRACE(mode.toStdString() + ", " + std::to_string(clicks) + " clicks");
            EXPECT_EQ(outcome(clicks).join(" | ").toStdString(), once.join(" | ").toStdString());
        }
    }
}

// 3 and 4. A double-click on a launcher opens one window, whether the second press lands in the
// window the first opened (the pointer stands where it was) or on the launcher again (the window
// manager raises the launcher's window over the new one); the new window ends in front and active.
TEST_F(InputRuleTest, ADoubleClickOnALauncherOpensOneWindowAndLeavesItInFront)
{
    enum class Second { InTheWindowItOpened, OnTheLauncherAgain };
    const struct {
        const char* launcher;
        const char* bank;
        std::function<Control*()> open;        // the launcher, its window shown
        std::function<Window*()> opened;       // the window the launcher opens, once open
        Second second;
        bool sessionStaysAsItWas;
    } rows[] = {
        {"the hub's Load Chapter", "drill_bank",
         [] {
             frmContents* hub = OpenHub();
             Choose(hub, QStringLiteral("Trauma"));
             return hub->cmdLoadChapter;
         },
         [] { return frmMain::exists() ? frmMain::instance() : nullptr; }, Second::InTheWindowItOpened, true},
        {"the hub's Load All Chapters", "drill_bank", [] { return OpenHub()->cmdLoadAll; },
         [] { return frmMain::exists() ? frmMain::instance() : nullptr; }, Second::InTheWindowItOpened, true},
        {"the registry's Launch Chapter", "registry_bank",
         [] {
             OpenHub()->cmdNR->Push();
             frmNR* registry = frmNR::instance();
             registry->List1->SetListIndex(2);
             return registry->cmdLaunch;
         },
         [] { return frmMain::exists() ? frmMain::instance() : nullptr; }, Second::InTheWindowItOpened, true},
        {"the hub's Terminology", "drill_bank", [] { return OpenHub()->cmdTerms; },
         [] { return frmTerms::exists() ? frmTerms::instance() : nullptr; }, Second::InTheWindowItOpened, false},
        {"the hub's Terminology", "drill_bank", [] { return OpenHub()->cmdTerms; },
         [] { return frmTerms::exists() ? frmTerms::instance() : nullptr; }, Second::OnTheLauncherAgain, false},
        {"the main window's Terminology", "drill_bank", [] { return Launch(QStringLiteral("Airway"))->cmdTerms; },
         [] { return frmTerms::exists() ? frmTerms::instance() : nullptr; }, Second::InTheWindowItOpened, false},
        {"the main window's Terminology", "drill_bank", [] { return Launch(QStringLiteral("Airway"))->cmdTerms; },
         [] { return frmTerms::exists() ? frmTerms::instance() : nullptr; }, Second::OnTheLauncherAgain, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.launcher)
                     + (row.second == Second::OnTheLauncherAgain ? ", second press on the launcher"
                                                                 : ", second press in the window it opened"));
        ASSERT_FALSE(InstallFixtureBank(QString::fromLatin1(row.bank)).isEmpty());
        Control* launcher = row.open();
        ASSERT_TRUE(launcher);
        const QStringList stored = RuleStoredSession();
        const QPoint pointer = real::CentreOnScreen(launcher);
        const QPointer<QWidget> launcherWindow = launcher->widget()->window();
        real::Click(launcher);
        Window* opened = row.opened();
        ASSERT_TRUE(opened) << "the first click opened it";
        QWidget* onTop = row.second == Second::OnTheLauncherAgain ? launcherWindow.data() : opened->host();
        ASSERT_TRUE(onTop && onTop->isVisible());
        // On a screen where the window it opened lies elsewhere, it opens under the pointer.
        if (onTop == opened->host() && !onTop->frameGeometry().contains(pointer))
            onTop->move(pointer - QPoint(onTop->width() / 2, onTop->height() / 2));
        ASSERT_TRUE(onTop->frameGeometry().contains(pointer)) << "the second press lands where the pointer stands";
        real::ClickAtScreen(onTop, pointer, 150);
        RuleSettle();

        EXPECT_EQ(RuleShownWindowsOf([opened](Window* w) { return w == opened; }), 1);
        EXPECT_EQ(RuleShownWindowsOf([opened](Window* w) { return typeid(*w) == typeid(*opened); }), 1)
            << "one window of its kind";
        EXPECT_EQ(Application::FrontWindow(), opened) << "the window it opened is in front";
        EXPECT_EQ(QApplication::activeWindow(), opened->host()) << "and active";
        if (row.sessionStaysAsItWas) {
            EXPECT_EQ(RuleStoredSession(), stored) << "no second launch stored the first one's session";
        }
        RuleCloseAll();
    }
}

// 5. A close request that reaches a window a print holds (disabled) waits for the print, and then
// closes the window.
TEST_F(InputRuleStepsTest, AWindowClosedDuringAPrintClosesOnceThePrintIsOver)
{
    const struct {
        const char* name;
        std::function<QList<Window*>()> open;   // the windows to close, on screen
        std::function<void()> print;             // started with a real click
        std::function<void()> after;             // what the window's own close does besides
    } rows[] = {
        {"the review window, during its own print",
         [] {
             frmMain* main = Launch(QStringLiteral("Answers"));
             main->cmdReview1->Push();
             return QList<Window*>{frmRead::instance()};
         },
         [] { real::Click(frmRead::instance()->cmdPrint); }, [] {}},
        {"the glossary, during a print of the printing centre",
         [] {
             frmBuild* centre = OpenCentre(QStringLiteral("Answers"));
             (void)centre;
             frmTerms* glossary = frmTerms::instance();
             glossary->Show();
             return QList<Window*>{glossary};
         },
         [] { real::Click(frmBuild::instance()->PushButton1); }, [] {}},
        {"the hub, during a print of the printing centre",
         [] {
             OpenCentre(QStringLiteral("Answers"));
             frmContents* hub = frmContents::instance();
             hub->Show();
             return QList<Window*>{hub};
         },
         [] { real::Click(frmBuild::instance()->PushButton1); },
         [] {
             EXPECT_TRUE(frmMain::exists() && frmMain::instance()->Visible()) << "the drill goes on beside the closed hub";
             EXPECT_FALSE(Application::QuitRequested()) << "the printing centre stays on screen";
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QList<Window*> toClose = row.open();
        QList<QPointer<Window>> closing;
        for (Window* w : toClose) {
            ASSERT_TRUE(w && w->Visible());
            closing << w;
        }
        const int jobs = PrintJobs::FinishedCount();
        QueuePdf();
        bool disabledWhileWaiting = false;
        bool shownWhileWaiting = false;
        {
            const InputAtYield input([&] {
                for (const QPointer<Window>& w : closing) {
                    disabledWhileWaiting = !w->host()->isEnabled();
                    real::CloseBox(w);
                    shownWhileWaiting = w && w->Visible();
                }
            });
            row.print();
            ASSERT_TRUE(input.Sent());
        }
        RuleSettle();
        EXPECT_EQ(PrintJobs::FinishedCount(), jobs + 1) << "the print went to its end";
        EXPECT_TRUE(disabledWhileWaiting) << "the print held the window";
        EXPECT_TRUE(shownWhileWaiting) << "it stays on screen while the print works";
        for (const QPointer<Window>& w : closing)
            EXPECT_TRUE(!w || w->IsClosed()) << "closed once the print is over";
        row.after();
        RuleCloseAll();
    }
}

// 6. The Options menu is open; a click on choice A or ">Next>" closes it, and a second click there
// 120 ms later acts as it does 600 ms later, nothing drawn down.
TEST_F(InputRuleTest, AClickRightAfterAClickThatClosedAMenuActs)
{
    const struct {
        const char* name;
        std::function<Control*(frmMain*)> control;
    } rows[] = {{"choice A", [](frmMain* w) { return w->optA; }}, {">Next>", [](frmMain* w) { return w->cmdNext; }}};
    for (const auto& row : rows) {
        QStringList outcomes[2];   // 600 ms apart, 120 ms apart
        for (const int apartMs : {600, 120}) {
            SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(apartMs) + " ms apart");
            frmMain* w = Launch(QStringLiteral("Airway"));
            ASSERT_TRUE(w);
            QMenuBar* bar = w->host()->menuBar();
            auto* options = bar->findChild<QMenu*>(QStringLiteral("mnuOptions"));
            ASSERT_TRUE(options);
            real::Click(bar, real::kOnItsOwn, bar->actionGeometry(options->menuAction()).center());
            ASSERT_EQ(QApplication::activePopupWidget(), options) << "the menu dropped down";
            Control* control = row.control(w);
            real::Click(control);
            EXPECT_FALSE(QApplication::activePopupWidget()) << "the click closed the menu";
            real::Click(control, apartMs);
            RuleSettle();
            auto* button = qobject_cast<QAbstractButton*>(control->widget());
            EXPECT_FALSE(button && button->isDown()) << "drawn down";
            outcomes[apartMs == 120] = Counters(w) + QStringList{w->txtSet->Text()};
            RuleCloseAll();
        }
        EXPECT_EQ(outcomes[1], outcomes[0]) << row.name;
    }
}
