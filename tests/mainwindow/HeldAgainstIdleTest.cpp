// Held input against the idle program. A seeded random script of real input to the main window
// and the window beside it is given once while a command works (at its first yield) and once
// after the same command has ended, from the same state on a fresh copy of the bank. Every input
// the gate drops must be dropped for a reason that is true then, and the idle run, given the
// script without the dropped input, must end where the held run ended: the bank's rows, the
// question shown, the fields, the focus, the windows open and the messages said.
//
// QV_HELD_SEED=n replays one script and prints it; QV_HELD_SEQUENCES=n sets how many are run.
// Disagreements are counted by class: K a key went to another control than in the idle run (the
// focus), X the question moved and input that acts on it was delivered, or input that acts on no
// question was dropped for it, M a click went past a menu an earlier click had opened, S a later
// press of a quick series acted elsewhere than its first, and other.

#include "ActsOnItem.h"
#include "InputLedger.h"
#include "InputRule.h"
#include "InputScript.h"

#include "printing/PrintsFixture.h"
#include "review/ReviewFixture.h"
#include "sessions/SessionFixture.h"
#include "support/InputAtYield.h"
#include "support/RealInput.h"

#include "framework/WindowHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <random>

namespace held_vs_idle {

using script::Kind;
using script::Step;

Step ClickOn(const char* window, const char* control, Kind kind = Kind::Click)
{
    Step step;
    step.kind = kind;
    step.window = QString::fromLatin1(window);
    step.control = QString::fromLatin1(control);
    return step;
}

std::vector<Step> Clicks(const char* window, std::initializer_list<const char*> controls)
{
    std::vector<Step> steps;
    for (const char* control : controls)
        steps.push_back(ClickOn(window, control));
    return steps;
}

script::Vocabulary MainWindowVocabulary(std::initializer_list<std::pair<const char*, std::initializer_list<const char*>>> beside)
{
    script::Vocabulary v;
    v.clicks = Clicks("frmMain", {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "optA", "optB", "optC", "optD", "lblC",
                                  "cmdRead", "lblSpeak", "txtQuestion", "txtNotes"});
    v.clicks.push_back(ClickOn("frmMain", "#background", Kind::RightClick));
    for (const auto& [window, controls] : beside) {
        for (Step& step : Clicks(window, controls))
            v.clicks.push_back(step);
    }
    v.menus = Clicks("frmMain", {"menu:mnuOptions", "item:mnuOptions/mnuUserAnswerButton", "item:mnuOptions/OptionsTurboAnswer",
                                 "item:mnuOptions/mnuBipassAnswerButton", "menu:mnuQuestions",
                                 "item:mnuQuestions/QuestionsOrderQuestions", "menu:EditMenu", "item:EditMenu/SpellCheck"});
    v.keys = {{Qt::Key_Tab, 0}, {Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Space, 0}, {Qt::Key_Return, 0},
              {Qt::Key_Escape, 0}, {Qt::Key_A, 0}, {Qt::Key_X, 0}, {Qt::Key_K, Qt::ControlModifier},
              {Qt::Key_L, Qt::ControlModifier}};
    return v;
}

// Moves the main window to a question with ">Next>", as the student did before.
void MoveMainTo(frmMain* w, int position)
{
    w->cmdFirst->Push();
    for (int step = 1; step < position; ++step)
        w->cmdNext->Push();
    RuleSettle();
}

struct Scenario {
    const char* name;
    const char* bank;
    std::function<void()> open;      // the windows, in the state the command starts from
    std::function<void()> command;   // started with a real click; it yields
    script::Vocabulary vocabulary;
    // The rest of the click that started the command, where its press starts it: the user lets
    // the button up before anything else, so it comes first of what is held.
    std::function<void()> release = [] {};
};

const std::vector<Scenario>& Scenarios()
{
    static const std::vector<Scenario> scenarios = {
        {"the hub's statistics", "drill_bank",
         [] {
             frmMain* w = DrillTest::Launch(QStringLiteral("All"));
             frmContents::instance()->Show();
             MoveMainTo(w, 2);
         },
         [] {
             ListBox* list = frmContents::instance()->List1;
             real::Press(ListViewport(list), real::kOnItsOwn, ListRowPoint(list, QStringLiteral("Airway")));
         },
         MainWindowVocabulary({{"frmContents", {"List1", "cmdReset"}}}),
         [] {
             ListBox* list = frmContents::instance()->List1;
             real::Release(ListViewport(list), ListRowPoint(list, QStringLiteral("Airway")));
         }},
        {"a print", "prints_bank",
         [] {
             frmBuild* centre = PrintsTest::OpenCentre(QStringLiteral("Answers"));
             real::Click(centre->optAnswers);
             MoveMainTo(frmMain::instance(), 5);
         },
         [] {
             QueuePdf();
             real::Click(frmBuild::instance()->cmdBuild);
         },
         MainWindowVocabulary({{"frmBuild", {"optNoAnswers", "optNotes", "optCustomTitle", "optDefaultTitle", "txtTestTitle",
                                             "chkNumbered", "cmdExit"}}})},
        {"\"CL\"", "session_bank", [] { MoveMainTo(DrillTest::Launch(QStringLiteral("Airway")), 2); },
         [] { real::Click(frmMain::instance()->cmdClone); }, MainWindowVocabulary({{"frmMain", {"cmdClone"}}})},
        {"the saved-session list filling", "session_bank",
         [] {
             for (int bookmark = 1; bookmark <= 4; ++bookmark)
                 SessionTest::StoreSession(QString::number(bookmark), {bookmark, bookmark + 1});
             MoveMainTo(DrillTest::Launch(QStringLiteral("Airway")), 2);
         },
         [] { real::Click(frmMain::instance()->cmdRecall); },
         MainWindowVocabulary({{"frmMain", {"List2", "cmdCancel2", "cmdRecall"}}})},
        {"the review's build", "review_bank",
         [] {
             frmMain* w = DrillTest::Launch(QStringLiteral("Cardiac"));
             MoveMainTo(w, 3);
             ReviewTest::OpenReview(w);
         },
         [] { real::Click(frmRead::instance()->cmdNo); },
         // Not "Stop": a control that only silences speech acts at once, never held.
         MainWindowVocabulary({{"frmRead", {"cmdYes", "cmdNo", "txtV", "txtRead", "cmdExit"}}})},
    };
    return scenarios;
}

// ---- The state the two runs are compared on

bool ChangesWithTheClock(const QString& name)
{
    static const QStringList names = {"txtTimer2", "txtDate", "lblTime", "lblDate", "txtTime", "txtTime2"};
    return names.contains(name);
}

QStringList WindowState(Window* window)
{
    QStringList lines;
    const QString kind = script::KindOf(window);
    // Each window's own focus, where keys typed to it go. Which window is active is the window
    // manager's, told to the program a moment later: it is not the program's state.
    lines << kind + QStringLiteral(" focus: ") + script::PathOf(window->host()->focusWidget());
    for (QWidget* widget : window->host()->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || ChangesWithTheClock(name))
            continue;
        QString value;
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            value = line->text();
        else if (auto* area = qobject_cast<QTextEdit*>(widget))
            value = area->toPlainText();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            value = plain->toPlainText();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
            value = button->isChecked() ? QStringLiteral("checked") : QStringLiteral("not checked");
        else if (auto* tree = qobject_cast<QTreeWidget*>(widget))
            value = QString::number(tree->topLevelItemCount()) + QStringLiteral(" rows, on ")
                + (tree->currentItem() ? tree->currentItem()->text(0) : QStringLiteral("none"));
        else
            continue;
        lines << kind + QLatin1Char('/') + name + (widget->isVisible() ? QStringLiteral(" = ") : QStringLiteral(" (hidden) = "))
                + value.left(120);
    }
    return lines;
}

QStringList ProgramState()
{
    QStringList state;
    state << QStringLiteral("questions: ")
            + BankTest::SelectedRows(QStringLiteral("SELECT ID, X, Remember, Elephant, Snoop FROM Questions ORDER BY ID")).join(';')
          << QStringLiteral("marks: ") + BankTest::SelectedRows(QStringLiteral("SELECT * FROM Mark ORDER BY ID")).join(';')
          << QStringLiteral("sessions: ")
            + BankTest::SelectedRows(QStringLiteral("SELECT Bookmark, Question FROM Clone ORDER BY ID")).join(';')
          << QStringLiteral("chapters: ") + BankTest::SelectedRows(QStringLiteral("SELECT Chapter, Line FROM Chapters ORDER BY ID")).join(';')
          << QStringLiteral("main question: ") + script::Ledger::MainItem()
          << QStringLiteral("popup: ") + script::PathOf(QApplication::activePopupWidget())
          << QStringLiteral("messages: ") + Responder().Texts().join(QStringLiteral(" | "));
    QStringList windows;
    for (Window* window : Window::OpenWindows()) {
        if (window->Visible()) {
            windows << script::KindOf(window);
            state << WindowState(window);
        }
    }
    windows.sort();
    state << QStringLiteral("windows: ") + windows.join(',');
    return state;
}

QStringList Differences(const QStringList& held, const QStringList& idle)
{
    QStringList differences;
    for (const QString& line : held) {
        if (!idle.contains(line))
            differences << QStringLiteral("held: ") + line;
    }
    for (const QString& line : idle) {
        if (!held.contains(line))
            differences << QStringLiteral("idle: ") + line;
    }
    return differences;
}

// ---- One script, given twice

struct ScriptRun {
    QStringList state;
    std::vector<script::Fate> fates;
    bool yielded = true;
};

void CloseEverything()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    RuleCloseAll();
}

ScriptRun HeldRun(const Scenario& scenario, const std::vector<Step>& steps, std::vector<script::Spot>& spots)
{
    ScriptRun run;
    EXPECT_FALSE(InstallFixtureBank(QString::fromLatin1(scenario.bank)).isEmpty());
    scenario.open();
    Responder().Clear();
    {
        script::Ledger ledger(steps, spots, script::Ledger::MainItem());
        {
            const InputAtYield input([&] {
                scenario.release();
                for (std::size_t i = 0; i < steps.size(); ++i) {
                    ledger.Giving(int(i));
                    script::Give(steps[i], spots[i], true);
                    ledger.Given();
                }
            });
            scenario.command();
            run.yielded = input.Sent();
        }
        RuleSettle();
        run.fates = ledger.Fates();
        run.state = ProgramState();
    }
    CloseEverything();
    return run;
}

ScriptRun IdleRun(const Scenario& scenario, const std::vector<Step>& steps, std::vector<script::Spot> spots,
            const std::vector<script::Fate>& held)
{
    ScriptRun run;
    EXPECT_FALSE(InstallFixtureBank(QString::fromLatin1(scenario.bank)).isEmpty());
    scenario.open();
    Responder().Clear();
    scenario.command();
    scenario.release();
    RuleSettle();
    std::vector<bool> dropped(spots.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        dropped[i] = spots[i].sent && held[i].dropped;
        spots[i].sent = spots[i].sent && !held[i].dropped;
    }
    {
        script::Ledger ledger(steps, spots, QString());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The window manager activates the window a press comes to, whatever the program
            // does with the press.
            if (dropped[i])
                script::ActivateAsTheWindowManagerDoes(steps[i], spots[i]);
            if (!spots[i].sent)
                continue;
            ledger.Giving(int(i));
            script::Give(steps[i], spots[i], false);
            ledger.Given();
        }
        RuleSettle();
        run.fates = ledger.Fates();
        run.state = ProgramState();
    }
    CloseEverything();
    return run;
}

// ---- Judging one script

struct Verdict {
    QString cls;      // empty when the runs agree
    QString detail;
};

const char* ReasonName(commands::DropReason reason)
{
    using R = commands::DropReason;
    switch (reason) {
    case R::ReleaseWithoutItsPress: return "ReleaseWithoutItsPress";
    case R::ControlCannotTake: return "ControlCannotTake";
    case R::WindowShownOrClosed: return "WindowShownOrClosed";
    case R::CommandMovedFocus: return "CommandMovedFocus";
    case R::CommandMovedControl: return "CommandMovedControl";
    case R::ItemMoved: return "ItemMoved";
    case R::SeriesElsewhere: return "SeriesElsewhere";
    }
    return "?";
}

QString ClassOfFalseReason(commands::DropReason reason)
{
    using R = commands::DropReason;
    return reason == R::ItemMoved ? QStringLiteral("X")
        : reason == R::SeriesElsewhere ? QStringLiteral("S")
        : reason == R::CommandMovedFocus ? QStringLiteral("K")
        : QStringLiteral("other (%1 not true)").arg(QString::fromLatin1(ReasonName(reason)));
}

// The class of a disagreement in where the runs' input went: the first step that reached
// another control in the held run than in the idle one.
QString ClassOfRouting(const std::vector<Step>& steps, const std::vector<script::Spot>& spots, const ScriptRun& held,
                       const ScriptRun& idle)
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const script::Fate& h = held.fates[i];
        if (!h.given || h.dropped || h.receiver == idle.fates[i].receiver)
            continue;
        if (steps[i].kind == Kind::Key)
            return QStringLiteral("K");
        for (std::size_t before = i; before-- > 0;) {
            if (steps[before].IsMouse()) {
                if (steps[before].control.startsWith(QStringLiteral("menu:")))
                    return QStringLiteral("M");
                break;
            }
        }
        const bool series = i > 0 && steps[i].IsMouse() && steps[i].afterMs <= hints->mouseDoubleClickInterval()
            && (spots[i].global - spots[i - 1].global).manhattanLength() <= hints->mouseDoubleClickDistance();
        return series ? QStringLiteral("S") : QStringLiteral("other (input went elsewhere)");
    }
    return QStringLiteral("other (same routing, another outcome)");
}

Verdict Judge(const std::vector<Step>& steps, const std::vector<script::Spot>& spots, const ScriptRun& held,
              const ScriptRun& idle)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const script::Fate& fate = held.fates[i];
        if (fate.dropped && !fate.falseReason.isEmpty())
            return {ClassOfFalseReason(fate.reason), QStringLiteral("step %1 dropped for %2 at %3, but %4")
                                                         .arg(i + 1)
                                                         .arg(QString::fromLatin1(ReasonName(fate.reason)), fate.dropTarget, fate.falseReason)};
        if (fate.deliveredOnMovedItem)
            return {QStringLiteral("X"), QStringLiteral("step %1 acted on the moved question through %2").arg(i + 1).arg(fate.acting)};
    }
    const QStringList differences = Differences(held.state, idle.state);
    if (differences.isEmpty())
        return {};
    return {ClassOfRouting(steps, spots, held, idle), differences.join(QStringLiteral("\n      "))};
}

QString Describe(const std::vector<Step>& steps, const ScriptRun& held, const ScriptRun& idle)
{
    QString text;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const script::Fate& h = held.fates[i];
        text += QStringLiteral("    %1. %2: ").arg(i + 1).arg(steps[i].Describe());
        if (!h.given)
            text += QStringLiteral("not given (nothing there)");
        else if (h.dropped)
            text += QStringLiteral("dropped (%1) at %2").arg(QString::fromLatin1(ReasonName(h.reason)), h.dropTarget);
        else
            text += QStringLiteral("held to %1, idle to %2").arg(h.receiver, idle.fates[i].receiver);
        text += QLatin1Char('\n');
    }
    return text;
}

int EnvironmentNumber(const char* name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

}  // namespace held_vs_idle

using HeldAgainstIdleTest = DrillTest;

// Expected to fail until held input is routed when it is delivered; prints the count by class.
TEST_F(HeldAgainstIdleTest, HeldInputEndsWhereTheIdleProgramEndsWithoutTheInputDropped)
{
    using namespace held_vs_idle;
    const int one = EnvironmentNumber("QV_HELD_SEED", -1);
    const int count = one >= 0 ? 1 : EnvironmentNumber("QV_HELD_SEQUENCES", 100);
    std::map<QString, std::pair<int, int>> byClass;   // count, first seed
    int ran = 0;
    for (int n = 0; n < count; ++n) {
        const int seed = one >= 0 ? one : n;
        const Scenario& scenario = Scenarios()[std::size_t(seed) % Scenarios().size()];
        std::mt19937 random(std::uint32_t(seed) * 7919u + 1u);
        const std::vector<Step> steps = script::RandomSteps(scenario.vocabulary, random, 3 + int(random() % 6));
        std::vector<script::Spot> spots(steps.size());
        const ScriptRun held = HeldRun(scenario, steps, spots);
        if (!held.yielded) {
            ADD_FAILURE() << "seed " << seed << ": " << scenario.name << " did not yield";
            continue;
        }
        const ScriptRun idle = IdleRun(scenario, steps, spots, held.fates);
        ++ran;
        const Verdict verdict = Judge(steps, spots, held, idle);
        if (one >= 0 || (!verdict.cls.isEmpty() && !byClass.count(verdict.cls))) {
            std::printf("seed %d, %s: %s\n%s    %s\n", seed, scenario.name,
                        verdict.cls.isEmpty() ? "agree" : qPrintable(verdict.cls),
                        qPrintable(Describe(steps, held, idle)), qPrintable(verdict.detail));
        }
        if (verdict.cls.isEmpty())
            continue;
        std::printf("seed %d disagrees: %s\n", seed, qPrintable(verdict.cls));
        auto& [times, first] = byClass.try_emplace(verdict.cls, 0, seed).first->second;
        ++times;
    }
    QString summary = QStringLiteral("%1 scripts").arg(ran);
    for (const auto& [cls, counted] : byClass)
        summary += QStringLiteral(", %1: %2 (first seed %3)").arg(cls).arg(counted.first).arg(counted.second);
    std::printf("%s\n", qPrintable(summary));
    EXPECT_TRUE(byClass.empty()) << summary.toStdString();
}
