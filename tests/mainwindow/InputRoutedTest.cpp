// Held input goes where the same input would go right after the command it waited for: keys to
// the focus the input before them left, a click to what lies under it then. Only what the command
// changed, or input aimed at a question the student no longer sees, is dropped. The input is real:
// clicks through the window system's entry, keys typed to the window.
//   K. Keys typed after a held click into a field, or after a held Tab, reach that field or button.
//   X. What follows a held ">Next>" acts on the question it moved to, as right after it.
//   S. The second press of a double-click on a button that closed its window acts on nothing the
//      closing uncovered.

#include "InputRule.h"

#include "framework/CommandGate.h"
#include "framework/WindowHost.h"
#include "mainwindow/EditState.h"
#include "support/InputAtYield.h"
#include "support/RealInput.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

void Type(Window* w, const QString& text)
{
    real::Type(w->host(), text);
}

void Key(Window* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    real::Key(w->host(), key, modifiers);
}

// Every drop the gate makes while it lives, with its reason.
class Drops {
public:
    Drops()
    {
        commands::WatchDrops([this](const commands::Dropped& d) { reasons_ << d.reason; });
    }
    ~Drops() { commands::WatchDrops({}); }
    Drops(const Drops&) = delete;
    Drops& operator=(const Drops&) = delete;
    const QList<commands::DropReason>& Reasons() const { return reasons_; }

private:
    QList<commands::DropReason> reasons_;
};

// A press on a chapter of the hub's list works out its statistics, which yield: the user lets the
// button up, then gives `input`, all while they work.
void WhileTheHubWorks(const std::function<void()>& input)
{
    ListBox* list = frmContents::instance()->List1;
    const QPoint row = ListRowPoint(list, QStringLiteral("Airway"));
    const InputAtYield atYield([&] {
        real::Release(ListViewport(list), row);
        input();
    });
    real::Press(ListViewport(list), real::kOnItsOwn, row);
    EXPECT_TRUE(atYield.Sent()) << "the statistics yielded";
}

}  // namespace

using InputRoutedTest = DrillTest;

// K. The hub works out a chapter's statistics beside the main window; what the student types in
// the main window meanwhile lands where their own clicks and Tabs before it put the focus.
TEST_F(InputRoutedTest, KeysHeldAfterHeldInputReachTheFocusThatInputLeft)
{
    const struct {
        const char* name;
        bool unlocked;
        std::function<void(frmMain*)> before;   // when nothing works
        std::function<void(frmMain*)> input;    // while the hub works
        std::function<void(frmMain*, const QStringList& counters)> check;
    } rows[] = {
        {"a click on Search, then letters", false, [](frmMain*) {},
         [](frmMain* w) {
             real::Click(w->cmdSearch);
             Type(w, QStringLiteral("primary"));
         },
         [](frmMain* w, const QStringList&) { EXPECT_EQ(w->txtInput->Text(), QStringLiteral("primary")); }},
        {"Tab from choice A to >Next>, then Space", false, [](frmMain* w) { w->optA->SetFocus(); },
         [](frmMain* w) {
             Key(w, Qt::Key_Tab);
             Key(w, Qt::Key_Space);
         },
         [](frmMain* w, const QStringList& counters) {
             EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2")) << "Space pressed >Next>";
             EXPECT_EQ(DrillTest::Counters(w), counters) << "no answer was counted";
         }},
        {"Return twice on choice A", false, [](frmMain* w) { w->optA->SetFocus(); },
         [](frmMain* w) {
             Key(w, Qt::Key_Return);
             Key(w, Qt::Key_Return);
         },
         [](frmMain* w, const QStringList&) { EXPECT_EQ(w->txtSet->Text(), QStringLiteral("3")) << "each Return pressed >Next>"; }},
        {">Next>, then Return", false, [](frmMain* w) { w->optA->SetFocus(); },
         [](frmMain* w) {
             real::Click(w->cmdNext);
             Key(w, Qt::Key_Return);
         },
         [](frmMain* w, const QStringList&) { EXPECT_EQ(w->txtSet->Text(), QStringLiteral("3")); }},
        {"a click into choice A's text, then letters", true, [](frmMain* w) { w->txtQuestion->SetFocus(); },
         [](frmMain* w) {
             real::Click(w->txtA);
             Key(w, Qt::Key_End);
             Type(w, QStringLiteral("xyz"));
         },
         [](frmMain* w, const QStringList&) {
             EXPECT_TRUE(w->txtA->Text().endsWith(QStringLiteral("xyz"))) << w->txtA->Text().toStdString();
             EXPECT_FALSE(w->txtQuestion->Text().contains(QStringLiteral("xyz")));
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        frmMain* w = DrillBesideTheHub(row.unlocked);
        ASSERT_TRUE(w);
        row.before(w);
        const QStringList counters = Counters(w);
        WhileTheHubWorks([&] { row.input(w); });
        RuleSettle();
        row.check(w, counters);
        RuleCloseAll();
    }
}

// K. "CL" saves the session; Search clicked and letters typed while it saves reach the search
// field, and nothing presses "CL" again.
TEST_F(InputRoutedTest, LettersTypedAfterAHeldSearchClickFillTheSearchField)
{
    ASSERT_FALSE(InstallFixtureBank(QStringLiteral("session_bank")).isEmpty());
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    {
        const InputAtYield input([w] {
            real::Click(w->cmdSearch);
            Type(w, QStringLiteral("primary"));
            Key(w, Qt::Key_Space);
        });
        real::Click(w->cmdClone);
        ASSERT_TRUE(input.Sent()) << "the save yielded";
    }
    RuleSettle();
    EXPECT_EQ(w->txtInput->Text(), QStringLiteral("primary "));
    EXPECT_EQ(Responder().Texts().count(QStringLiteral("Cloning Operation Completed")), 1);
}

// X. While the hub works: ">Next>", then a control of the main window. Each acts on the question
// ">Next>" moved to, as it would right after: the student's own move drops nothing.
TEST_F(InputRoutedTest, HeldInputAfterAHeldMoveActsUnlessItActsOnTheQuestion)
{
    const struct {
        const char* name;
        bool unlocked;
        std::function<void(frmMain*)> after;   // 150 ms after ">Next>"
        std::function<void(frmMain*, const Drops&)> check;
    } rows[] = {
        {"Exit", false, [](frmMain* w) { real::Click(w->cmdExit, 150); },
         [](frmMain*, const Drops&) { EXPECT_FALSE(frmMain::exists() && frmMain::instance()->Visible()) << "the window closed"; }},
        {"the Questions menu's title", false,
         [](frmMain* w) {
             QMenuBar* bar = w->host()->menuBar();
             QAction* title = nullptr;
             for (QAction* a : bar->actions()) {
                 if (a->text().remove(QLatin1Char('&')) == QStringLiteral("Questions"))
                     title = a;
             }
             ASSERT_TRUE(title);
             real::Click(bar, 150, bar->actionGeometry(title).center());
         },
         [](frmMain* w, const Drops&) {
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             EXPECT_TRUE(menu) << "the menu dropped down";
             if (menu)
                 menu->close();
             EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
         }},
        // The student moved on themselves: Spell Check meets the question they moved to, as it
        // would right after.
        {"Spell Check's shortcut", true, [](frmMain* w) { Key(w, Qt::Key_K, Qt::ControlModifier); },
         [](frmMain* w, const Drops& drops) {
             EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
             EXPECT_TRUE(drops.Reasons().isEmpty()) << "nothing dropped";
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        frmMain* w = DrillBesideTheHub(row.unlocked);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->txtSet->Text(), QStringLiteral("1"));
        const Drops drops;
        WhileTheHubWorks([&] {
            real::Click(w->cmdNext);
            row.after(w);
        });
        RuleSettle();
        row.check(w, drops);
        RuleCloseAll();
    }
}

// S. The main window's "Exit" lies over the hub's "Load All Chapters": a double-click on "Exit"
// closes the main window, and its second press, which the window system gives to the hub beneath,
// loads nothing. A click of its own there afterwards acts.
TEST_F(InputRoutedTest, TheSecondPressOfADoubleClickThatClosedItsWindowActsOnNothingBeneath)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    frmContents* hub = frmContents::instance();
    const QPoint loadAt = real::CentreOnScreen(hub->cmdLoadAll);
    w->host()->move(w->host()->pos() + (loadAt - real::CentreOnScreen(w->cmdExit)));
    RuleSettle();
    QWidget* exit = w->cmdExit->widget();
    ASSERT_TRUE(exit->rect().contains(exit->mapFromGlobal(loadAt))) << "Exit lies over Load All Chapters";
    const Drops drops;
    real::Click(exit, real::kOnItsOwn, exit->mapFromGlobal(loadAt));
    ASSERT_FALSE(frmMain::exists() && frmMain::instance()->Visible()) << "Exit closed the main window";
    real::ClickAtScreen(hub->host(), loadAt, 120);
    RuleSettle();
    EXPECT_FALSE(frmMain::exists() && frmMain::instance()->Visible()) << "no drill of all chapters began";
    EXPECT_TRUE(drops.Reasons().contains(commands::DropReason::SeriesElsewhere));
    real::Click(hub->cmdLoadAll);
    RuleSettle();
    EXPECT_TRUE(frmMain::exists() && frmMain::instance()->Visible()) << "a click of its own loads";
}
