// Widgets that time a gesture by the clock (a text area's triple click, a pop-up's search as
// letters are typed) meet input held while the hub works out a chapter's statistics as they meet
// it given idle: the pauses the user made between its pieces, told by the window system's stamps,
// pass for them too. Each case is given idle (no command working), where the pauses pass on the
// clock, and held, and both must end alike; the idle outcome is the right one.

#include "InputRule.h"

#include "framework/CommandGate.h"
#include "framework/WindowHost.h"
#include "contents/frmNR.h"
#include "contents/frmSkill.h"
#include "framework/platform/Platform.h"
#include "printing/PrintingTexts.h"
#include "printing/frmBuild.h"
#include "terms/frmReview.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"
#include "support/BusyCores.h"
#include "support/InputAtYield.h"
#include "support/Patience.h"
#include "support/RealInput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace {

// From the first press of a double-click to its second.
constexpr int kDoubleClickApartMs = 150;
// A pause between two letters that starts a search of their own: longer than Qt's keyboard-input
// interval, as a user's "second or two".
constexpr int kPauseBetweenKeysMs = 1500;

class HeldAtTheUsersPaceTest : public DrillTest {
public:
    // The word a double-click on the start of an area's text chooses, and where it was given.
    struct Word {
        QWidget* viewport = nullptr;
        QPoint spot;
    };

    static Word FirstWordOf(Control* area)
    {
        QTextEdit* edit = EditorOf(area);
        EXPECT_TRUE(edit);
        return edit ? Word{edit->viewport(), BeforeCharacter(edit, 1)} : Word{};
    }

    // A click on the word `afterMs` after the press before; a click on its own for kOnItsOwn.
    static void ClickOn(const Word& word, int afterMs)
    {
        real::Click(word.viewport, afterMs, word.spot);
    }

    static void DoubleClickOn(const Word& word, int afterMs = real::kOnItsOwn)
    {
        ClickOn(word, afterMs);
        ClickOn(word, kDoubleClickApartMs);
    }

    // The question's text and choice A's, as the student sees them.
    static std::string Texts(frmMain* w)
    {
        return Shown({w->txtQuestion->Text(), w->txtA->Text()});
    }

    // What a row's run left, as one text a failure prints readably.
    static std::string Shown(const QStringList& texts)
    {
        return texts.join(QStringLiteral(" | ")).toStdString();
    }

    // `text` with "x" typed in before its second character.
    static QString XAfterTheFirstCharacter(const QString& text)
    {
        return text.left(1) + QStringLiteral("x") + text.mid(1);
    }

    static QString StoredSkin() { return Setting("skin"); }
};

}  // namespace

// Editing unlocked, the student double-clicks the first word of a text area while the hub works
// out a chapter's statistics, or gives its first click then and its second once they are over;
// a pause after the double-click the student clicks at the same spot and types "x". The click after
// the pause is one of its own, not the third of a triple click that would choose the whole text:
// "x" goes in at the caret. Held, the click comes as soon as the statistics end, which the
// double-click waited for, or as soon as the double-click has been given back, late, though its
// second click waited for no command.
TEST_F(HeldAtTheUsersPaceTest, AClickAPauseAfterAHeldDoubleClickIsAClickOfItsOwn)
{
    const struct {
        const char* name;
        MagicSpellerTA* frmMain::*area;
        int pauseMs;   // from the second press of the double-click to the click's press (at least)
        bool split;    // the second click given once the statistics are over, while the first waits
    } rows[] = {
        {"the question, a second", &frmMain::txtQuestion, 1000, false},
        {"the question, 600 ms", &frmMain::txtQuestion, 600, false},
        {"choice A, a second", &frmMain::txtA, 1000, false},
        {"the question, a second, the double-click split between its clicks", &frmMain::txtQuestion, 1000, true},
        {"choice A, 600 ms, the double-click split between its clicks", &frmMain::txtA, 600, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string outcomes[2];   // idle, held
        for (const bool held : {false, true}) {
            SCOPED_TRACE(held ? "the double-click held while the hub works" : "idle");
            frmMain* w = DrillBesideTheHub(true);
            ASSERT_TRUE(w);
            Control* area = w->*row.area;
            const QString before = area->Text();
            const Word word = FirstWordOf(area);
            ASSERT_TRUE(word.viewport);
            if (held && row.split) {
                const real::UserPauses pauses(real::UserPauses::PassIn::TheStampsOnly);
                GiveBesideTheHubsStatistics(true, [&] { ClickOn(word, real::kOnItsOwn); });
                EXPECT_TRUE(commands::HeldInputWaits()) << "the first click still waits";
                ClickOn(word, kDoubleClickApartMs);
                // The pause goes by while the program still gives the double-click back.
                EXPECT_TRUE(patience::WaitFor([] { return !commands::HeldInputWaits(); })) << "held input never given back";
            } else {
                // Held, the pause goes by while the statistics still work.
                GiveBesideTheHubsStatistics(held, [&] {
                    DoubleClickOn(word);
                    real::Wait(row.pauseMs);
                });
            }
            ASSERT_FALSE(commands::CommandWorking());
            // At once, stamped the pause after the double-click: the press and the release let no
            // more time pass.
            real::Press(word.viewport, row.pauseMs, word.spot);
            real::Release(word.viewport, word.spot);
            real::Type(w->host(), QStringLiteral("x"));
            RuleSettle();
            outcomes[held] = Texts(w);
            if (!held) {
                EXPECT_EQ(area->Text().toStdString(), XAfterTheFirstCharacter(before).toStdString()) << "x at the caret";
            }
            RuleCloseAll();
        }
        EXPECT_EQ(outcomes[true], outcomes[false]);
    }
}

// While the hub works out a chapter's statistics, editing unlocked: a double-click on the
// question's first word, 180 ms later one on choice A's first word, 280 ms later a click on the
// question's first word again, and "x". The click back in the question comes long after its
// double-click, though soon after the one in choice A: it is no triple click, and "x" goes in at
// the caret.
TEST_F(HeldAtTheUsersPaceTest, AClickBackInAFieldAfterADoubleClickElsewhereIsNoTripleClick)
{
    const struct {
        const char* name;
        int toChoiceMs;     // from the question's double-click to the press of choice A's first click
        int backMs;         // from choice A's double-click to the press of the click back
    } rows[] = {
        {"180 ms to choice A, 280 ms back", 180, 280},
        {"250 ms to choice A, 200 ms back", 250, 200},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_GT(row.toChoiceMs + kDoubleClickApartMs + row.backMs, QApplication::doubleClickInterval())
            << "the click back comes after the question's double-click time";
        std::string outcomes[2];   // idle, held
        for (const bool held : {false, true}) {
            SCOPED_TRACE(held ? "held while the hub works" : "idle");
            frmMain* w = DrillBesideTheHub(true);
            ASSERT_TRUE(w);
            const QString question0 = w->txtQuestion->Text();
            const QString choice0 = w->txtA->Text();
            const Word question = FirstWordOf(w->txtQuestion);
            const Word choice = FirstWordOf(w->txtA);
            ASSERT_TRUE(question.viewport && choice.viewport);
            GiveBesideTheHubsStatistics(held, [&] {
                DoubleClickOn(question);
                DoubleClickOn(choice, row.toChoiceMs);
                ClickOn(question, row.backMs);
                real::Type(w->host(), QStringLiteral("x"));
            });
            RuleSettle();
            outcomes[held] = Texts(w);
            if (!held) {
                EXPECT_EQ(outcomes[held], Shown({XAfterTheFirstCharacter(question0), choice0})) << "x at the caret";
            }
            RuleCloseAll();
        }
        EXPECT_EQ(outcomes[true], outcomes[false]);
    }
}

// A pop-up searches its rows as letters are typed, and a pause longer than Qt's keyboard-input
// interval starts a new search. While the hub works out a chapter's statistics: the hub's skin
// pop-up dropped down, "d", a pause, "f", Return chooses and stores "Fire", not "Dune"; "t", a
// pause, "a" in the main window's chapter pop-up, closed or dropped down, loads Airway, not Trauma.
TEST_F(HeldAtTheUsersPaceTest, APauseBetweenLettersTypedToAPopupStartsANewSearch)
{
    const auto hub = [] { return frmContents::instance(); };
    const auto main = [] { return frmMain::instance(); };
    const auto skin = [hub] { return QStringList{hub()->txtSkin->Text(), StoredSkin()}; };
    const auto chapter = [main] { return QStringList{main()->txtK->Text(), main()->cmb1->Text()}; };
    const struct {
        const char* name;
        std::function<PopupMenu*()> popup;
        bool droppedDown;
        Qt::Key first;
        Qt::Key second;
        std::function<QStringList()> outcome;
        QStringList right;
    } rows[] = {
        {"the hub's skin pop-up dropped down: d, a pause, f, Return", [hub] { return hub()->cmbSkin; }, true,
         Qt::Key_D, Qt::Key_F, skin, {"Fire", "Fire"}},
        {"the main window's chapter pop-up: t, a pause, a", [main] { return main()->cmb1; }, false, Qt::Key_T,
         Qt::Key_A, chapter, {"Airway", "Airway"}},
        {"the main window's chapter pop-up dropped down: t, a pause, a, Return", [main] { return main()->cmb1; },
         true, Qt::Key_T, Qt::Key_A, chapter, {"Airway", "Airway"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string outcomes[2];   // idle, held
        for (const bool held : {false, true}) {
            SCOPED_TRACE(held ? "held while the hub works" : "idle");
            ASSERT_TRUE(DrillBesideTheHub(false));
            PopupMenu* popup = row.popup();
            // The pop-up's window, brought forward for the keys as the window manager does.
            QWidget* keysTo = popup->widget()->window();
            if (!row.droppedDown)
                popup->SetFocus();   // where the student left the keyboard before
            GiveBesideTheHubsStatistics(held, [&] {
                real::ActivateAsAWindowManagerDoes(keysTo);
                if (row.droppedDown)
                    real::DropDown(popup);
                real::Key(keysTo, row.first);
                real::Key(keysTo, row.second, Qt::NoModifier, QString(), kPauseBetweenKeysMs);
                if (row.droppedDown)
                    real::Key(keysTo, Qt::Key_Return);
            });
            RuleSettle();
            outcomes[held] = Shown(row.outcome());
            if (!held) {
                EXPECT_EQ(outcomes[held], Shown(row.right));
            }
            if (QWidget* open = QApplication::activePopupWidget())
                open->close();
            RuleCloseAll();
        }
        EXPECT_EQ(outcomes[true], outcomes[false]);
    }
}

namespace {

// When the program took the press of each key typed, by the machine's clock, as a list's
// type-ahead times them: what a search as letters are typed saw of the user's pauses. A key goes to
// a window first and on to its widgets from there: it is counted once, at the window.
class KeysTaken : public QObject {
public:
    explicit KeysTaken(QList<int> keys)
        : keys_(std::move(keys))
    {
        clock_.start();
        qApp->installEventFilter(this);
    }
    ~KeysTaken() override { qApp->removeEventFilter(this); }

    // From the press of the key at `index` to the press of the key after it, once both came.
    std::optional<qint64> Apart(int index) const
    {
        if (index < 0 || index + 1 >= int(at_.size()))
            return std::nullopt;
        return at_[index + 1] - at_[index];
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWindowType() && int(at_.size()) < keys_.size()
            && static_cast<QKeyEvent*>(event)->key() == keys_.at(int(at_.size())))
            at_.push_back(clock_.elapsed());
        return false;
    }

private:
    QList<int> keys_;
    std::vector<qint64> at_;
    QElapsedTimer clock_;
};

// Runs the event loop until `ms` have passed since `since` started, woken as the program's own
// timers are: the test's sleeps would give the next input late on a busy machine.
void RunTheLoopUntil(const QElapsedTimer& since, int ms)
{
    QEventLoop loop;
    QTimer::singleShot(int(std::max<qint64>(0, ms - since.elapsed())), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Which search shows the row a typing is known by.
enum class ShownBy { OneSearch, TwoSearches };

// Letters typed into a list: `before` (one search), the user's pause, and `after`. The list shows
// `shows` after one search of them all or after two, as `by` says, and another row after the other.
struct Typing {
    QString before;
    QChar after;
    QString shows;
    ShownBy by;
};

// For rows whose text is not the program's (the installed typefaces): a letter no row starts with,
// then the first letter of the first row after the chosen one that starts otherwise than it: one
// search finds nothing and the chosen row stays, two find that row.
std::optional<Typing> TypingFor(const QStringList& rows, int chosen)
{
    const auto startsWith = [&rows](QChar c) {
        return std::any_of(rows.begin(), rows.end(), [c](const QString& row) { return row.startsWith(c, Qt::CaseInsensitive); });
    };
    std::optional<QChar> none;
    for (char c = 'z'; c >= 'a' && !none; --c) {
        if (!startsWith(QLatin1Char(c)))
            none = QLatin1Char(c);
    }
    for (int row = chosen + 1; none && row < rows.size(); ++row) {
        const QChar first = rows.at(row).isEmpty() ? QChar() : rows.at(row).at(0).toLower();
        if (first >= u'a' && first <= u'z' && !rows.at(chosen).startsWith(first, Qt::CaseInsensitive))
            return Typing{QString(*none), first, rows.at(row), ShownBy::TwoSearches};
    }
    return std::nullopt;
}

}  // namespace

// Lists and pop-ups search their rows as letters are typed; a pause longer than Qt's keyboard-
// input interval starts a new search. While the hub works out a chapter's statistics, on a busy
// machine, the student types letters into one, a quick typist's pace apart, the last 10 ms less or
// more apart from the one before than that interval: held, they are one search or two as they are given once the
// statistics are over. "c" then "k" is one search that finds nothing, or "k" alone, "Kate's notes"
// ("Ketamine" in the glossary); "t" finds "Trauma" ("Tourniquet") first, and the pop-up loads it,
// and "tk" nothing. In the registry exam's list, where every row starts "NR - ", "nr - t" in one
// search finds "NR - Trauma", "t" alone nothing. The saved sessions' list searches their numbers:
// "12" finds session 12, "2" alone session 2. In the hub's list of wrongly answered questions,
// where the chapter's press took the keyboard, the student clicks the first question first; the
// letters are chosen from the questions it lists. Where the machine held a run's letters up across
// the interval (the program took them further apart or closer than they were given), that run goes
// again (idle, the key after the pause given as much sooner as the machine took it late); an idle
// run the machine held up on every try leaves its row not judged, and the test skipped, never
// passed, whatever the other rows did.
TEST_F(HeldAtTheUsersPaceTest, TypeAheadHeldKeepsThePauseBetweenLettersOnABusyMachine)
{
    constexpr int kTries = 8;   // runs of a row whose letters the machine held up
    constexpr int kNearMs = 3;
    // The most an idle try gives the key after the pause sooner or later than the user gave it.
    constexpr qint64 kMostAheadMs = 30;
    // Between the letters before the pause, as a quick typist types them: well within the interval.
    constexpr int kTypistApartMs = 100;
    const int interval = QApplication::keyboardInputInterval();
    const auto main = [] { return frmMain::instance(); };
    const auto hub = [] { return frmContents::instance(); };
    const auto glossary = [] { return frmTerms::instance(); };
    const auto centre = [] { return frmBuild::instance(); };
    const auto nothingMore = [](frmMain*) {};
    const auto show = [](auto window) { return [window](frmMain*) { window()->Show(); }; };
    const Typing ck{QStringLiteral("c"), u'k', QStringLiteral("Kate's notes"), ShownBy::TwoSearches};
    // Not in the hub's list: there the chapter "t" finds works out its statistics as "k" comes,
    // and idle takes "k" up past the interval on every try.
    const Typing tk{QStringLiteral("t"), u'k', QStringLiteral("Kate's notes"), ShownBy::TwoSearches};
    const Typing kidneys{QStringLiteral("c"), u'k', QStringLiteral("Kidneys"), ShownBy::TwoSearches};
    const Typing ketamine{QStringLiteral("c"), u'k', QStringLiteral("Ketamine"), ShownBy::TwoSearches};
    // The typefaces follow "Change Font", in the order the pop-up lists them.
    const std::optional<Typing> typeface = TypingFor(QStringList{printing::kChangeFontRow} + Platform::FontNames(), 0);
    // The font panel's lists the typefaces alone and drops down on the first, though none is chosen.
    const std::optional<Typing> panelTypeface = TypingFor(Platform::FontNames(), 0);
    ASSERT_TRUE(typeface && panelTypeface) << "a typeface whose name starts with a letter is installed";
    // Every chapter moved to the random panel's list of chapters for the test, in their order.
    const auto chooseEveryChapter = [](frmMain* w) {
        w->ChooseMenuItem(QStringLiteral("RandomMultiple"));
        while (w->List11->ListCount() > 0) {
            w->List11->SetListIndex(0);
            w->List11->DoubleClick();
        }
    };
    struct Place {
        const char* name;
        std::function<void(frmMain*)> open;   // beside the main window on Trauma and the hub
        std::function<Control*()> searches;
        bool droppedDown;                     // its list dropped down first, a row chosen by Return
        // None: chosen by TypingFor from the rows the list shows once the statistics are over.
        QList<Typing> typings;
        // The chapter's press took the keyboard: the student clicks the list's first row first.
        bool firstRowClicked = false;
    };
    const Place places[] = {
        {"the main window's chapter pop-up", nothingMore, [main] { return main()->cmb1; }, false, {ck, tk}},
        {"the random panel's chapter list", [](frmMain* w) { w->ChooseMenuItem(QStringLiteral("RandomMultiple")); },
         [main] { return main()->List11; }, false, {ck, tk}},
        {"the hub's chapter list", nothingMore, [hub] { return hub()->List1; }, false, {ck}},
        {"the glossary's list", show(glossary), [glossary] { return glossary()->List1; }, false,
         {ketamine, {QStringLiteral("t"), u'k', QStringLiteral("Ketamine"), ShownBy::TwoSearches}}},
        {"the hub's skin pop-up", nothingMore, [hub] { return hub()->cmbSkin; }, true,
         {{QStringLiteral("k"), u'f', QStringLiteral("Fire"), ShownBy::TwoSearches}}},
        {"the printing centre's typeface pop-up", [](frmMain* w) { w->cmdBuild->Push(); }, [centre] { return centre()->popFont; },
         false, {*typeface}},
        {"the font panel's typeface pop-up", [](frmMain* w) { w->ChooseMenuItem(QStringLiteral("ChangeType")); },
         [main] { return main()->cmb2; }, true, {*panelTypeface}},
        {"the chapter review notes' list", show([] { return frmReview::instance(); }),
         [] { return frmReview::instance()->List1; }, false, {kidneys}},
        {"the skill sheets' list", show([] { return frmSkill::instance(); }), [] { return frmSkill::instance()->List1; },
         false, {{QStringLiteral("d"), u'o', QStringLiteral("Oxygen Administration"), ShownBy::TwoSearches}}},
        {"the vocabulary test builder's glossary list", show([] { return frmVocab::instance(); }),
         [] { return frmVocab::instance()->List1; }, false, {ketamine}},
        {"the vocabulary test builder's test list", show([] { return frmVocab::instance(); }),
         [] { return frmVocab::instance()->List2; }, false, {kidneys}},
        {"the registry exam's list", show([] { return frmNR::instance(); }), [] { return frmNR::instance()->List1; }, false,
         {{QStringLiteral("nr - "), u't', QStringLiteral("NR - Trauma"), ShownBy::OneSearch}}},
        {"the question-copy panel's chapter list", [](frmMain* w) { w->cmdTransfer->Push(); },
         [main] { return main()->List1; }, false, {ck, tk}},
        {"the random panel's chapters for the test", chooseEveryChapter, [main] { return main()->List12; }, false,
         {ck, tk}},
        // Its first column, the session's number: "12" in one search, "2" in two.
        {"the saved sessions' list", [](frmMain* w) { w->cmdRecall->Push(); }, [main] { return main()->List2; }, false,
         {{QStringLiteral("1"), u'2', QStringLiteral("2"), ShownBy::TwoSearches}}},
        {"the hub's wrongly answered questions", nothingMore, [hub] { return hub()->List2; }, false, {}, true},
    };
    // A fresh bank, the main window on Trauma beside the hub, the place opened: the list or pop-up
    // that searches, with the keyboard on it.
    const auto setUp = [&](const Place& place) -> Control* {
        EXPECT_FALSE(InstallFixtureBank(QStringLiteral("random_bank")).isEmpty());
        // Wrong answers to list, starting with different letters: Airway's statistics yield.
        Execute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE ID IN (1, 2, 3)"));
        Execute(QStringLiteral("UPDATE Questions SET Question = 'Oxygen by mask' WHERE ID = 2"));
        Execute(QStringLiteral("UPDATE Questions SET Question = 'Suction first' WHERE ID = 3"));
        Execute(QStringLiteral("INSERT INTO Terms (terms, def) VALUES ('Tourniquet', 'A band'), "
                               "('Ketamine', 'A drug'), ('Airway adjunct', 'A device')"));
        Execute(QStringLiteral("INSERT INTO Recall (Chapter, Time, Count) VALUES ('Airway review', 'a', ''), "
                               "('Kidneys', 'b', ''), ('Trauma review', 'c', '')"));
        Execute(QStringLiteral("INSERT INTO Vocab (Terms, Def) VALUES ('Airway', 'a'), ('Kidneys', 'b'), ('Trauma', 'c')"));
        // Saved sessions numbered 1, 12 and 2, listed in that order.
        Execute(QStringLiteral("INSERT INTO Clone (Bookmark, Time, Date, Chapter, Score) VALUES ('1', 'a', 'b', 'Airway', '50'), "
                               "('12', 'a', 'b', 'Trauma', '60'), ('2', 'a', 'b', 'Kate''s notes', '70')"));
        frmMain* w = Launch(QStringLiteral("Trauma"));
        EXPECT_TRUE(w);
        if (!w)
            return nullptr;
        hub()->Show();
        w->Show();
        place.open(w);
        RuleSettle();
        Control* searches = place.searches();
        if (searches)
            searches->SetFocus();
        return searches;
    };
    QStringList notJudged;
    const BusyCores load;
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        // What the list shows once the statistics are over, for the letters and the click.
        QList<Typing> typings = place.typings;
        QPoint firstRow;
        if (typings.isEmpty() || place.firstRowClicked) {
            auto* list = qobject_cast<ListBox*>(setUp(place));
            ASSERT_TRUE(list);
            GiveBesideTheHubsStatistics(false, [] {});
            RuleSettle();
            const QStringList rows = RowsOf(list);
            ASSERT_FALSE(rows.isEmpty()) << "the list shows rows";
            firstRow = ListRowPoint(list, rows.first());
            if (typings.isEmpty()) {
                const std::optional<Typing> typing = TypingFor(rows, 0);
                ASSERT_TRUE(typing) << "rows that start with different letters";
                typings = {*typing};
            }
            RuleCloseAll();
        }
        for (const Typing& typed : typings) {
            const std::string typedName = "\"" + typed.before.toStdString() + "\" then \"" + QString(typed.after).toStdString() + "\"";
            SCOPED_TRACE(typedName);
            QList<int> keys;
            for (const QChar c : typed.before + typed.after)
                keys.append(real::KeyOf(c));
            const int last = int(typed.before.size()) - 1;   // the key before the pause
            for (const int pauseMs : {interval - 10, interval + 10}) {
                const std::string rowName = std::string(place.name) + ", " + typedName + ", a pause of " + std::to_string(pauseMs) + " ms";
                SCOPED_TRACE("a pause of " + std::to_string(pauseMs) + " ms");
                const bool oneSearch = pauseMs <= interval;
                std::string outcomes[2];   // idle, held
                bool judged = true;
                for (const bool held : {false, true}) {
                    SCOPED_TRACE(held ? "held while the hub works" : "idle");
                    bool kept = false;
                    // Idle, the loop gives the key after the pause this much sooner (or later, when
                    // negative): by as much as the machine took it late (or early) on the try before.
                    qint64 idleAheadMs = 0;
                    for (int attempt = 0; attempt < kTries && !kept; ++attempt) {
                        Control* searches = setUp(place);
                        ASSERT_TRUE(searches);
                        QWidget* keysTo = searches->widget()->window();
                        const KeysTaken taken(keys);
                        // The stamps tell the pause; idle, the loop runs through it too.
                        const real::UserPauses pauses(real::UserPauses::PassIn::TheStampsOnly);
                        GiveBesideTheHubsStatistics(held, [&] {
                            real::ActivateAsAWindowManagerDoes(keysTo);
                            if (place.firstRowClicked)
                                real::Click(ListViewport(qobject_cast<ListBox*>(searches)), real::kOnItsOwn, firstRow);
                            if (place.droppedDown)
                                real::DropDown(searches);
                            QElapsedTimer sinceTheKeyBefore;
                            for (int i = 0; i < keys.size(); ++i) {
                                if (i > 0) {
                                    const bool afterThePause = i == keys.size() - 1;
                                    const int apartMs = afterThePause ? pauseMs : kTypistApartMs;
                                    real::Pause(apartMs);
                                    if (!held)
                                        RunTheLoopUntil(sinceTheKeyBefore, int(apartMs - (afterThePause ? idleAheadMs : 0)));
                                }
                                sinceTheKeyBefore.start();
                                real::Key(keysTo, keys.at(i));
                            }
                            if (place.droppedDown)
                                real::Key(keysTo, Qt::Key_Return);
                        });
                        RuleSettle();
                        outcomes[held] = Shown({searches->Text(), frmMain::exists() ? main()->txtK->Text() : QString()});
                        const std::optional<qint64> apart = taken.Apart(last);
                        EXPECT_TRUE(apart) << "the letters reached the program";
                        // The widget reads the clock a moment after the filter: a gap within a few
                        // milliseconds of the interval tells nothing. The letters before the pause
                        // are one search only if the machine took them up in time.
                        bool oneBefore = true;
                        for (int i = 0; i < last; ++i)
                            oneBefore = oneBefore && taken.Apart(i) && *taken.Apart(i) < interval - kNearMs;
                        kept = apart && oneBefore && (oneSearch ? *apart < interval - kNearMs : *apart > interval + kNearMs);
                        if (!held && apart)
                            idleAheadMs = std::clamp<qint64>(idleAheadMs + *apart - pauseMs, -kMostAheadMs, kMostAheadMs);
                        if (!held && kept) {
                            EXPECT_EQ(searches->Text() == typed.shows, oneSearch == (typed.by == ShownBy::OneSearch))
                                << outcomes[held] << ", " << *apart << " ms apart";
                        }
                        RuleCloseAll();
                    }
                    // Held, the program paces the letters itself: one that never keeps the pause
                    // shows in its outcome. Idle, the machine alone decides: the row tells nothing.
                    if (!held && !kept) {
                        notJudged.append(QString::fromStdString(rowName));
                        judged = false;
                        break;
                    }
                }
                if (judged) {
                    EXPECT_EQ(outcomes[true], outcomes[false]);
                }
            }
        }
    }
    if (!notJudged.isEmpty()) {
        GTEST_SKIP() << "not judged: the machine held the idle letters up across the interval on every one of " << kTries
                     << " tries in " << notJudged.join(QStringLiteral("; ")).toStdString();
    }
}

// Editing unlocked, while the hub works out a chapter's statistics: Alt+Tab (the window manager
// takes Tab and Alt's release, and brings the main window forward), a long while away, then a
// click on the question's first word and "x". The program never heard Alt let up, but the click
// says it was not held: the pause before it is one with nothing held down, cut as any such pause,
// as it is where the window manager brings the window forward without a key. Given whole, the
// click and "x" would come an hour after the statistics end.
TEST_F(HeldAtTheUsersPaceTest, APauseAfterAltTabIsCutAsOneWithNothingHeld)
{
    constexpr int kAwayMs = 60 * 60 * 1000;   // longer than the test waits for any outcome
    const struct {
        const char* name;
        bool altTab;
    } rows[] = {
        {"Alt+Tab", true},
        {"the window manager brings the window forward without a key", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string outcomes[2];   // idle, held
        for (const bool held : {false, true}) {
            SCOPED_TRACE(held ? "held while the hub works" : "idle");
            frmMain* w = DrillBesideTheHub(true);
            ASSERT_TRUE(w);
            const QString before = w->txtQuestion->Text();
            const Word word = FirstWordOf(w->txtQuestion);
            ASSERT_TRUE(word.viewport);
            // The user gave it all while the program could not take it: the program keeps the pauses.
            const real::UserPauses pauses(real::UserPauses::PassIn::TheStampsOnly);
            GiveBesideTheHubsStatistics(held, [&] {
                if (row.altTab)
                    real::KeyDownTakenByTheWindowManager(frmContents::instance()->host(), Qt::Key_Alt, Qt::AltModifier);
                real::ActivateAsAWindowManagerDoes(w->host());
                real::Pause(kAwayMs);
                ClickOn(word, real::kOnItsOwn);
                real::Type(w->host(), QStringLiteral("x"));
            });
            const bool givenBack = patience::WaitFor([] { return !commands::HeldInputWaits(); });
            EXPECT_TRUE(givenBack) << "the click and x never came: the pause away was given whole";
            if (givenBack)
                RuleSettle();
            outcomes[held] = Texts(w);
            if (!held) {
                EXPECT_EQ(w->txtQuestion->Text().toStdString(), XAfterTheFirstCharacter(before).toStdString()) << "x at the caret";
            }
            RuleCloseAll();
        }
        EXPECT_EQ(outcomes[true], outcomes[false]);
    }
}
