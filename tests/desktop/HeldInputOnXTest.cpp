// Input given while a command works, on a real X server with a window manager
// (scripts/real-x-dialogs): X keeps it in a queue of its own while the command yields, and the
// window manager moves the focus meanwhile. Each piece acts once the command is over as it would
// have then, on the window it was given to.

#include "desktop/ProgramLoop.h"
#include "desktop/XSession.h"
#include "framework/CommandGate.h"
#include "framework/Framework.h"
#include "framework/WindowHost.h"

#include <QAction>
#include <QDialog>
#include <QDrag>
#include <QElapsedTimer>
#include <QMenu>
#include <QGuiApplication>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

// What the user does while a command works, on a thread of its own; the command works until it
// is done, and `graceMs` after, yielding as a print does between its pages.
struct WhileItWorks {
    std::function<void()> input;
    std::function<void()> change = [] {};   // what the command itself changes as it begins
    std::function<void()> atEnd = [] {};    // and as it ends
    std::function<void()> afterGiven = [] {};   // what the user does next, once the input is given
    // What the user gives once it has ended, while the program runs on.
    std::function<void()> afterEnd = [] {};
    int graceMs = 300;
    int stillMs = 0;   // then works this long without yielding, as a command's last sums do
    std::atomic<bool> working{false};
    std::atomic<bool> given{false};
    std::atomic<bool> yieldsNoMore{false};
    std::atomic<bool> ended{false};

    void Work()
    {
        change();
        working = true;
        for (int waited = 0; !given && waited < patience::Ms(); waited += 10) {
            Application::Yield();
            Pause(10);
        }
        for (int waited = 0; waited < graceMs; waited += 10) {
            Application::Yield();
            Pause(10);
        }
        yieldsNoMore = true;
        Pause(stillMs);
        atEnd();
        ended = true;
    }
};

QWidget* topOf(Control* control)
{
    return control->widget()->window();
}

QPoint centreOnScreen(Control* control)
{
    QWidget* widget = control->widget();
    return widget->mapToGlobal(widget->rect().center());
}

// A shortcut of the window, as a menu item's is: it acts while its window is active. It lasts
// as long as the test holds it.
[[nodiscard]] std::unique_ptr<QAction> AddWindowShortcut(Control* anyControl, const QString& keys, std::function<void()> run)
{
    auto action = std::make_unique<QAction>();
    action->setShortcut(QKeySequence(keys));
    QObject::connect(action.get(), &QAction::triggered, action.get(), std::move(run));
    topOf(anyControl)->addAction(action.get());
    return action;
}

class frmLeft : public Window {
    QV_WINDOW(frmLeft)
public:
    PushButton* cmdWork = nullptr;
    PushButton* cmdCount = nullptr;
    PushButton* cmdLate = nullptr;   // shown by the work, where the user may be clicking
    TextField* txtTyped = nullptr;
    TextArea* txtNotes = nullptr;
    WhileItWorks* work = nullptr;
    std::function<void()> countWork = [] {};   // what "Count" works at, after it counts
    QStringList log;

    void cmdWork_Action()
    {
        if (work)
            work->Work();
        log << QStringLiteral("worked");
    }
    void cmdCount_Action()
    {
        log << QStringLiteral("counted");
        countWork();
    }
    void cmdLate_Action() { log << QStringLiteral("late"); }

protected:
    void Layout() override
    {
        SetTitle(QStringLiteral("Left"));
        SetSize(360, 220);
    }

    void CreateControls() override
    {
        cmdWork = Add<PushButton>(QStringLiteral("cmdWork"), nullptr, 20, 20, 100, 24);
        cmdWork->SetCaption(QStringLiteral("Work"));
        QV_BIND(cmdWork, Action);
        cmdCount = Add<PushButton>(QStringLiteral("cmdCount"), nullptr, 140, 20, 100, 24);
        cmdCount->SetCaption(QStringLiteral("Count"));
        QV_BIND(cmdCount, Action);
        cmdLate = Add<PushButton>(QStringLiteral("cmdLate"), nullptr, 140, 60, 100, 24);
        cmdLate->SetCaption(QStringLiteral("Late"));
        cmdLate->SetVisible(false);
        QV_BIND(cmdLate, Action);
        txtTyped = Add<TextField>(QStringLiteral("txtTyped"), nullptr, 20, 100, 200, 24);
        txtNotes = Add<TextArea>(QStringLiteral("txtNotes"), nullptr, 20, 140, 320, 60);
    }
};

class frmRight : public Window {
    QV_WINDOW(frmRight)
public:
    TextField* txtTyped = nullptr;

protected:
    void Layout() override
    {
        SetTitle(QStringLiteral("Right"));
        SetSize(300, 100);
    }

    void CreateControls() override { txtTyped = Add<TextField>(QStringLiteral("txtTyped"), nullptr, 20, 40, 200, 24); }
};

// Waits for the window of the control to show and the window manager to place it, so that Qt
// knows where it is.
void waitShown(Control* control)
{
    EXPECT_TRUE(RunUntil([control] { return topOf(control)->windowHandle() && topOf(control)->windowHandle()->isExposed(); }));
    RunUntil([] { return false; }, 400);
}

// Runs the program while the user gives `input` during the work the user starts: by a click on
// "Work", or by its shortcut Ctrl+J, which leaves the focus where it is.
void giveWhileItWorks(frmLeft* left, WhileItWorks& work, bool byItsShortcut = false,
                      const std::function<void()>& before = [] {})
{
    left->work = &work;
    const QPoint start = centreOnScreen(left->cmdWork);
    std::unique_ptr<QAction> shortcut;
    std::atomic<bool> userDone{false};
    if (byItsShortcut)
        shortcut = AddWindowShortcut(left->cmdWork, QStringLiteral("Ctrl+J"), [left] { left->cmdWork_Action(); });
    std::thread user([&] {
        before();
        if (byItsShortcut)
            xsession::Key("ctrl+j");
        else
            xsession::ClickAt(start.x(), start.y());
        for (int waited = 0; !work.working && waited < patience::Ms(); waited += 10)
            Pause(10);
        work.input();
        work.given = true;
        work.afterGiven();
        for (int waited = 0; !work.ended && waited < patience::Ms(); waited += 2)
            Pause(2);
        work.afterEnd();
        userDone = true;
    });
    const bool worked = RunUntil([left, &userDone] { return left->log.contains(QStringLiteral("worked")) && userDone; });
    user.join();
    ASSERT_TRUE(worked);
    RunUntil([] { return false; }, 1000);   // what was held is taken up
}

}  // namespace

TEST(HeldInputOnX, AClickGivenWhileACommandWorksActsAfterItWithNothingElseComing)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by scripts/real-x-dialogs";
    frmLeft* left = frmLeft::instance();
    waitShown(left->cmdWork);
    const QPoint count = centreOnScreen(left->cmdCount);
    WhileItWorks work;
    work.input = [count] { xsession::ClickAt(count.x(), count.y()); };
    giveWhileItWorks(left, work);
    EXPECT_EQ(left->log, QStringList({"worked", "counted"}));
}

// The left window active with the focus in its field and F6 a shortcut of each window, for keys
// typed while the left window's work goes on: "ab" and F6, and where they went.
struct KeysToTwoWindows {
    frmRight* right = frmRight::instance();
    frmLeft* left = nullptr;   // shown after the right one, as the window the keys start in
    QStringList shortcuts;
    std::unique_ptr<QAction> leftF6;
    std::unique_ptr<QAction> rightF6;

    KeysToTwoWindows()
    {
        waitShown(right->txtTyped);
        right->txtTyped->SetText(QString());
        left = frmLeft::instance();
        waitShown(left->cmdWork);
        left->txtTyped->SetText(QString());
        left->log.clear();
        leftF6 = AddWindowShortcut(left->cmdWork, QStringLiteral("F6"), [this] { shortcuts << QStringLiteral("left"); });
        rightF6 = AddWindowShortcut(right->txtTyped, QStringLiteral("F6"), [this] { shortcuts << QStringLiteral("right"); });
        left->txtTyped->SetFocus();
        RunUntil([this] { return QGuiApplication::focusWindow() == topOf(left->txtTyped)->windowHandle(); });
    }

    static void TypeAbAndF6()
    {
        xsession::Type("ab");
        xsession::Key("F6");
    }

    // The keys went to `window`'s field and its F6, and `active` is in front.
    void ExpectTakenBy(const frmLeft* window, const char* active) const { expect(window->txtTyped, "left", active); }
    void ExpectTakenBy(const frmRight* window, const char* active) const { expect(window->txtTyped, "right", active); }

private:
    void expect(const TextField* took, const char* name, const char* active) const
    {
        for (const TextField* field : {left->txtTyped, right->txtTyped})
            EXPECT_EQ(field->Text(), field == took ? QStringLiteral("ab") : QString()) << field->widget()->window()->windowTitle().toStdString();
        EXPECT_EQ(shortcuts, QStringList({QString::fromLatin1(name)}));
        QWidget* inFront = std::string(active) == "left" ? topOf(left->txtTyped) : topOf(right->txtTyped);
        // A busy window manager activates late: the window in front is the one it settles on.
        RunUntil([inFront] { return QGuiApplication::focusWindow() == inFront->windowHandle(); });
        RunUntil([] { return false; }, 300);
        EXPECT_EQ(QGuiApplication::focusWindow(), inFront->windowHandle()) << active << " is active";
    }
};

// The window manager gives the focus to the window clicked while the command works; the keys
// typed before that click were typed to the window active then, and go there, shortcuts too.
// `commandBefore`: a key the user pressed just before is its own command, and the one that
// takes the keys ends long after it. `moreKeys`: that many keys more (Shift, which types nothing)
// typed before the click.
void keysTypedBeforeAClickOnAnotherWindow(bool commandBefore, int moreKeys = 0)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by scripts/real-x-dialogs";
    KeysToTwoWindows keys;
    const QPoint rightField = centreOnScreen(keys.right->txtTyped);
    WhileItWorks work;
    work.input = [rightField, moreKeys] {
        KeysToTwoWindows::TypeAbAndF6();
        std::string shifts;
        for (int key = 0; key < moreKeys; ++key)
            shifts += " shift";
        if (moreKeys > 0)
            xsession::Key("--delay 0" + shifts);
        xsession::ClickAt(rightField.x(), rightField.y());
    };
    std::function<void()> before = [] {};
    if (commandBefore) {
        work.graceMs = 0;
        work.stillMs = 700;
        before = [] { xsession::Key("shift"); };
    }
    giveWhileItWorks(keys.left, work, true, before);
    keys.ExpectTakenBy(keys.left, "right");   // the click made the right window active
}

TEST(HeldInputOnX, KeysTypedBeforeAClickOnAnotherWindowStayWithTheirOwn)
{
    keysTypedBeforeAClickOnAnotherWindow(false);
}

// However many keys came between: each held key keeps the window it was typed to.
TEST(HeldInputOnX, KeysTypedBeforeTwoHundredMoreAndAClickOnAnotherWindowStayWithTheirOwn)
{
    keysTypedBeforeAClickOnAnotherWindow(false, 200);
}

// The window manager brings the right window forward by its title bar while the command works
// (an activation, and no click the program sees); the keys typed after it go there, the first
// too.
TEST(HeldInputOnX, KeysTypedAfterTheWindowManagerBroughtAnotherWindowForwardGoThere)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by scripts/real-x-dialogs";
    KeysToTwoWindows keys;
    const std::optional<std::string> right = xsession::WindowTitled("Right");
    ASSERT_TRUE(right);
    WhileItWorks work;
    work.input = [&right] {
        xsession::ClickTitleBar(*right);
        xsession::WaitFocused(*right);
        KeysToTwoWindows::TypeAbAndF6();
    };
    giveWhileItWorks(keys.left, work, true);
    keys.ExpectTakenBy(keys.right, "right");
}

// The command ends more than a moment after the key before it: what that key's end left to be
// done meanwhile does not make the clicked window active before the keys are taken up.
TEST(HeldInputOnX, KeysTypedBeforeAClickOnAnotherWindowStayWithTheirOwnWhenTheCommandEndsLate)
{
    keysTypedBeforeAClickOnAnotherWindow(true);
}

// A click given just before the command ends is held to it: the command put a button where it
// lands, which the user had not seen.
TEST(HeldInputOnX, AClickGivenInACommandsLastMomentIsHeldToIt)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by scripts/real-x-dialogs";
    frmLeft* left = frmLeft::instance();
    waitShown(left->cmdWork);
    const QPoint late = centreOnScreen(left->cmdLate);
    WhileItWorks work;
    work.change = [left] { left->cmdLate->SetVisible(true); };
    work.graceMs = 0;
    work.input = [late] { xsession::ClickAt(late.x(), late.y()); };
    giveWhileItWorks(left, work);
    EXPECT_EQ(left->log, QStringList({"worked"}));
    // Given after it, the same click acts.
    xsession::ClickAt(late.x(), late.y());
    EXPECT_TRUE(RunUntil([left] { return left->log.size() > 1; }));
    EXPECT_EQ(left->log, QStringList({"worked", "late"}));
}

// The user clicks a spot of the window while the command works, then drags the window elsewhere
// by its title bar before the command ends. The click is held to what the command changed at its
// spot of the window, wherever the window stands now: where the command showed "Late" it is
// dropped, and on "Count", which the command leaves alone, it counts, though either drag puts the
// other button where the window stood under the click.
TEST(HeldInputOnX, AHeldClickIsJudgedAtItsSpotOfTheWindowThoughTheWindowWasDraggedSince)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by scripts/real-x-dialogs";
    frmLeft* left = frmLeft::instance();
    waitShown(left->cmdWork);
    const std::optional<std::string> id = xsession::WindowTitled("Left");
    ASSERT_TRUE(id);
    const struct {
        const char* name;
        Control* aimed;
        Control* other;
        QStringList log;
    } rows[] = {
        {"a click where the command shows Late", left->cmdLate, left->cmdCount, {"worked"}},
        {"a click on Count", left->cmdCount, left->cmdLate, {"worked", "counted"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        left->log.clear();
        left->cmdLate->SetVisible(false);
        const QPoint spot = centreOnScreen(row.aimed);
        const QPoint by = spot - centreOnScreen(row.other);
        WhileItWorks work;
        work.change = [left] { left->cmdLate->SetVisible(true); };
        work.input = [&] {
            xsession::ClickAt(spot.x(), spot.y());
            xsession::DragTitleBar(*id, by.x(), by.y());
        };
        giveWhileItWorks(left, work);
        EXPECT_TRUE(RunUntil([] { return !commands::HeldInputWaits() && !commands::CommandWorking(); }));
        RunUntil([] { return false; }, 300);
        EXPECT_EQ(centreOnScreen(row.aimed), spot + by) << "the window moved";
        EXPECT_EQ(left->log, row.log);
    }
}

// A held click starts a command of its own once the command it waited for is over, and that
// command shows "Late". The user clicks "Late" long after the held click: later than its command
// would have ended had it started when the user clicked, though it still works when the click
// comes. The click meets that command done, as it would have then, and acts.
TEST(HeldInputOnX, AClickGivenAfterAHeldClicksCommandWouldHaveEndedActs)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by scripts/real-x-dialogs";
    frmLeft* left = frmLeft::instance();
    waitShown(left->cmdWork);
    const QPoint count = centreOnScreen(left->cmdCount);
    const QPoint late = centreOnScreen(left->cmdLate);
    // A busy machine may run "Count" longer than the user waited, or end it before the click on
    // "Late": then that try shows nothing, and the next works longer.
    for (int countMs = 300; countMs <= 4800; countMs *= 2) {
        left->log.clear();
        left->cmdLate->SetVisible(false);
        std::atomic<bool> counting{false};
        std::atomic<bool> lateGiven{false};
        bool counted = false;
        bool lateGivenWhileCounting = false;
        QElapsedTimer countTook;
        left->countWork = [&] {
            countTook.start();
            left->cmdLate->SetVisible(true);
            counting = true;
            for (int waited = 0; waited < countMs; waited += 10) {
                Application::Yield();
                Pause(10);
            }
            lateGivenWhileCounting = lateGiven;
            counted = true;
        };
        std::chrono::steady_clock::duration userWaited{};
        WhileItWorks work;
        work.graceMs = 4 * countMs;
        work.input = [count] { xsession::ClickAt(count.x(), count.y()); };
        work.afterGiven = [&] {
            const auto clicked = std::chrono::steady_clock::now();
            for (int waited = 0; !counting && waited < patience::Ms(); waited += 10)
                Pause(10);
            userWaited = std::chrono::steady_clock::now() - clicked;
            xsession::ClickAt(late.x(), late.y());
            lateGiven = true;
        };
        giveWhileItWorks(left, work);
        ASSERT_TRUE(RunUntil([&counted] { return counted && !commands::HeldInputWaits() && !commands::CommandWorking(); }));
        RunUntil([] { return false; }, 300);
        left->countWork = [] {};
        if (!lateGivenWhileCounting || countTook.elapsed() >= std::chrono::duration_cast<std::chrono::milliseconds>(userWaited).count())
            continue;
        EXPECT_EQ(left->log, QStringList({"worked", "counted", "late"}));
        return;
    }
    FAIL() << "no try gave the click on Late while Count worked, after it would have ended";
}

// The command moves the focus; a window shortcut given meanwhile goes to no focus and acts.
TEST(HeldInputOnX, AWindowShortcutGivenWhileTheCommandMovesTheFocusActs)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by scripts/real-x-dialogs";
    frmLeft* left = frmLeft::instance();
    waitShown(left->cmdWork);
    QStringList shortcuts;
    const auto leftF6 = AddWindowShortcut(left->cmdWork, QStringLiteral("F6"), [&shortcuts] { shortcuts << QStringLiteral("left"); });
    WhileItWorks work;
    work.change = [left] { left->txtTyped->SetFocus(); };
    work.input = [] { xsession::Key("F6"); };
    giveWhileItWorks(left, work);
    EXPECT_EQ(shortcuts, QStringList({"left"}));
}

// A click that closes an open menu is the menu's; the click on the control right after it is
// the control's, with nothing working.
TEST(HeldInputOnX, TheClickRightAfterAClickThatClosedAMenuActs)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by scripts/real-x-dialogs";
    frmLeft* left = frmLeft::instance();
    waitShown(left->cmdWork);
    QMenu menu;
    menu.addAction(QStringLiteral("Something"));
    menu.popup(left->cmdWork->widget()->mapToGlobal(QPoint(0, 40)));
    ASSERT_TRUE(RunUntil([&menu] { return menu.isVisible(); }));
    RunUntil([] { return false; }, 300);
    const QPoint count = centreOnScreen(left->cmdCount);
    std::thread user([count] {
        xsession::ClickAt(count.x(), count.y());
        Pause(120);
        xsession::ClickAt(count.x(), count.y());
    });
    RunUntil([left] { return !left->log.isEmpty(); });
    user.join();
    RunUntil([] { return false; }, 700);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(left->log, QStringList({"counted"}));
}

// A box the command shows at its end blocks the click given before it came up: the click is lost
// to the command's change, and told so.
TEST(HeldInputOnX, AClickGivenBeforeABoxTheCommandShowsIsToldBlockedByIt)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by scripts/real-x-dialogs";
    frmLeft* left = frmLeft::instance();
    waitShown(left->cmdWork);
    QList<commands::Dropped> drops;
    commands::WatchDrops([&drops](const commands::Dropped& drop) { drops << drop; });
    const QPoint count = centreOnScreen(left->cmdCount);
    WhileItWorks work;
    work.input = [count] { xsession::ClickAt(count.x(), count.y()); };
    work.atEnd = [left] {
        QDialog box(left->cmdWork->widget()->window());
        box.setWindowTitle(QStringLiteral("Done"));
        box.setModal(true);
        QTimer::singleShot(1500, &box, &QDialog::accept);
        box.exec();
    };
    giveWhileItWorks(left, work);
    commands::WatchDrops(nullptr);
    EXPECT_EQ(left->log, QStringList({"worked"}));
    const bool told = std::any_of(drops.begin(), drops.end(), [left](const commands::Dropped& drop) {
        return drop.reason == commands::DropReason::BlockedByItsBox && drop.target == left->cmdCount->widget();
    });
    EXPECT_TRUE(told) << drops.size() << " drops told";
}

namespace {

constexpr char kNotes[] = "alpha beta gamma delta";

QTextEdit* editorOf(TextArea* area)
{
    auto* edit = qobject_cast<QTextEdit*>(area->widget());
    return edit ? edit : area->widget()->findChild<QTextEdit*>();
}

// The screen point on the character at `position` of the area's text.
QPoint onCharacter(TextArea* area, int position)
{
    QTextEdit* edit = editorOf(area);
    QTextCursor cursor(edit->document());
    cursor.setPosition(position);
    const QRect before = edit->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect after = edit->cursorRect(cursor);
    return edit->viewport()->mapToGlobal(QPoint((before.center().x() + after.center().x()) / 2, before.center().y()));
}

// The notes as the user finds them: their words, the caret at the start, the focus in them.
void freshNotes(frmLeft* left)
{
    left->txtNotes->SetText(QString::fromLatin1(kNotes));
    left->txtNotes->SetSelStart(0);
    left->txtNotes->SetSelLength(0);
    left->txtNotes->SetFocus();
    left->log.clear();
    RunUntil([left] { return QGuiApplication::focusWindow() == topOf(left->txtNotes)->windowHandle(); });
    RunUntil([] { return false; }, 600);   // past any double-click time of the input before
}

// Runs the program while the user gives `input` with nothing working.
void giveIdle(const std::function<void()>& input)
{
    std::atomic<bool> done{false};
    std::thread user([&] {
        input();
        done = true;
    });
    RunUntil([&done] { return bool(done); });
    user.join();
    RunUntil([] { return false; }, 1000);
}

using Clock = std::chrono::steady_clock;

int msSince(Clock::time_point start)
{
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// The notes of the left window, and the right window, which the user may bring in front before
// a gesture; Ctrl+J starts the left window's work from either, whichever is in front.
struct NotesBesideAnotherWindow {
    frmRight* right = frmRight::instance();
    frmLeft* left = nullptr;   // shown after the right one, as the window the notes start in
    QPoint rightField;
    std::unique_ptr<QAction> work;

    NotesBesideAnotherWindow()
    {
        waitShown(right->txtTyped);
        rightField = centreOnScreen(right->txtTyped);
        left = frmLeft::instance();
        waitShown(left->txtNotes);
        freshNotes(left);
        work = AddWindowShortcut(right->txtTyped, QStringLiteral("Ctrl+J"), [this] { left->cmdWork_Action(); });
    }

    // The right window brought in front by a click in its field, with nothing working.
    void BringRightForward() const
    {
        giveIdle([this] { xsession::ClickAt(rightField.x(), rightField.y()); });
        EXPECT_EQ(QGuiApplication::focusWindow(), topOf(right->txtTyped)->windowHandle()) << "the right window in front";
    }
};

}  // namespace

// The user double-clicks a word of the notes as a command ends: the first click is given while
// it works, the second once it is over, at once or a moment later, and "x" typed then; the notes'
// window in front, or another window in front until the first click. The word is chosen and "x"
// replaces it, as when both clicks come with nothing working.
TEST(HeldInputOnX, ADoubleClickAcrossACommandsEndChoosesTheWord)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by scripts/real-x-dialogs";
    const NotesBesideAnotherWindow windows;
    frmLeft* left = windows.left;
    const QPoint beta = onCharacter(left->txtNotes, 7);
    const auto click = [beta] { xsession::ClickAt(beta.x(), beta.y()); };
    const auto typeX = [] {
        Pause(50);
        xsession::Type("x");
    };
    const auto ready = [&](bool rightInFront) {
        freshNotes(left);
        if (rightInFront)
            windows.BringRightForward();
    };
    const struct {
        int afterEndMs;
        bool rightInFront;
    } rows[] = {{0, false}, {40, false}, {120, false}, {0, true}, {40, true}, {120, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE("the second click " + std::to_string(row.afterEndMs) + " ms after the command's end"
                     + (row.rightInFront ? ", another window in front before" : ""));
        // The two clicks must come within the double-click time, idle too: a slow turn (a busy
        // machine) runs again.
        const auto inTime = [](int apartMs) { return apartMs < QApplication::doubleClickInterval() * 3 / 4; };
        std::string idle;
        for (int attempt = 0; attempt < 10 && idle.empty(); ++attempt) {
            ready(row.rightInFront);
            int apartMs = 0;
            giveIdle([&] {
                click();
                const Clock::time_point first = Clock::now();
                Pause(120);
                click();
                apartMs = msSince(first);
                typeX();
            });
            if (inTime(apartMs))
                idle = left->txtNotes->Text().toStdString();
        }
        ASSERT_FALSE(idle.empty()) << "no idle double-click came within its time";
        EXPECT_EQ(idle, "alpha x gamma delta");
        bool quick = false;
        for (int attempt = 0; attempt < 10 && !quick; ++attempt) {
            ready(row.rightInFront);
            Clock::time_point first;
            int apartMs = 0;
            WhileItWorks work;
            work.graceMs = 40;
            work.input = [&] {
                click();
                first = Clock::now();
            };
            work.afterEnd = [&] {
                Pause(row.afterEndMs);
                click();
                apartMs = msSince(first);
                typeX();
            };
            giveWhileItWorks(left, work, true);
            RunUntil([left] { return left->txtNotes->Text() != QString::fromLatin1(kNotes); });
            RunUntil([] { return false; }, 500);
            quick = inTime(apartMs);
            if (quick) {
                EXPECT_EQ(left->txtNotes->Text().toStdString(), idle);
            }
        }
        EXPECT_TRUE(quick) << "no double-click came within its time";
    }
}

// A word chosen in the notes, the user drags it to their end while a command works: pressed on
// it, moved and let go there before the command ends. The drag starts once the command is over,
// in a loop of its own, and takes the moves and the release the user gave after its press: the
// word lands where it was let go, as it does with nothing working. Also when the pointer moves on
// once the command yields no more: X merges the moves that wait for Qt into the last one, which
// then came after the release.
TEST(HeldInputOnX, ADragAHeldPressStartsTakesTheMovesAndReleaseGivenAfterIt)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run by scripts/real-x-dialogs";
    const NotesBesideAnotherWindow windows;
    frmLeft* left = windows.left;
    const QPoint beta = onCharacter(left->txtNotes, 7);
    const QPoint end = onCharacter(left->txtNotes, 21) + QPoint(12, 0);
    const QPoint movedOn = windows.rightField;
    const auto chooseBeta = [&](bool rightInFront) {
        freshNotes(left);
        giveIdle([beta] {
            xsession::ClickAt(beta.x(), beta.y());
            Pause(80);
            xsession::ClickAt(beta.x(), beta.y());
        });
        ASSERT_EQ(left->txtNotes->SelText().toStdString(), "beta");
        RunUntil([] { return false; }, 600);
        if (rightInFront)
            windows.BringRightForward();
    };
    const auto drag = [beta, end] {
        xsession::PressAt(beta.x(), beta.y());
        constexpr int kSteps = 6;
        for (int step = 1; step <= kSteps; ++step) {
            Pause(30);
            const QPoint at = beta + (end - beta) * step / kSteps;
            xsession::MoveTo(at.x(), at.y());
        }
        Pause(30);
        xsession::Release();
    };
    // A drag that never takes its release is let go, so that the test fails instead of hanging.
    QTimer letGo;
    letGo.setSingleShot(true);
    QObject::connect(&letGo, &QTimer::timeout, [] { QDrag::cancel(); });
    const struct {
        bool rightInFront;
        bool movesOn;
    } rows[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.rightInFront ? "another window in front before the press" : "the notes' window in front")
                     + (row.movesOn ? ", the pointer moved on after the release" : ""));
        chooseBeta(row.rightInFront);
        letGo.start(patience::Ms() / 4);
        giveIdle([&] {
            drag();
            if (row.movesOn)
                xsession::MoveTo(movedOn.x(), movedOn.y());
        });
        const std::string idle = left->txtNotes->Text().toStdString();
        EXPECT_NE(idle, kNotes) << "the word was dragged";

        // The pointer must move on while the command still works, after its last yield: a busy
        // machine may end it first, and the next try works longer.
        bool movedWhileStill = !row.movesOn;
        for (int stillMs = 800; stillMs <= 6400; stillMs *= 2) {
            chooseBeta(row.rightInFront);
            WhileItWorks work;
            work.input = drag;
            if (row.movesOn) {
                work.graceMs = 200;
                work.stillMs = stillMs;
                work.afterGiven = [&] {
                    for (int waited = 0; !work.yieldsNoMore && waited < patience::Ms(); waited += 5)
                        Pause(5);
                    xsession::MoveTo(movedOn.x(), movedOn.y());
                    movedWhileStill = !work.ended;
                };
            }
            letGo.start(patience::Ms() / 4);
            giveWhileItWorks(left, work, true);
            RunUntil([left] { return left->txtNotes->Text() != QString::fromLatin1(kNotes); }, patience::Ms() / 2);
            RunUntil([] { return false; }, 500);
            letGo.stop();
            if (!movedWhileStill)
                continue;
            EXPECT_EQ(left->txtNotes->Text().toStdString(), idle);
            break;
        }
        EXPECT_TRUE(movedWhileStill) << "no try moved the pointer on before the command ended";
    }
}
