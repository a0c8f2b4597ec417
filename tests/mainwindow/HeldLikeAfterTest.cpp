// Input given while a command works waits in Qt's queue and acts, once the command is over, as the
// same input given right after it would. Each case runs twice on a fresh bank, held behind a
// command (the hub's statistics, a print) and given after it, and the program must end alike both
// times; only input whose target the command itself changed is dropped.

#include "InputRule.h"
#include "InputScript.h"

#include "mainwindow/EditState.h"
#include "printing/PrintCentreFixture.h"
#include "questions/frmInput.h"
#include "review/ReviewFixture.h"
#include "sessions/SessionFixture.h"
#include "support/InputAtYield.h"
#include "support/RealInput.h"
#include "terms/frmTerms.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

#include <functional>
#include <utility>
#include <vector>

// The middle of where a click puts the caret before the character at `position` of a field.
QPoint BeforeCharacterOf(QLineEdit* field, int position)
{
    QList<int> xs;
    for (int x = 0; x < field->width(); ++x) {
        if (field->cursorPositionAt(QPoint(x, field->height() / 2)) == position)
            xs << x;
    }
    EXPECT_FALSE(xs.isEmpty()) << "no spot for position " << position;
    return QPoint(xs.isEmpty() ? 0 : xs.at(xs.size() / 2), field->height() / 2);
}

// Both ways of giving the input share these; as members they stay apart from the other tests'
// helpers compiled beside them.
class HeldLikeAfterTest : public DrillTest {
public:
    static void Type(Window* w, const QString& text)
    {
        real::Type(w->host(), text);
    }

    static void Key(Window* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        real::Key(w->host(), key, modifiers);
    }

    // ">Next>", then "Cheat" right after it; and what the two leave on screen.
    static void NextThenCheat(frmMain* w)
    {
        real::Click(w->cmdNext);
        real::Click(w->cmdCheat, 150);
    }

    static QStringList CheatState(frmMain* w)
    {
        return {w->txtSet->Text(), Yes(w->grp1->Visible()), w->cmdCheat->Caption()};
    }

    enum class When { WhileTheHubWorks, RightAfter };

    static const char* Name(When when)
    {
        return when == When::WhileTheHubWorks ? "held while the hub works" : "given right after";
    }

    static void Give(When when, const std::function<void()>& input)
    {
        GiveBesideTheHubsStatistics(when == When::WhileTheHubWorks, input);
    }

    // A drag across the characters from `from` up to `to` of a text area.
    static void DragAcross(Control* area, int from, int to)
    {
        QTextEdit* edit = EditorOf(area);
        ASSERT_TRUE(edit);
        real::Drag(edit->viewport(), BeforeCharacter(edit, from), BeforeCharacter(edit, to));
    }

    static QStringList VisibleWindows()
    {
        QStringList names;
        for (Window* window : Window::OpenWindows()) {
            if (window->Visible())
                names << window->Title();
        }
        names.sort();
        return names;
    }

    // "Don't Tell Me How I'm Doing": the score hides and "Cheat" shows it on request.
    static void HideTheScore(frmMain* w)
    {
        w->ChooseMenuItem(QStringLiteral("OptionsDontTell"));
        RuleSettle();
        EXPECT_TRUE(w->cmdCheat->Visible());
        EXPECT_FALSE(w->grp1->Visible());
    }

    static bool GlossaryShown() { return frmTerms::exists() && frmTerms::instance()->Visible(); }

    static void OpenTheGlossary(frmMain* w)
    {
        real::Click(w->cmdTerms);
        RuleSettle();
        EXPECT_TRUE(GlossaryShown());
    }

    static QString Yes(bool on)
    {
        return on ? QStringLiteral("yes") : QStringLiteral("no");
    }
};

// What the student does in the main window beside the hub: the same whether it waited for the
// hub's statistics or came after them.
TEST_F(HeldLikeAfterTest, InputInTheMainWindowActsAsRightAfterTheHubsStatistics)
{
    const struct {
        const char* name;
        bool unlocked;
        std::function<void(frmMain*)> before;   // when nothing works
        std::function<void(frmMain*)> input;
        // What the student sees afterwards, compared between the two runs.
        std::function<QStringList(frmMain*)> outcome;
        std::function<void(frmMain*, const QString& questionBefore)> check;   // the held run
    } rows[] = {
        {"a drag across the unlocked question, then letters", true, [](frmMain*) {},
         [](frmMain* w) {
             DragAcross(w->txtQuestion, 2, 6);
             Type(w, QStringLiteral("xyz"));
         },
         [](frmMain* w) { return QStringList{w->txtQuestion->Text(), w->txtSet->Text()}; },
         [](frmMain* w, const QString& before) {
             EXPECT_EQ(w->txtQuestion->Text(), before.left(2) + QStringLiteral("xyz") + before.mid(6));
         }},
        // A text area times its triple click from its double-click: held input comes back at the
        // student's pace, so the click given a second later is one of its own.
        {"a double-click on the unlocked question's first word, a second's pause, a click there and a letter", true,
         [](frmMain*) {},
         [](frmMain* w) {
             QTextEdit* edit = EditorOf(w->txtQuestion);
             ASSERT_TRUE(edit);
             const QPoint word = BeforeCharacter(edit, 1);
             real::Click(edit->viewport(), real::kOnItsOwn, word);
             real::Click(edit->viewport(), 150, word);
             real::Click(edit->viewport(), 900, word);
             Type(w, QStringLiteral("x"));
         },
         [](frmMain* w) { return QStringList{w->txtQuestion->Text()}; },
         [](frmMain* w, const QString& before) {
             EXPECT_EQ(w->txtQuestion->Text(), before.left(1) + QStringLiteral("x") + before.mid(1)) << "no triple click";
         }},
        {"Search, letters, then Ctrl+A and a letter", false, [](frmMain*) {},
         [](frmMain* w) {
             real::Click(w->cmdSearch);
             Type(w, QStringLiteral("abc"));
             Key(w, Qt::Key_A, Qt::ControlModifier);
             Type(w, QStringLiteral("q"));
         },
         [](frmMain* w) { return QStringList{w->txtInput->Text(), VisibleWindows().join(QLatin1Char(','))}; },
         [](frmMain* w, const QString&) {
             EXPECT_EQ(w->txtInput->Text(), QStringLiteral("q")) << "Ctrl+A selected the field's text";
             EXPECT_FALSE(frmInput::exists() && frmInput::instance()->Visible())
                 << "no count window for a random test";
             EXPECT_EQ(VisibleWindows().size(), 2);
         }},
        {">Next>, then Cheat", false,
         [](frmMain* w) {
             HideTheScore(w);
             Responder().QueueYes();
         },
         NextThenCheat, CheatState,
         [](frmMain* w, const QString&) {
             EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
             EXPECT_TRUE(w->grp1->Visible()) << "the score shows";
         }},
        {">Next>, then Cheat on the score shown", false,
         [](frmMain* w) {
             HideTheScore(w);
             Responder().QueueYes();
             real::Click(w->cmdCheat);
             RuleSettle();
             ASSERT_TRUE(w->grp1->Visible());
         },
         NextThenCheat, CheatState,
         [](frmMain* w, const QString&) {
             EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
             EXPECT_FALSE(w->grp1->Visible()) << "the score hides";
         }},
        {"the glossary opened, then >Next> in the main window behind it", false, [](frmMain*) {},
         [](frmMain* w) {
             real::Click(w->cmdTerms);
             real::Click(w->cmdNext);
         },
         [](frmMain* w) {
             return QStringList{w->txtSet->Text(), Yes(GlossaryShown()), Yes(QApplication::activeWindow() == w->host())};
         },
         [](frmMain* w, const QString&) {
             EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2")) << ">Next> moved on by one";
             EXPECT_TRUE(GlossaryShown());
             EXPECT_EQ(QApplication::activeWindow(), w->host()) << "the click brought the main window forward";
         }},
        {"the glossary's close box, then >Next>", false,
         OpenTheGlossary,
         [](frmMain* w) {
             real::CloseBox(frmTerms::instance());
             real::Click(w->cmdNext, 150);
         },
         [](frmMain* w) { return QStringList{w->txtSet->Text(), Yes(GlossaryShown())}; },
         [](frmMain* w, const QString&) {
             EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2")) << ">Next> moved on by one";
             EXPECT_FALSE(GlossaryShown());
         }},
        {"the glossary's Exit, then >Next>", false,
         OpenTheGlossary,
         [](frmMain* w) {
             real::Click(frmTerms::instance()->cmdExit);
             real::Click(w->cmdNext, 150);
         },
         [](frmMain* w) { return QStringList{w->txtSet->Text(), Yes(GlossaryShown())}; },
         [](frmMain* w, const QString&) {
             EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2")) << ">Next> moved on by one";
             EXPECT_FALSE(GlossaryShown());
         }},
        {"a click in the main window, then the hub's chapter field, letters and Ctrl+M", false,
         [](frmMain*) {},
         [](frmMain* w) {
             frmContents* hub = frmContents::instance();
             real::Click(w->host(), real::kOnItsOwn, real::BackgroundOf(w));
             real::Click(hub->txtChapter);
             Type(hub, QStringLiteral("ab"));
             Key(hub, Qt::Key_M, Qt::ControlModifier);
         },
         [](frmMain* w) {
             frmContents* hub = frmContents::instance();
             return QStringList{Yes(QApplication::activeWindow() == hub->host()), hub->txtChapter->Text(),
                                Yes(w->canChapters->Visible()), w->txtSet->Text()};
         },
         [](frmMain* w, const QString&) {
             EXPECT_EQ(QApplication::activeWindow(), frmContents::instance()->host())
                 << "the hub is in front";
             EXPECT_FALSE(w->canChapters->Visible()) << "no random-test panel in the main window";
         }},
        {">Next>, a drag across the question, then Alt+E, Down, Down, Return", false,
         [](frmMain*) { QApplication::clipboard()->setText(QStringLiteral("untouched")); },
         [](frmMain* w) {
             real::Click(w->cmdNext);
             DragAcross(w->txtQuestion, 0, 5);
             Key(w, Qt::Key_E, Qt::AltModifier);
             Key(w, Qt::Key_Down);
             Key(w, Qt::Key_Down);
             Key(w, Qt::Key_Return);
         },
         [](frmMain* w) {
             return QStringList{w->txtSet->Text(), w->txtQuestion->Text(), QApplication::clipboard()->text(),
                                Yes(QApplication::activePopupWidget() != nullptr)};
         },
         [](frmMain* w, const QString&) {
             EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
             EXPECT_EQ(QApplication::clipboard()->text(), w->txtQuestion->Text().left(5))
                 << "Copy took the dragged span";
             EXPECT_FALSE(QApplication::activePopupWidget()) << "the menu closed";
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList outcomes[2];
        for (When when : {When::RightAfter, When::WhileTheHubWorks}) {
            SCOPED_TRACE(Name(when));
            frmMain* w = DrillBesideTheHub(row.unlocked);
            ASSERT_TRUE(w);
            row.before(w);
            const QString questionBefore = w->txtQuestion->Text();
            Give(when, [&] { row.input(w); });
            RuleSettle();
            outcomes[int(when)] = row.outcome(w);
            if (when == When::WhileTheHubWorks)
                row.check(w, questionBefore);
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            RuleCloseAll();
        }
        EXPECT_EQ(outcomes[int(When::WhileTheHubWorks)], outcomes[int(When::RightAfter)]);
    }
}

// The hub's list searches its rows as letters are typed: a pause the student made between them
// starts a new search, though the keys waited for the statistics.
TEST_F(HeldLikeAfterTest, TypeAheadInTheHubsListKeepsThePauseBetweenTheKeys)
{
    QString chosen[2];
    for (When when : {When::RightAfter, When::WhileTheHubWorks}) {
        SCOPED_TRACE(Name(when));
        ASSERT_TRUE(DrillBesideTheHub(false));
        frmContents* hub = frmContents::instance();
        Give(when, [hub] {
            Type(hub, QStringLiteral("abc"));
            // A second's pause, in the stamps and on the clock Qt's search goes by.
            real::Key(hub->host(), Qt::Key_T, Qt::NoModifier, QStringLiteral("t"), real::kOnItsOwn);
        });
        RuleSettle();
        chosen[int(when)] = hub->List1->Text();
        RuleCloseAll();
    }
    EXPECT_EQ(chosen[int(When::WhileTheHubWorks)], QStringLiteral("Trauma")) << "a search of its own after the pause";
    EXPECT_EQ(chosen[int(When::WhileTheHubWorks)], chosen[int(When::RightAfter)]);
}

// The student clicks the main window's chapter pop-up, whose list drops down, types the start of
// a chapter's name and presses Return (or Enter): the list closes on the chapter, which loads on
// its first question. The key that closed the list is the list's: it never reaches the window's
// default button (">Next>").
TEST_F(HeldLikeAfterTest, ReturnThatClosesADroppedListPressesNoDefaultButton)
{
    for (const Qt::Key closing : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(closing == Qt::Key_Return ? "Return" : "Enter");
        for (When when : {When::RightAfter, When::WhileTheHubWorks}) {
            SCOPED_TRACE(Name(when));
            frmMain* w = DrillBesideTheHub(false);
            ASSERT_TRUE(w);
            Give(when, [w, closing] {
                real::ActivateAsAWindowManagerDoes(w->host());
                real::DropDown(w->cmb1);
                Type(w, QStringLiteral("tr"));
                Key(w, closing);
            });
            RuleSettle();
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the list closed";
            EXPECT_EQ(w->txtK->Text(), QStringLiteral("Trauma"));
            EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1")) << "\">Next>\" pressed as well";
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            RuleCloseAll();
        }
    }
}

// The student brings the main window forward by its title bar (the window manager's activation,
// no click the program sees) while the hub works out a chapter's statistics, then types to it:
// every key, the first too, meets the main window as it does right after.
TEST_F(HeldLikeAfterTest, KeysAfterTheWindowManagerBroughtTheMainWindowForwardGoToIt)
{
    const struct {
        const char* name;
        std::function<void(frmMain*)> keys;
    } rows[] = {
        {"Ctrl+R", [](frmMain* w) { Key(w, Qt::Key_R, Qt::ControlModifier); }},
        {"Ctrl+U", [](frmMain* w) { Key(w, Qt::Key_U, Qt::ControlModifier); }},
        {"Alt+Q, Down, Return", [](frmMain* w) {
             Key(w, Qt::Key_Q, Qt::AltModifier);
             Key(w, Qt::Key_Down);
             Key(w, Qt::Key_Return);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string outcomes[2];
        for (When when : {When::RightAfter, When::WhileTheHubWorks}) {
            SCOPED_TRACE(Name(when));
            frmMain* w = DrillBesideTheHub(false);
            ASSERT_TRUE(w);
            Responder().Clear();
            Give(when, [&] {
                real::ActivateAsAWindowManagerDoes(w->host());
                row.keys(w);
            });
            RuleSettle();
            const QStringList seen = QStringList{VisibleWindows().join(QLatin1Char(',')), w->txtChapter->Text(), w->txtSet->Text(),
                                                 Yes(mainwindow::InState(*w, mainwindow::EditState::Unlocked)),
                                                 Yes(QApplication::activePopupWidget() != nullptr),
                                                 Responder().Texts().join(QLatin1Char('|'))}
                                     + Counters(w);
            outcomes[int(when)] = seen.join(QLatin1Char(';')).toStdString();
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            RuleCloseAll();
        }
        EXPECT_EQ(outcomes[int(When::WhileTheHubWorks)], outcomes[int(When::RightAfter)]);
    }
}

// Keys whose aim does not hang on the focus act as right after a command that moved the focus: a
// shortcut on its action's item, Alt+letter and the keys of the menu it opens on the menu, Escape
// on the window's cancel button. "R" greys itself while the saved sessions are listed, and Qt
// passes the focus on; "Don't Number" hides itself, and "Number" puts the focus in the review's
// text.
TEST_F(HeldLikeAfterTest, KeysNotGoingToTheFocusActAsRightAfterACommandThatMovedIt)
{
    const auto savedSessions = [] {
        frmMain* w = SessionTest::DrillAirwayWithSavedSessions();
        ASSERT_TRUE(w);
        RuleSettle();
        EXPECT_TRUE(mainwindow::InState(*w, mainwindow::EditState::Locked));
    };
    const auto main = [] { return frmMain::instance(); };
    const auto mainState = [main] {
        return QStringList{main()->txtSet->Text(), Yes(mainwindow::InState(*main(), mainwindow::EditState::Unlocked)),
                           Yes(QApplication::activePopupWidget() != nullptr)};
    };
    // Enough saved sessions that "R" yields while it lists them.
    const auto manySavedSessions = [] {
        frmMain* w = SessionTest::DrillAirwayWithSavedSessions(40);
        ASSERT_TRUE(w);
        RuleSettle();
        Responder().Clear();
    };
    // The Questions menu walked by the keyboard and closed with Escape, which leaves its title lit
    // and the keyboard with the menu bar; then `again`, which drops the menu down once more.
    const auto walkThenAgain = [main](std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> again) {
        return [main, again] {
            Key(main(), Qt::Key_Q, Qt::AltModifier);
            Key(main(), Qt::Key_Down);
            Key(main(), Qt::Key_Escape);
            for (const auto& [key, modifiers] : again)
                Key(main(), key, modifiers);
        };
    };
    const auto walkState = [mainState] {
        const QWidget* popup = QApplication::activePopupWidget();
        auto* menu = qobject_cast<const QMenu*>(popup);
        return mainState() + QStringList{menu ? menu->title() : QString(), VisibleWindows().join(QLatin1Char(',')),
                                         Responder().Texts().join(QLatin1Char('|'))};
    };
    const auto menuDroppedDown = [] { EXPECT_TRUE(qobject_cast<QMenu*>(QApplication::activePopupWidget())) << "the menu dropped down again"; };
    const auto review = [] {
        EXPECT_FALSE(InstallFixtureBank(QStringLiteral("review_bank")).isEmpty());
        ReviewTest::OpenReview(Launch(QStringLiteral("Cardiac")));
        RuleSettle();
        SpokenTexts().Clear();
    };
    const auto read = [] { return frmRead::instance(); };
    const auto reviewState = [read] {
        return QStringList{Yes(read()->cmdNo->Visible()), Yes(read()->cmdYes->Visible()),
                           QString::number(ReviewTest::QueuedTexts().size()), QString::number(ReviewTest::StopRequests())};
    };
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<void()> command;   // it yields, and moves the focus
        std::function<void()> input;
        std::function<QStringList()> outcome;
        std::function<void()> check;     // given right after
    } rows[] = {
        {"R, then Unlock Questions' Ctrl+U", savedSessions, [main] { real::Click(main()->cmdRecall); },
         [main] { Key(main(), Qt::Key_U, Qt::ControlModifier); }, mainState,
         [main] { EXPECT_TRUE(mainwindow::InState(*main(), mainwindow::EditState::Unlocked)); }},
        {"R, then Alt+E, Up (round to the last item), Return: Renumber Question Numbers", savedSessions, [main] { real::Click(main()->cmdRecall); },
         [main] {
             Key(main(), Qt::Key_E, Qt::AltModifier);
             Key(main(), Qt::Key_Up);
             Key(main(), Qt::Key_Return);
         },
         mainState, [main] { EXPECT_EQ(main()->txtSet->Text(), QStringLiteral("1")) << "renumbered and shown from the first"; }},
        {"R, then Alt+Q, Down, Escape, Space", manySavedSessions, [main] { real::Click(main()->cmdRecall); },
         walkThenAgain({{Qt::Key_Space, Qt::NoModifier}}), walkState, menuDroppedDown},
        {"R, then Alt+Q, Down, Escape, Right, Down", manySavedSessions, [main] { real::Click(main()->cmdRecall); },
         walkThenAgain({{Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier}}), walkState, menuDroppedDown},
        {"R, then Alt+Q, Down, Escape, Down, and Ctrl+M to the menu", manySavedSessions, [main] { real::Click(main()->cmdRecall); },
         walkThenAgain({{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_M, Qt::ControlModifier}}), walkState, menuDroppedDown},
        {"Don't Number, then Escape", review, [read] { real::Click(read()->cmdNo); },
         [read] { Key(read(), Qt::Key_Escape); }, reviewState,
         [read] { EXPECT_EQ(ReviewTest::QueuedTexts(), ReviewTest::Unnumbered() + ReviewTest::Unnumbered()) << "read again"; }},
        {"Number, then Escape", [review, read] {
             review();
             real::Click(read()->cmdNo);
             RuleSettle();
             SpokenTexts().Clear();
         },
         [read] { real::Click(read()->cmdYes); }, [read] { Key(read(), Qt::Key_Escape); }, reviewState,
         [read] { EXPECT_EQ(ReviewTest::QueuedTexts(), ReviewTest::Numbered() + ReviewTest::Numbered()) << "read again"; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QString outcomes[2];
        for (const bool held : {false, true}) {
            SCOPED_TRACE(held ? "held while the command works" : "given right after");
            row.open();
            if (held) {
                const InputAtYield input(row.input);
                row.command();
                EXPECT_TRUE(input.Sent()) << "the command yielded";
            } else {
                row.command();
                RuleSettle();
                row.input();
            }
            RuleSettle();
            outcomes[held] = row.outcome().join(QLatin1Char(';'));
            if (!held)
                row.check();
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            RuleCloseAll();
        }
        EXPECT_EQ(outcomes[true].toStdString(), outcomes[false].toStdString());
    }
}

namespace {

// The hub's row Airway clicked, then `first`, whose last click starts Trauma's statistics, then
// `second`: held, `first` while Airway's statistics work and `second` while Trauma's; else each
// right after the command before it.
void GiveWhileEachStatisticsWork(bool held, const std::function<void()>& first, const std::function<void()>& second)
{
    ListBox* list = frmContents::instance()->List1;
    QWidget* rows = ListViewport(list);
    const QPoint airway = ListRowPoint(list, QStringLiteral("Airway"));
    if (held) {
        InputAtYield input([&] {
            real::Release(rows, airway);
            first();
        });
        input.Then([list] { return list->Text() == QStringLiteral("Trauma"); }, second);
        real::Press(rows, real::kOnItsOwn, airway);
        RuleSettle();
        EXPECT_TRUE(input.SentAll()) << "both statistics yielded";
    } else {
        real::Click(rows, real::kOnItsOwn, airway);
        RuleSettle();
        first();
        RuleSettle();
        second();
    }
    RuleSettle();
}

}  // namespace

// A command that held input starts is held to what it changed itself. While the hub works out
// Airway's statistics the student chooses Trauma and clicks ">Next>"; while Trauma's statistics
// work, choice A. ">Next>" moves the question after Trauma's statistics have ended: choice A
// answers the question it moved to, as it does given after each command.
TEST_F(HeldLikeAfterTest, ACommandThatHeldInputStartedIsHeldToItsOwnChangeAlone)
{
    QStringList outcomes[2];   // given after each command, held
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "given after each command");
        frmMain* w = DrillBesideTheHub(false);
        ASSERT_TRUE(w);
        // Every question once answered wrongly: each chapter's statistics list its own.
        Execute(QStringLiteral("UPDATE Questions SET X = 'X'"));
        real::Click(w->cmdNext);
        RuleSettle();
        ListBox* list = frmContents::instance()->List1;
        const QPoint trauma = ListRowPoint(list, QStringLiteral("Trauma"));
        const auto traumaThenNext = [&] {
            real::Click(ListViewport(list), real::kOnItsOwn, trauma);
            real::Click(w->cmdNext);
        };
        GiveWhileEachStatisticsWork(held, traumaThenNext, [w] { real::Click(w->optA); });
        outcomes[held] = QStringList{list->Text(), w->txtSet->Text(), QString::number(w->optA->Value())} + Counters(w);
        if (!held) {
            EXPECT_EQ(outcomes[held].mid(0, 3), (QStringList{QStringLiteral("Trauma"), QStringLiteral("3"), QStringLiteral("1")}));
        }
        RuleCloseAll();
    }
    EXPECT_EQ(outcomes[true], outcomes[false]);
}

// A window the student clicks while a command that held input started works comes forward once
// the input given before the click has been taken, though a menu that input chose from was up in
// between. While the hub works out Airway's statistics the student chooses Trauma; while Trauma's
// work, an item of the main window's Options menu by two clicks, then a click on the hub.
TEST_F(HeldLikeAfterTest, AWindowClickedWhileACommandHeldInputStartedWorksComesForwardAfterAMenuBetween)
{
    std::string active[2];   // given after each command, held
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "given after each command");
        ASSERT_TRUE(DrillBesideTheHub(false));
        Execute(QStringLiteral("UPDATE Questions SET X = 'X'"));
        ListBox* list = frmContents::instance()->List1;
        const QPoint trauma = ListRowPoint(list, QStringLiteral("Trauma"));
        const std::vector<script::Step> steps = {script::On("frmMain", "menu:mnuOptions"),
                                                 script::On("frmMain", "item:mnuOptions/mnuUserAnswerButton"),
                                                 script::On("frmContents", "#background")};
        std::vector<script::Spot> spots(steps.size());
        const auto menuThenHub = [&] {
            for (std::size_t i = 0; i < steps.size(); ++i)
                script::Give(steps[i], spots[i], true);
        };
        GiveWhileEachStatisticsWork(held, [&] { real::Click(ListViewport(list), real::kOnItsOwn, trauma); }, menuThenHub);
        EXPECT_TRUE(std::all_of(spots.begin(), spots.end(), [](const script::Spot& spot) { return spot.sent; }));
        active[held] = script::KindOfTop(QApplication::activeWindow()).toStdString();
        RuleCloseAll();
    }
    EXPECT_EQ(active[false], "frmContents");
    EXPECT_EQ(active[true], active[false]);
}

// The printing centre: what the student chooses while a print runs is printed after it, as if
// chosen right after.
class HeldLikeAfterPrintTest : public PrintCentreTest {
protected:
    void SetUp() override {}   // each run installs a fresh print bank of its own

    // "Build Test" prints; the student gives `input` while the print runs, or right after it.
    static void PrintGiving(frmBuild* centre, bool held, const std::function<void()>& input)
    {
        if (held) {
            const InputAtYield atYield(input);
            real::Click(centre->cmdBuild);
            EXPECT_TRUE(atYield.Sent()) << "the print yielded";
        } else {
            real::Click(centre->cmdBuild);
            RuleSettle();
            input();
        }
    }
};

TEST_F(HeldLikeAfterPrintTest, AnswersAndBuildTestChosenDuringAPrintPrintAsRightAfterIt)
{
    QString printed[2];   // given right after the first print, held while it runs
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held while the first print runs" : "given right after it");
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("prints_bank")).isEmpty());
        frmBuild* centre = OpenCentre(QStringLiteral("Grid"));
        ASSERT_TRUE(centre);
        real::Click(centre->optNoAnswers);   // the first print: questions alone
        const int jobs = PrintJobs::FinishedCount();
        const QString first = QueuePdf(QStringLiteral("first.pdf"));
        const QString second = QueuePdf(QStringLiteral("second.pdf"));
        const auto choose = [centre] {
            real::Click(centre->optAnswers);
            real::Click(centre->cmdBuild, 300);
        };
        PrintGiving(centre, held, choose);
        RuleSettle();
        EXPECT_EQ(PrintJobs::FinishedCount(), jobs + 2) << "both prints ran";
        EXPECT_TRUE(centre->optAnswers->Value());
        EXPECT_EQ(Responder().Texts(DialogKind::Message), QStringList{}) << "nothing refused";
        printed[held] = PdfText(second);
        EXPECT_NE(printed[held], PdfText(first)) << "the second print has the answers";
        RuleCloseAll();
    }
    EXPECT_FALSE(printed[false].isEmpty());
    EXPECT_EQ(printed[true], printed[false]);
}

// A print walks the unlocked chapter's questions and leaves the main window on another one: a
// click into a choice's text given meanwhile was aimed at a question no longer shown and is
// dropped, and the keys behind it neither reach the text nor press ">Next>", which had the focus.
TEST_F(HeldLikeAfterPrintTest, AClickIntoAChoiceWhileAPrintWalksTheUnlockedChapterIsDropped)
{
    // The question number the print leaves, and choice A's text there: after the print alone, and
    // after the print with the held input.
    QString left[2];
    QString choice[2];
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "a click and keys while the print walks" : "the print alone");
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("prints_bank")).isEmpty());
        frmMain* w = Launch(QStringLiteral("Grid"));
        ASSERT_TRUE(w);
        w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
        ASSERT_TRUE(mainwindow::InState(*w, mainwindow::EditState::Unlocked));
        real::Click(w->cmdNext);
        RuleSettle();
        const QString shownBefore = w->txtSet->Text();
        real::Click(w->cmdBuild);
        RuleSettle();
        ASSERT_TRUE(frmBuild::exists());
        frmBuild* centre = frmBuild::instance();
        w->cmdNext->SetFocus();   // where the main window's keys go
        real::Click(centre->optNoAnswers);
        QueuePdf();
        const int jobs = PrintJobs::FinishedCount();
        if (held) {
            const InputAtYield input([w] {
                real::Click(w->txtA);
                real::Type(w->host(), QStringLiteral("x"));
                real::Key(w->host(), Qt::Key_Space);
            });
            real::Click(centre->cmdBuild);
            ASSERT_TRUE(input.Sent()) << "the print yielded";
        } else {
            real::Click(centre->cmdBuild);
        }
        RuleSettle();
        EXPECT_EQ(PrintJobs::FinishedCount(), jobs + 1);
        left[held] = w->txtSet->Text();
        choice[held] = w->txtA->Text();
        if (!held) {
            EXPECT_NE(left[held], shownBefore) << "the print moved the question";
            // Given once the print is over, the same Space presses ">Next>".
            real::Key(w->host(), Qt::Key_Space);
            RuleSettle();
            EXPECT_EQ(w->txtSet->Text().toInt(), left[held].toInt() + 1);
        }
        RuleCloseAll();
    }
    EXPECT_EQ(left[true], left[false]) << "no key pressed >Next>";
    EXPECT_EQ(choice[true], choice[false]) << "no key reached choice A's text";
}

// Every press the gate drops on `target` while it lives, with its reason.
class PressesDroppedOn {
public:
    explicit PressesDroppedOn(Control* target)
    {
        commands::WatchDrops([this, widget = target->widget()](const commands::Dropped& drop) {
            if (drop.target == widget && (drop.eventType == QEvent::MouseButtonPress || drop.eventType == QEvent::MouseButtonDblClick))
                drops_.push_back(drop);
        });
    }
    ~PressesDroppedOn() { commands::WatchDrops({}); }
    PressesDroppedOn(const PressesDroppedOn&) = delete;
    PressesDroppedOn& operator=(const PressesDroppedOn&) = delete;
    const std::vector<commands::Dropped>& Drops() const { return drops_; }

private:
    std::vector<commands::Dropped> drops_;
};

// The main window on the Grid chapter's second question, and the printing centre set to print
// its questions alone: "Build Test" then walks the main window through them.
frmBuild* ReadyToPrintTheGridChapter(frmMain*& w)
{
    EXPECT_FALSE(InstallFixtureBank(QStringLiteral("prints_bank")).isEmpty());
    w = DrillTest::Launch(QStringLiteral("Grid"));
    if (!w)
        return nullptr;
    real::Click(w->cmdNext);
    real::Click(w->cmdBuild);
    RuleSettle();
    frmBuild* centre = frmBuild::exists() ? frmBuild::instance() : nullptr;
    if (centre) {
        real::Click(centre->optNoAnswers);
        QueuePdf();
    }
    return centre;
}

// A double-click on choice A across a print's end, on its button or on its letter (a label that
// answers on its MouseDown): its first click comes while the print walks the chapter and is
// dropped, as the print moved the question; its second comes just after the print. The second acts
// as a click of its own given then: choice A answers the question the print left.
TEST_F(HeldLikeAfterPrintTest, TheSecondClickOfADoubleClickAcrossAPrintsEndActsAsAClickOfItsOwn)
{
    const struct {
        const char* name;
        Control* (*control)(frmMain*);
    } cases[] = {{"choice A's button", [](frmMain* w) -> Control* { return w->optA; }},
                 {"choice A's letter", [](frmMain* w) -> Control* { return w->lblA; }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList outcomes[2];   // a click right after the print; a double-click across its end
        for (const bool across : {false, true}) {
            SCOPED_TRACE(across ? "a double-click across the print's end" : "a click right after the print");
            frmMain* w = nullptr;
            frmBuild* centre = ReadyToPrintTheGridChapter(w);
            ASSERT_TRUE(centre);
            Control* control = c.control(w);
            const PressesDroppedOn dropped(control);
            if (across) {
                const InputAtYield input([control] { real::Click(control); });
                real::Click(centre->cmdBuild);
                ASSERT_TRUE(input.Sent()) << "the print yielded";
                real::Click(control, 120);
            } else {
                real::Click(centre->cmdBuild);
                RuleSettle();
                real::Click(control);
            }
            RuleSettle();
            outcomes[across] = QStringList{w->txtSet->Text(), QString::number(w->optA->Value())} + Counters(w);
            ASSERT_EQ(dropped.Drops().size(), std::size_t(across)) << "the first click alone is dropped";
            if (across) {
                EXPECT_NE(dropped.Drops().front().reason, commands::DropReason::SeriesElsewhere);
            }
            RuleCloseAll();
        }
        EXPECT_EQ(outcomes[false].at(1), QStringLiteral("1")) << "the click chose A";
        EXPECT_EQ(outcomes[true], outcomes[false]);
    }
}

// A drag across the chapter bar's field while a print walks the chapter: its press is dropped, as
// the print changed the field, and the pointer's moves with the button down select nothing in it,
// as after the print alone. The same drag right after the print selects what it crossed.
TEST_F(HeldLikeAfterPrintTest, ADragWhosePressIsDroppedDuringAPrintSelectsNothing)
{
    QString selected[2];   // the drag right after the print; held while it walks
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held while the print walks" : "right after the print");
        frmMain* w = nullptr;
        frmBuild* centre = ReadyToPrintTheGridChapter(w);
        ASSERT_TRUE(centre);
        auto* field = qobject_cast<QLineEdit*>(w->txtChapter->widget());
        ASSERT_TRUE(field);
        ASSERT_EQ(field->text(), QStringLiteral("Grid"));
        const PressesDroppedOn dropped(w->txtChapter);
        PrintGiving(centre, held, [field] { real::Drag(field, BeforeCharacterOf(field, 1), BeforeCharacterOf(field, 3)); });
        RuleSettle();
        selected[held] = field->selectedText();
        EXPECT_EQ(dropped.Drops().size(), std::size_t(held)) << "the press is dropped only held";
        RuleCloseAll();
    }
    EXPECT_EQ(selected[false], QStringLiteral("ri"));
    EXPECT_EQ(selected[true], QString());
}

// A click on choice A while a print walks the locked chapter is dropped: the print moved the
// question. Of the keys typed after it, the one choice A would have taken goes with it, and a
// window shortcut acts as right after the print, which the click there would not have changed.
TEST_F(HeldLikeAfterPrintTest, KeysAfterAClickDroppedDuringAPrintGoWithItOnlyWhereChoiceAWouldTakeThem)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool goesWithTheClick;
    } rows[] = {
        {"Ctrl+U, Unlock Questions", Qt::Key_U, Qt::ControlModifier, false},
        {"Space, which would have chosen A and now meets >Next>", Qt::Key_Space, Qt::NoModifier, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList outcomes[2];   // the print, then what acts of the two; the click and the key held
        for (const bool held : {false, true}) {
            SCOPED_TRACE(held ? "a click on choice A and the key while the print walks" : "right after the print");
            ASSERT_FALSE(InstallFixtureBank(QStringLiteral("prints_bank")).isEmpty());
            frmMain* w = Launch(QStringLiteral("Grid"));
            ASSERT_TRUE(w);
            ASSERT_TRUE(mainwindow::InState(*w, mainwindow::EditState::Locked));
            real::Click(w->cmdNext);
            real::Click(w->cmdBuild);
            RuleSettle();
            ASSERT_TRUE(frmBuild::exists());
            frmBuild* centre = frmBuild::instance();
            w->cmdNext->SetFocus();
            real::Click(centre->optNoAnswers);
            QueuePdf();
            const auto key = [&] { real::Key(w->host(), row.key, row.modifiers); };
            if (held) {
                const InputAtYield input([&] {
                    real::Click(w->optA);
                    key();
                });
                real::Click(centre->cmdBuild);
                ASSERT_TRUE(input.Sent()) << "the print yielded";
            } else {
                real::Click(centre->cmdBuild);
                RuleSettle();
                // The window manager still brings the main window forward for the click.
                w->host()->activateWindow();
                real::Pump();
                if (!row.goesWithTheClick)
                    key();
            }
            RuleSettle();
            const bool unlocked = mainwindow::InState(*w, mainwindow::EditState::Unlocked);
            outcomes[held] = {w->txtSet->Text(), QString::number(unlocked), QString::number(w->optA->Value()),
                              Counters(w).join(QLatin1Char(','))};
            EXPECT_EQ(unlocked, row.key == Qt::Key_U);
            RuleCloseAll();
        }
        EXPECT_EQ(outcomes[true], outcomes[false]);
    }
}

// "Use Default Title" takes the chapter of the question the main window shows. Clicked while a
// print walks the whole bank and leaves the main window on its first question, in another chapter
// than the one the student saw, it is dropped; clicked once the print is over, it takes the
// chapter shown then.
TEST_F(HeldLikeAfterPrintTest, UseDefaultTitleWhileAPrintMovesTheMainWindowIsDropped)
{
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held while the print walks" : "given right after it");
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("prints_bank")).isEmpty());
        frmMain* w = Launch(QStringLiteral("All"));
        ASSERT_TRUE(w);
        real::Click(w->cmdLast);
        RuleSettle();
        const QString seen = w->txtChapter->Text();
        real::Click(w->cmdBuild);
        RuleSettle();
        ASSERT_TRUE(frmBuild::exists());
        frmBuild* centre = frmBuild::instance();
        real::Click(centre->optCustomTitle);
        real::Click(centre->optNoAnswers);
        QueuePdf();
        if (held) {
            const InputAtYield input([centre] { real::Click(centre->optDefaultTitle); });
            real::Click(centre->cmdBuild);
            ASSERT_TRUE(input.Sent()) << "the print yielded";
        } else {
            real::Click(centre->cmdBuild);
            RuleSettle();
            real::Click(centre->optDefaultTitle);
        }
        RuleSettle();
        const QString shown = w->txtChapter->Text();
        ASSERT_NE(shown, seen) << "the print left the main window in another chapter";
        if (held) {
            EXPECT_FALSE(centre->optDefaultTitle->Value());
            EXPECT_EQ(centre->txtTestTitle->Text(), QString()) << "no title of a chapter never seen";
        } else {
            EXPECT_TRUE(centre->optDefaultTitle->Value());
            EXPECT_EQ(centre->txtTestTitle->Text(), shown);
        }
        RuleCloseAll();
    }
}

// While a print runs, the student clicks the main window, opens its Edit menu with Alt+E, then
// clicks twice in the printing centre and types Ctrl+A there. Given right after the print, the
// first click only closes the menu and the second brings the centre forward; held, the window
// manager brought it forward at the first click, before the menu was up. Either way the centre is
// in front once the menu has closed: Ctrl+A is the centre's, not the main window's "Random Test".
TEST_F(HeldLikeAfterPrintTest, AWindowBroughtForwardBeforeAHeldMenuOpensIsInFrontOnceItCloses)
{
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held while the print runs" : "given right after it");
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("prints_bank")).isEmpty());
        frmMain* w = Launch(QStringLiteral("Grid"));
        ASSERT_TRUE(w);
        real::Click(w->cmdBuild);
        RuleSettle();
        ASSERT_TRUE(frmBuild::exists());
        frmBuild* centre = frmBuild::instance();
        real::Click(centre->optNoAnswers);
        QueuePdf();
        const auto input = [w, centre] {
            real::Click(w->lblSpeak);
            real::Key(w->host(), Qt::Key_E, Qt::AltModifier);
            real::Click(centre->optAnswers);
            real::Click(centre->optAnswers);
            real::Key(centre->host(), Qt::Key_A, Qt::ControlModifier);
        };
        PrintGiving(centre, held, input);
        RuleSettle();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::activeWindow(), centre->host());
        EXPECT_TRUE(centre->optAnswers->Value());
        EXPECT_FALSE(frmInput::exists() && frmInput::instance()->Visible()) << "no random test asked for";
        RuleCloseAll();
    }
}
