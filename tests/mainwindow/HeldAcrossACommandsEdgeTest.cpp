// Input that spans a command's edge: a held piece that starts another command with input behind
// it, a menu a held piece opens with input behind it, and a window a held piece closes. Each case
// runs on a fresh bank twice, held behind a command (the hub's statistics, a save) and given once
// it is over, and the program must end alike both times.

#include "FocusBackOnClose.h"
#include "InputRule.h"
#include "InputScript.h"

#include "editing/frmTeach.h"
#include "framework/CommandGate.h"
#include "framework/WindowHost.h"
#include "printing/PrintCentreFixture.h"
#include "printing/PrintWalk.h"
#include "sessions/SessionFixture.h"
#include "support/InputAtYield.h"
#include "support/Patience.h"
#include "support/PrintedJob.h"
#include "support/RealInput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class HeldAcrossACommandsEdgeTest : public DrillTest {
public:
    // The answer memories of the questions that keep any, as a second program reads them from the
    // bank.
    static std::string Memories() { return Kept({QStringLiteral("X"), QStringLiteral("Snoop"), QStringLiteral("Remember")}); }

    // The choices stored for the questions answered, as a second program reads them.
    static std::string Answers() { return Kept({QStringLiteral("X"), QStringLiteral("Snoop")}); }

private:
    // Each question's `columns` that keeps any of them, by its ID.
    static std::string Kept(const QStringList& columns)
    {
        QStringList read;
        for (const QString& column : columns)
            read << QStringLiteral("ifnull(%1, '')").arg(column);
        return Column(QStringLiteral("SELECT ID || '/' || %1 AS M FROM Questions WHERE %2 <> '' ORDER BY ID")
                          .arg(read.join(QStringLiteral(" || '/' || ")), read.join(QStringLiteral(" || "))),
                      QStringLiteral("M"))
            .join(QLatin1Char(' '))
            .toStdString();
    }
};

// The bank's questions copied over `doublings` times: a print of them all takes a while.
void LengthenTheBank(int doublings)
{
    for (int i = 0; i < doublings; ++i) {
        BankTest::Execute(QStringLiteral("INSERT INTO Questions (Chapter, Call, Question, Answer, A, B, C, D) "
                                          "SELECT Chapter, Call, Question, Answer, A, B, C, D FROM Questions"));
    }
}

// The main window on the second question: "Build Test" (clicked, or Return, Enter or Space on it)
// prints the whole bank and walks the main window back to its first question; choice A clicked
// 100 ms after it comes while the print walks and is dropped, as the print moved the question. Held
// behind the hub's statistics, both wait: the click still comes while the print works, and is held
// to what the print changed, not the statistics. Return and Enter start the print on their press,
// Space on its release, a click on its release.
TEST_F(HeldAcrossACommandsEdgeTest, AClickBehindAHeldPieceThatPrintsIsHeldToThePrint)
{
    const auto keyOnBuildTest = [](int key) { return [key](frmBuild* centre) { real::Key(centre->host(), key); }; };
    const struct {
        const char* name;
        std::function<void(frmBuild*)> print;
    } rows[] = {
        {"a click on Build Test", [](frmBuild* centre) { real::Click(centre->cmdBuild); }},
        {"Return on Build Test", keyOnBuildTest(Qt::Key_Return)},
        {"Enter on Build Test", keyOnBuildTest(Qt::Key_Enter)},
        {"Space on Build Test", keyOnBuildTest(Qt::Key_Space)},
    };
    constexpr qint64 kPrintOutlastsMs = 300;   // well past the click's 100 ms
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Given once the statistics are over; held behind them. Empty: the print was over before
        // the click came due, and runs again on a longer bank.
        std::optional<std::string> outcomes[2];
        for (int doublings = 7; doublings <= 11 && !outcomes[true]; doublings += 2) {
            for (const bool held : {false, true}) {
                SCOPED_TRACE(held ? "held behind the hub's statistics" : "given once they are over");
                ASSERT_FALSE(InstallFixtureBank(QStringLiteral("drill_bank")).isEmpty());
                LengthenTheBank(doublings);
                frmMain* w = Launch(QStringLiteral("All"));
                ASSERT_TRUE(w);
                frmContents::instance()->Show();
                w->Show();
                RuleSettle();
                real::Click(w->cmdNext);
                real::Click(w->cmdBuild);
                RuleSettle();
                ASSERT_TRUE(frmBuild::exists());
                frmBuild* centre = frmBuild::instance();
                real::Click(centre->optNoAnswers);
                centre->cmdBuild->SetFocus();
                RuleSettle();
                ASSERT_EQ(w->txtSet->Text(), QStringLiteral("2"));
                QueuePdf();
                const std::string memoriesBefore = Memories();
                const int jobs = PrintJobs::FinishedCount();
                bool printOutlasted = true;
                if (held) {
                    ListBox* list = frmContents::instance()->List1;
                    const QPoint airway = ListRowPoint(list, QStringLiteral("Airway"));
                    InputAtYield input([&] {
                        real::Release(ListViewport(list), airway);
                        row.print(centre);
                        real::Pause(100);
                        real::Click(w->optA);
                    });
                    QElapsedTimer printing;
                    input.Then([&] { return printing::SetWalk::InProgress(); }, [&] { printing.start(); });
                    input.Then([&] { return printing::SetWalk::InProgress() && printing.elapsed() > kPrintOutlastsMs; }, [] {});
                    real::Press(ListViewport(list), real::kOnItsOwn, airway);
                    RuleSettle();
                    printOutlasted = input.SentAll();
                } else {
                    GiveBesideTheHubsStatistics(false, [] {});
                    const InputAtYield input([&] {
                        real::Pause(100);
                        real::Click(w->optA);
                    });
                    row.print(centre);
                    EXPECT_TRUE(input.Sent()) << "the print yielded";
                }
                RuleSettle();
                EXPECT_EQ(PrintJobs::FinishedCount(), jobs + 1) << "the print ran";
                if (printOutlasted) {
                    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1")) << "the print left the first question";
                    EXPECT_EQ(Memories(), memoriesBefore) << "no answer stored";
                    outcomes[held] = (QStringList{w->txtSet->Text(), QString::number(w->optA->Value())} + Counters(w))
                                         .join(QLatin1Char(' '))
                                         .toStdString()
                                     + ' ' + Memories();
                }
                RuleCloseAll();
            }
        }
        ASSERT_TRUE(outcomes[true]) << "no print outlasted the click";
        EXPECT_EQ(outcomes[true], outcomes[false]);
    }
}

namespace {

// Runs `act` on the contextual menu once one is up, from its own loop as the user meets it there;
// a menu still up after that, or one that stays up longer than a user would wait, is closed so
// that the test goes on and fails instead of hanging.
class WhenAMenuIsUp {
public:
    explicit WhenAMenuIsUp(std::function<void(QMenu*)> act)
        : act_(std::move(act))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { poll(); });
        poll_.start(10);
    }
    bool Met() const { return met_; }
    bool StayedUp() const { return stayedUp_; }

private:
    void poll()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (!upFor_.isValid())
            upFor_.start();
        if (act_) {
            met_ = true;
            std::exchange(act_, {})(menu);
        } else if (upFor_.elapsed() > kLongestWaitMs) {
            stayedUp_ = true;
            menu->close();
        }
    }

    static constexpr qint64 kLongestWaitMs = 5000;
    std::function<void(QMenu*)> act_;
    QTimer poll_;
    QElapsedTimer upFor_;
    bool met_ = false;
    bool stayedUp_ = false;
};

QAction* SelectAllIn(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Select All")))
            return action;
    }
    return nullptr;
}

}  // namespace

// While the hub's statistics work the student right-clicks the unlocked question's text and,
// without waiting, picks "Select All" where it comes (or presses Escape) and types "x". The menu
// comes up once the statistics are over and takes what the student gave after the right-click, as
// it would have right after them: it closes, and "x" replaces the question or goes into it.
TEST_F(HeldAcrossACommandsEdgeTest, AMenuAHeldRightClickOpensTakesTheInputGivenAfterIt)
{
    enum class Then { SelectAll, Escape };
    for (const Then then : {Then::SelectAll, Then::Escape}) {
        SCOPED_TRACE(then == Then::SelectAll ? "Select All" : "Escape");
        std::string outcomes[2];   // given once the statistics are over; held behind them
        QPoint selectAll;          // on the screen, as the menu given once they are over showed it
        for (const bool held : {false, true}) {
            SCOPED_TRACE(held ? "held behind the hub's statistics" : "given once they are over");
            frmMain* w = DrillBesideTheHub(true);
            ASSERT_TRUE(w);
            QTextEdit* edit = EditorOf(w->txtQuestion);
            ASSERT_TRUE(edit);
            const QPoint spot = BeforeCharacter(edit, 3);
            const auto pick = [&](QWidget* onTop) {
                if (then == Then::SelectAll)
                    real::ClickAtScreen(onTop, selectAll, 300);
                else
                    real::Key(onTop, Qt::Key_Escape);
                real::Type(w->host(), QStringLiteral("x"));
            };
            std::unique_ptr<WhenAMenuIsUp> menu;
            if (held) {
                ASSERT_FALSE(selectAll.isNull());
                menu = std::make_unique<WhenAMenuIsUp>(nullptr);
                GiveBesideTheHubsStatistics(true, [&] {
                    real::RightClick(edit->viewport(), real::kOnItsOwn, spot);
                    pick(w->host());
                });
            } else {
                GiveBesideTheHubsStatistics(false, [] {});
                menu = std::make_unique<WhenAMenuIsUp>([&](QMenu* up) {
                    QAction* item = SelectAllIn(up);
                    ASSERT_TRUE(item);
                    selectAll = up->mapToGlobal(up->actionGeometry(item).center());
                    pick(up);
                });
                real::RightClick(edit->viewport(), real::kOnItsOwn, spot);
                EXPECT_TRUE(menu->Met()) << "the menu came up";
            }
            RuleSettle();
            EXPECT_FALSE(menu->StayedUp()) << "the menu closed";
            EXPECT_FALSE(QApplication::activePopupWidget());
            outcomes[held] = w->txtQuestion->Text().toStdString();
            RuleCloseAll();
        }
        EXPECT_EQ(outcomes[true], outcomes[false]);
    }
}

namespace {

// Starts a command with a real click (`start`) and gives `input` at its first yield (`held`), or
// once it is over.
void GiveAroundACommand(bool held, const std::function<void()>& start, const std::function<void()>& input)
{
    if (!held) {
        start();
        RuleSettle();
        input();
        return;
    }
    const InputAtYield atYield(input);
    start();
    EXPECT_TRUE(atYield.Sent()) << "the command yielded";
}

// The main window on a chapter of a fresh copy of `bank`, its questions unlocked where asked.
frmMain* MainOn(const char* bank, const char* chapter, bool unlocked)
{
    EXPECT_FALSE(InstallFixtureBank(QString::fromLatin1(bank)).isEmpty());
    frmMain* w = DrillTest::Launch(QString::fromLatin1(chapter));
    if (!w)
        return nullptr;
    if (unlocked) {
        w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
        EXPECT_TRUE(mainwindow::InState(*w, mainwindow::EditState::Unlocked));
    }
    RuleSettle();
    return w;
}

// A command whose end a gesture on the main window straddles: the windows it starts from, the main
// window's questions unlocked where asked, and the input given while it works (`held`) or once it
// is over.
struct CommandEnd {
    const char* name;
    frmMain* (*open)(bool unlocked);
    void (*give)(bool held, const std::function<void()>& input);
    bool besideTheSessionList = true;   // it can start while the saved sessions are listed
};

const CommandEnd kCommandEnds[] = {
    {"the hub's statistics", DrillBesideTheHub, GiveBesideTheHubsStatistics},
    {"\"CL\"", [](bool unlocked) { return MainOn("session_bank", "Airway", unlocked); },
     [](bool held, const std::function<void()>& input) {
         GiveAroundACommand(held, [] { real::Click(frmMain::instance()->cmdClone); }, input);
     },
     false},   // off while the saved sessions are listed
    // The answer key reads the set's columns and leaves the main window's question where it was.
    {"a print of the answer key",
     [](bool unlocked) {
         frmMain* w = MainOn("prints_bank", "Grid", unlocked);
         if (w) {
             real::Click(w->cmdBuild);
             RuleSettle();
             EXPECT_TRUE(frmBuild::exists());
         }
         return w;
     },
     [](bool held, const std::function<void()>& input) {
         QueuePdf();
         GiveAroundACommand(held, [] { real::Click(frmBuild::instance()->cmdAnswers); }, input);
     }},
};

// Whether the program got the presses of a quick series on `viewport` within the double-click time
// of one another, as the user gave them. A machine that holds the program up longer lets a widget
// that times the series by its clock (a triple click) see the clicks apart, held or not: the run
// shows nothing of the program's.
class PressesKeptTogether : public QObject {
public:
    explicit PressesKeptTogether(QWidget* viewport)
        : viewport_(viewport)
    {
        viewport->installEventFilter(this);
    }
    ~PressesKeptTogether() override
    {
        if (viewport_)
            viewport_->removeEventFilter(this);
    }
    bool Kept() const { return kept_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            if (sincePress_.isValid() && sincePress_.elapsed() > QApplication::doubleClickInterval())
                kept_ = false;
            sincePress_.start();
        }
        return false;
    }

private:
    QPointer<QWidget> viewport_;
    QElapsedTimer sincePress_;
    bool kept_ = true;
};

}  // namespace

// Editing unlocked, the student begins a gesture on a text while a command works (the hub's
// statistics, "CL", a print) and finishes it once it is over: a double-click on a word of the
// question or of choice B split between its clicks or within its first click (its press held, its
// release after), a triple click on the question split after its first press, its first click or
// its second, a drag across the start of the question pressed before the end and moved and let go
// after it; then "x". The rest comes after what was held is given back, or at once while it still
// waits its turn. The gesture is the one the student made: "x" replaces what it chose, as when all
// of it comes once the command is over.
TEST_F(HeldAcrossACommandsEdgeTest, AGestureBegunBeforeACommandsEndAndFinishedAfterItIsThatGesture)
{
    constexpr int kApartMs = 150;   // from press to press within a quick series
    constexpr int kTries = 3;       // runs of a row whose presses the machine held up
    const struct {
        const char* name;
        Control* (*area)(frmMain*);
        int clicks;        // of a quick series; none: a drag
        int heldClicks;    // the whole clicks given while the statistics work
        bool pressHeld;    // and the press of the next one, its release once they are over
    } rows[] = {
        {"a double-click on the question split after its first click", [](frmMain* w) -> Control* { return w->txtQuestion; }, 2, 1, false},
        {"a double-click on the question split after its first press", [](frmMain* w) -> Control* { return w->txtQuestion; }, 2, 0, true},
        {"a double-click on choice B split after its first click", [](frmMain* w) -> Control* { return w->txtB; }, 2, 1, false},
        {"a double-click on choice B split after its first press", [](frmMain* w) -> Control* { return w->txtB; }, 2, 0, true},
        {"a triple click on the question split after its first press", [](frmMain* w) -> Control* { return w->txtQuestion; }, 3, 0, true},
        {"a triple click on the question split after its first click", [](frmMain* w) -> Control* { return w->txtQuestion; }, 3, 1, false},
        {"a triple click on the question split after its second click", [](frmMain* w) -> Control* { return w->txtQuestion; }, 3, 2, false},
        {"a drag across the question", [](frmMain* w) -> Control* { return w->txtQuestion; }, 0, 0, true},
    };
    for (const CommandEnd& command : kCommandEnds) {
        SCOPED_TRACE(command.name);
        for (const bool whileHeldWaits : {false, true}) {
            SCOPED_TRACE(whileHeldWaits ? "the rest while what was held still waits" : "the rest after what was held is given back");
            for (const auto& row : rows) {
                SCOPED_TRACE(row.name);
                std::string outcomes[2];   // given once the command is over; begun while it works
                bool kept = false;
                for (int attempt = 0; attempt < kTries && !kept; ++attempt) {
                    kept = true;
                    for (const bool held : {false, true}) {
                        SCOPED_TRACE(held ? "begun while the command works" : "given once it is over");
                        frmMain* w = command.open(true);
                        ASSERT_TRUE(w);
                        QTextEdit* edit = EditorOf(row.area(w));
                        ASSERT_TRUE(edit);
                        QWidget* viewport = edit->viewport();
                        const PressesKeptTogether together(viewport);
                        // The gesture's pieces in order, a whole click as one where it is not split.
                        std::vector<std::function<void()>> steps;
                        std::size_t heldSteps = 0;
                        const QPoint inTheFirstWord = BeforeCharacter(edit, 2);
                        for (int click = 0; click < row.clicks; ++click) {
                            const int afterMs = click == 0 ? real::kOnItsOwn : kApartMs;
                            if (row.pressHeld && click == row.heldClicks) {
                                steps.push_back([=] { real::Press(viewport, afterMs, inTheFirstWord); });
                                heldSteps = steps.size();
                                steps.push_back([=] { real::Release(viewport, inTheFirstWord); });
                                continue;
                            }
                            steps.push_back([=] { real::Click(viewport, afterMs, inTheFirstWord); });
                            if (click + 1 == row.heldClicks)
                                heldSteps = steps.size();
                        }
                        if (row.clicks == 0) {
                            const QPoint from = BeforeCharacter(edit, 0);
                            const QPoint to = BeforeCharacter(edit, 12);
                            steps.push_back([=] { real::Press(viewport, real::kOnItsOwn, from); });
                            heldSteps = steps.size();
                            steps.push_back([=] { real::DragOn(viewport, from, to, true); });
                        }
                        const auto give = [&steps](std::size_t from, std::size_t to) {
                            for (std::size_t step = from; step < to; ++step)
                                steps[step]();
                        };
                        if (!held)
                            heldSteps = 0;
                        {
                            std::optional<real::UserPauses> inTheStamps;
                            if (held && whileHeldWaits)
                                inTheStamps.emplace(real::UserPauses::PassIn::TheStampsOnly);
                            command.give(held, [&] { give(0, heldSteps); });
                            if (inTheStamps) {
                                EXPECT_TRUE(commands::HeldInputWaits()) << "what was held still waits";
                            }
                            give(heldSteps, steps.size());
                            real::Type(w->host(), QStringLiteral("x"));
                            if (inTheStamps) {
                                EXPECT_TRUE(patience::WaitFor([] { return !commands::HeldInputWaits(); })) << "held input never given back";
                            }
                        }
                        RuleSettle();
                        outcomes[held] = row.area(w)->Text().toStdString();
                        kept = kept && together.Kept();
                        RuleCloseAll();
                    }
                }
                ASSERT_TRUE(kept) << "the machine held the program up past the double-click time on every try";
                // A bank may keep spaces before a question's first word.
                EXPECT_EQ(outcomes[false].find_first_not_of(' '), outcomes[false].find('x'))
                    << "the gesture chose the text from its start: " << outcomes[false];
                EXPECT_EQ(outcomes[true], outcomes[false]);
            }
        }
    }
}

// Two sessions saved and listed ("R"), the student double-clicks the second one's row: its first
// click, or only its first press, while a command works (the hub's statistics, a print) and
// the rest once it is over, after what was held is given back or while it still waits its turn.
// The session loads, as when the whole double-click comes once the command is over.
TEST_F(HeldAcrossACommandsEdgeTest, ADoubleClickOnASavedSessionAcrossACommandsEndLoadsIt)
{
    constexpr int kApartMs = 150;   // from press to press
    const struct {
        const char* name;
        bool pressAlone;             // the first press held, its release given after
        bool secondWhileHeldWaits;   // given while what was held still waits its turn
    } rows[] = {
        {"the second click after what was held is given back", false, false},
        {"the second click while what was held still waits", false, true},
        {"the first release and the second click after what was held is given back", true, false},
        {"the first release and the second click while what was held still waits", true, true},
    };
    const QString resume = QStringLiteral("Are you sure you would like to resume Saved Session 2? ");
    for (const CommandEnd& command : kCommandEnds) {
        if (!command.besideTheSessionList)
            continue;
        SCOPED_TRACE(command.name);
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            std::string outcomes[2];   // given once the command is over; begun while it works
            for (const bool held : {false, true}) {
                SCOPED_TRACE(held ? "begun while the command works" : "given once it is over");
                frmMain* w = command.open(false);
                ASSERT_TRUE(w);
                SessionTest::StoreSession(QStringLiteral("1"), {1, 2});
                SessionTest::StoreSession(QStringLiteral("2"), {3, 4});
                real::Click(w->cmdRecall);
                RuleSettle();
                ASSERT_EQ(w->List2->ListCount(), 2);
                QWidget* viewport = ListViewport(w->List2);
                const QPoint second = ListRowPoint(w->List2, QStringLiteral("2"));
                Responder().QueueYes();
                std::optional<real::UserPauses> inTheStamps;
                if (held && row.secondWhileHeldWaits)
                    inTheStamps.emplace(real::UserPauses::PassIn::TheStampsOnly);
                command.give(held, [&] {
                    if (row.pressAlone)
                        real::Press(viewport, real::kOnItsOwn, second);
                    else
                        real::Click(viewport, real::kOnItsOwn, second);
                });
                if (inTheStamps) {
                    EXPECT_TRUE(commands::HeldInputWaits()) << "the held click still waits";
                }
                if (row.pressAlone)
                    real::Release(viewport, second);
                real::Click(viewport, kApartMs, second);
                if (inTheStamps) {
                    EXPECT_TRUE(patience::WaitFor([] { return !commands::HeldInputWaits(); })) << "held input never given back";
                }
                inTheStamps.reset();
                RuleSettle();
                EXPECT_FALSE(commands::HeldInputWaits());
                outcomes[held] = QStringList{QString::number(w->CanRecall->Visible()), w->txtCall->Text(),
                                             QString::number(Responder().Texts().count(resume))}
                                     .join(QLatin1Char(' '))
                                     .toStdString();
                RuleCloseAll();
            }
            EXPECT_EQ(outcomes[false], "0 3 1") << "the double-click loaded the session";
            EXPECT_EQ(outcomes[true], outcomes[false]);
        }
    }
}

// While "R" lists the saved sessions, which puts its panel where the question was, the student
// clicks a spot of the main window and drags the window elsewhere by its title bar. The click is
// held to what "R" changed at the spot of the window it was given at, wherever the window stands
// now: one where the panel came is dropped, one on ">Next>", which "R" leaves alone, moves on.
// The window's new place takes the old place of the other spot on the screen.
TEST_F(HeldAcrossACommandsEdgeTest, AHeldClickIsJudgedAtItsSpotOfTheWindowThoughTheWindowMovedSince)
{
    enum class Spot { WhereThePanelComes, Next };
    for (const Spot aimed : {Spot::WhereThePanelComes, Spot::Next}) {
        SCOPED_TRACE(aimed == Spot::Next ? "a click on >Next>" : "a click where the panel comes");
        std::string outcomes[2];   // the window left in place; moved after the click
        for (const bool moved : {false, true}) {
            SCOPED_TRACE(moved ? "the window moved after the click" : "the window left in place");
            frmMain* w = DrillBesideTheHub(false);
            ASSERT_TRUE(w);
            SessionTest::StoreSession(QStringLiteral("1"), {1, 2});
            QWidget* top = w->host();
            real::Click(w->cmdRecall);
            RuleSettle();
            const QPoint panel = ListViewport(w->List2)->mapTo(top, ListRowPoint(w->List2, QStringLiteral("1")));
            const QPoint next = w->cmdNext->widget()->mapTo(top, w->cmdNext->widget()->rect().center());
            ASSERT_TRUE(w->cmdNext->widget()->isVisible());
            real::Click(w->cmdCancel2);
            RuleSettle();
            ASSERT_FALSE(w->CanRecall->Visible());
            const QPoint spot = aimed == Spot::Next ? next : panel;
            const QPoint other = aimed == Spot::Next ? panel : next;
            const InputAtYield input([&] {
                real::ClickAtScreen(top, top->mapToGlobal(spot), real::kOnItsOwn);
                if (moved)
                    real::DragTitleBar(w, spot - other);
            });
            real::Click(w->cmdRecall);
            ASSERT_TRUE(input.Sent()) << "the list yielded";
            RuleSettle();
            EXPECT_TRUE(w->CanRecall->Visible());
            outcomes[moved] = QStringList{w->txtSet->Text(), QString::number(w->List2->ListIndex()), w->txtID->Text()}
                                  .join(QLatin1Char(' '))
                                  .toStdString();
            RuleCloseAll();
        }
        EXPECT_EQ(outcomes[false], aimed == Spot::Next ? "2 -1 " : "1 -1 ");
        EXPECT_EQ(outcomes[true], outcomes[false]);
    }
}

// The commands a resize of the user's comes during: those a gesture straddles, and "Build Test"
// with the answers, which walks the main window over the set and leaves it on the first question.
// The hub's row clicked is another chapter of the command's bank.
struct ResizedDuring {
    CommandEnd command;
    const char* otherChapter;
    bool walksTheSet = false;   // a choice clicked meanwhile meets a question it moved on: dropped
};

const ResizedDuring kResizedDuring[] = {
    {kCommandEnds[0], "Trauma"},
    {kCommandEnds[1], "Trauma"},
    {kCommandEnds[2], "Poster"},
    {{"\"Build Test\" with the answers",
      [](bool unlocked) {
          frmMain* w = MainOn("prints_bank", "Grid", unlocked);
          if (!w)
              return w;
          real::Click(w->cmdNext);
          real::Click(w->cmdBuild);
          RuleSettle();
          EXPECT_TRUE(frmBuild::exists());
          real::Click(frmBuild::instance()->optAnswers);
          RuleSettle();
          return w;
      },
      [](bool held, const std::function<void()>& input) {
          QueuePdf();
          GiveAroundACommand(held, [] { real::Click(frmBuild::instance()->cmdBuild); }, input);
      }},
     "Poster", true},
};

// While a command works, the student clicks a control, then resizes its window (drags its corner
// larger or smaller, or maximises it by its title bar), which rescales its controls at once, and
// clicks where controls now stand: ">Next>", then choice B (unless the command walks the set),
// "Last" and "<Back<" of the main window; a row of the hub, or one after the hub was resized.
// What the window manager did at the user's hand is no change of the command's, and a click given
// before it still reaches what the user clicked: the clicks act as when given once it is over.
TEST_F(HeldAcrossACommandsEdgeTest, AClickBeforeOrAfterTheUsersOwnResizeActsOnWhatTheUserClicked)
{
    const auto mainWindow = [] { return static_cast<Window*>(frmMain::instance()); };
    const auto hub = [] { return static_cast<Window*>(frmContents::instance()); };
    const auto larger = [](Window* w) { real::DragCorner(w, QSize(120, 80)); };
    const auto smaller = [](Window* w) { real::DragCorner(w, QSize(-60, -40)); };
    const auto maximised = [](Window* w) { real::MaximiseByTitleBar(w); };
    const auto nothing = [](const ResizedDuring&) {};
    const auto next = [](const ResizedDuring&) { real::Click(frmMain::instance()->cmdNext); };
    const auto bLastBack = [](const ResizedDuring& during) {
        frmMain* w = frmMain::instance();
        if (!during.walksTheSet)
            real::Click(w->optB);
        real::Click(w->cmdLast);
        real::Click(w->cmdPrevious);
    };
    const auto nextBLastBack = [&next, &bLastBack](const ResizedDuring& during) {
        next(during);
        bLastBack(during);
    };
    const auto otherRow = [](const ResizedDuring& during) {
        ClickRow(frmContents::instance()->List1, QString::fromLatin1(during.otherChapter));
    };
    const struct {
        const char* name;
        std::function<Window*()> window;
        std::function<void(Window*)> resize;
        std::function<void(const ResizedDuring&)> before;   // given before the resize
        std::function<void(const ResizedDuring&)> after;
    } rows[] = {
        {">Next>, the main window's corner dragged larger, B, Last, <Back<", mainWindow, larger, next, bLastBack},
        {">Next>, the main window's corner dragged smaller, B, Last, <Back<", mainWindow, smaller, next, bLastBack},
        {">Next>, the main window maximised, B, Last, <Back<", mainWindow, maximised, next, bLastBack},
        {"the main window's corner dragged larger, >Next>, B, Last, <Back<", mainWindow, larger, nothing, nextBLastBack},
        {"the main window maximised, >Next>, B, Last, <Back<", mainWindow, maximised, nothing, nextBLastBack},
        {"a row of the hub, its corner dragged larger", hub, larger, otherRow, nothing},
        {"a row of the hub, its corner dragged smaller", hub, smaller, otherRow, nothing},
        {"a row of the hub, the hub maximised", hub, maximised, otherRow, nothing},
        {"the hub's corner dragged, a row", hub, larger, nothing, otherRow},
        {"the hub maximised, a row", hub, maximised, nothing, otherRow},
    };
    for (const ResizedDuring& during : kResizedDuring) {
        SCOPED_TRACE(during.command.name);
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            std::string outcomes[2];   // given once the command is over; held behind it
            std::string untouched;
            for (const bool held : {false, true}) {
                SCOPED_TRACE(held ? "held behind it" : "given once it is over");
                frmMain* w = during.command.open(false);
                ASSERT_TRUE(w);
                frmContents::instance()->Show();
                w->Show();
                RuleSettle();
                const auto outcome = [w] {
                    return QStringList{w->txtSet->Text(), frmContents::instance()->List1->Text()}.join(QLatin1Char(' ')).toStdString() + ' '
                        + Answers();
                };
                Window* resized = row.window();
                const QSize before = resized->host()->size();
                during.command.give(held, [&] {
                    untouched = held ? untouched : outcome();
                    row.before(during);
                    row.resize(resized);
                    row.after(during);
                });
                RuleSettle();
                EXPECT_NE(resized->host()->size(), before) << "the window was resized";
                outcomes[held] = outcome();
                RuleCloseAll();
            }
            EXPECT_NE(outcomes[false], untouched) << "the clicks acted";
            EXPECT_EQ(outcomes[true], outcomes[false]);
        }
    }
}

// The main window on its second question, unlocked, with the teaching-text editor open beside it:
// "CL" saves the session (it yields) and the student closes the editor with its "Cancel" while the
// save works: on its own, or after Space on the focused "CL", which saves again once the first save
// is over, the click given while the first save works or while the second does. Given back, the
// click closes the editor and the window manager hands the focus back to the main window, as when
// all of it comes once the saves are over.
TEST_F(HeldAcrossACommandsEdgeTest, AWindowClosedByInputHeldForASaveHandsTheFocusBack)
{
    enum class Cancel { Alone, BehindSpace, WhileSpacesSaveWorks };
    const struct {
        const char* name;
        Cancel cancel;
    } rows[] = {
        {"Cancel while the save works", Cancel::Alone},
        {"Space on CL, then Cancel, while the save works", Cancel::BehindSpace},
        {"Space on CL while the save works, Cancel while the save it starts works", Cancel::WhileSpacesSaveWorks},
    };
    const QString saved = QStringLiteral("Cloning Operation Completed");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string outcomes[2];   // given once the saves are over; held behind them
        for (const bool held : {false, true}) {
            SCOPED_TRACE(held ? "held behind the save" : "given once it is over");
            const FocusBackOnClose windowManager;
            ASSERT_FALSE(InstallFixtureBank(QStringLiteral("session_bank")).isEmpty());
            frmMain* w = Launch(QStringLiteral("Airway"));
            ASSERT_TRUE(w);
            real::Click(w->cmdNext);
            w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
            real::Click(w->cmdTeach);
            RuleSettle();
            ASSERT_TRUE(frmTeach::exists());
            frmTeach* editor = frmTeach::instance();
            const bool space = row.cancel != Cancel::Alone;
            const auto pressSpace = [w] { real::Key(w->host(), Qt::Key_Space); };
            const auto cancel = [editor] { real::Click(editor->cmdCancel->widget(), 180); };
            if (held) {
                const real::UserPauses pauses(real::UserPauses::PassIn::TheStampsOnly);
                InputAtYield input([&] {
                    if (space)
                        pressSpace();
                    if (row.cancel != Cancel::WhileSpacesSaveWorks)
                        cancel();
                });
                if (row.cancel == Cancel::WhileSpacesSaveWorks)
                    input.Then([&] { return Responder().Texts().count(saved) == 1; }, cancel);
                real::Click(w->cmdClone);
                EXPECT_TRUE(patience::WaitFor([] { return !commands::HeldInputWaits(); })) << "held input never given back";
                EXPECT_TRUE(input.SentAll()) << "the saves yielded";
            } else {
                real::Click(w->cmdClone);
                RuleSettle();
                if (space) {
                    pressSpace();
                    RuleSettle();
                }
                cancel();
            }
            RuleSettle();
            outcomes[held] = QStringLiteral("active %1, editor %2, saved %3 times")
                                 .arg(script::KindOfTop(QApplication::activeWindow()))
                                 .arg(frmTeach::exists() ? QStringLiteral("open") : QStringLiteral("closed"))
                                 .arg(Responder().Texts().count(saved))
                                 .toStdString();
            RuleCloseAll();
        }
        EXPECT_EQ(outcomes[false].rfind("active frmMain, editor closed", 0), 0u) << outcomes[false];
        EXPECT_EQ(outcomes[true], outcomes[false]);
    }
}
