/*
 * Builds the table of scenarios in which input is held while a command works. Each entry pairs a
 * function that opens the windows in a known state, a function that gives the real input starting
 * the command, and a vocabulary of what a script may aim at meanwhile. The helpers above the table
 * turn control names into steps, join the main window's fixed vocabulary with that of the windows
 * beside it, and bring the main window to a given question. The table is built on the first call
 * and shared by later ones, while its functions run only when a caller invokes them, opening first
 * and command second.
 */
#include "HeldScenarios.h"

#include "InputRule.h"

#include "printing/PrintsFixture.h"
#include "review/ReviewFixture.h"
#include "sessions/SessionFixture.h"
#include "support/InputAtYield.h"
#include "support/PrintedJob.h"
#include "support/RealInput.h"
#include "terms/frmTerms.h"

namespace {

using script::On;
using script::Step;

// Overloads script::On for several controls of one window: one step per name, in the order given.
// The call inside passes a single name and so resolves to script::On, not back to this function.
std::vector<Step> On(const char* window, std::initializer_list<const char*> controls)
{
    std::vector<Step> steps;
    for (const char* control : controls)
        steps.push_back(On(window, control));
    return steps;
}

// The two lists refer to arrays they do not own, so a Beside must be read before the expression
// that wrote it ends. Vocabulary does that by copying the names into steps; keeping a Beside in a
// scenario or capturing one in a lambda would leave its lists dangling.
struct Beside {
    const char* window;
    std::initializer_list<const char*> clicks;
    std::initializer_list<const char*> fields;
};

// The main window and the windows beside it in a scenario.
script::Vocabulary Vocabulary(std::initializer_list<Beside> beside, std::vector<QString> closable)
{
    script::Vocabulary v;
    v.clicks = On("frmMain", {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "optA", "optB", "optC", "optD", "lblC",
                              "cmdRead", "cmdStop", "lblSpeak", "cmdCheat", "txtQuestion", "txtNotes", "#background"});
    v.fields = On("frmMain", {"txtQuestion", "txtNotes"});
    v.popups = On("frmMain", {"cmb1"});
    // Adds each further window to the main window's lists. With the glossary's four clicks and one
    // field, the clicks grow from 16 to 21 and the fields from 2 to 3.
    for (const Beside& window : beside) {
        for (Step& step : On(window.window, window.clicks))
            v.clicks.push_back(step);
        for (Step& step : On(window.window, window.fields)) {
            // A field goes into both lists, as txtQuestion and txtNotes do above, so a new field
            // belongs in Beside::fields alone; naming it under clicks too would enter it there
            // twice.
            v.clicks.push_back(step);
            v.fields.push_back(step);
        }
    }
    // An item's path repeats the name of its menu, and each menu used by an item here has its own
    // "menu:" entry.
    v.menus = On("frmMain", {"menu:mnuOptions", "item:mnuOptions/mnuUserAnswerButton", "item:mnuOptions/OptionsTurboAnswer",
                             "item:mnuOptions/mnuBipassAnswerButton", "menu:mnuQuestions",
                             "item:mnuQuestions/QuestionsOrderQuestions", "item:mnuQuestions/QuestionsLockQuestions",
                             "menu:EditMenu", "item:EditMenu/SpellCheck", "item:EditMenu/EditSelectAll"});
    v.menuLetters = {Qt::Key_E, Qt::Key_O, Qt::Key_Q, Qt::Key_F};
    v.closable = std::move(closable);
    // Each pair is a key and its modifiers. Shift+Tab stands as Key_Backtab with Shift, the form
    // in which Qt reports it.
    v.keys = {{Qt::Key_Tab, 0}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Space, 0}, {Qt::Key_Return, 0},
              {Qt::Key_Escape, 0}, {Qt::Key_X, 0}, {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier},
              {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_K, Qt::ControlModifier},
              {Qt::Key_L, Qt::ControlModifier}, {Qt::Key_Q, Qt::ControlModifier}, {Qt::Key_E, Qt::ControlModifier},
              {Qt::Key_R, Qt::ControlModifier}, {Qt::Key_M, Qt::ControlModifier}, {Qt::Key_U, Qt::ControlModifier}};
    return v;
}

// Moves the main window to a question with ">Next>", as the student did before.
void MoveMainTo(frmMain* w, int position)
{
    // Going to the first question makes the result independent of where the window stood: position
    // 5 is one push of cmdFirst and four of cmdNext, and position 1 is cmdFirst alone.
    w->cmdFirst->Push();
    for (int step = 1; step < position; ++step)
        w->cmdNext->Push();
    RuleSettle();
}

// "CL" on the main window, with a window the student opened from it beside it, where the input
// goes. The window's controls live as long as the expression that builds the scenarios.
HeldScenario CloneBeside(const char* name, std::function<void(frmMain*)> openBeside, const Beside& beside)
{
    // openBeside is captured by value because the scenario outlives this call. The vocabulary is
    // worked out here and now, so nothing of beside is needed later. The empty release and the
    // false realBox are spelled out only to reach startsAnother, which lets a script end by
    // clicking cmdClone again.
    return {name, "session_bank",
            [openBeside] {
                frmMain* w = DrillTest::Launch(QStringLiteral("Airway"));
                MoveMainTo(w, 2);
                openBeside(w);
                RuleSettle();
            },
            [] { real::Click(frmMain::instance()->cmdClone); }, QEvent::MouseButtonRelease,
            Vocabulary({beside}, {QString::fromLatin1(beside.window)}), [] {}, false, On("frmMain", "cmdClone")};
}

QPoint AirwayRow()
{
    // Found anew at each call, from the list as it stands. The hub scenario uses it for the press
    // that starts the command and for the release held back until afterwards, so both aim at the
    // same row.
    return ListRowPoint(frmContents::instance()->List1, QStringLiteral("Airway"));
}

}  // namespace

const std::vector<HeldScenario>& HeldScenarios()
{
    // The lambdas look their windows up through instance() when they run, so the table can be
    // built before any window exists and holds no pointer to one.
    static const std::vector<HeldScenario> scenarios = {
        {"the hub's statistics", "drill_bank",
         [] {
             frmMain* w = DrillTest::Launch(QStringLiteral("All"));
             frmContents::instance()->Show();
             MoveMainTo(w, 2);
         },
         [] { real::Press(ListViewport(frmContents::instance()->List1), real::kOnItsOwn, AirwayRow()); },
         QEvent::MouseButtonPress,
         Vocabulary({{"frmContents", {"List1", "cmdReset", "chkQuestions"}, {"txtChapter"}}}, {}),
         [] { real::Release(ListViewport(frmContents::instance()->List1), AirwayRow()); }},
        {"a print", "prints_bank",
         [] {
             frmBuild* centre = PrintsTest::OpenCentre(QStringLiteral("Answers"));
             real::Click(centre->optAnswers);
             MoveMainTo(frmMain::instance(), 5);
         },
         [] {
             // Comes before the click, since the click is what starts the print: the PDF has to be
             // queued by then.
             QueuePdf();
             real::Click(frmBuild::instance()->cmdBuild);
         },
         QEvent::MouseButtonRelease,
         Vocabulary({{"frmBuild", {"optNoAnswers", "optNotes", "optCustomTitle", "optDefaultTitle", "chkNumbered", "cmdExit"},
                      {"txtTestTitle"}}},
                    {QStringLiteral("frmBuild")})},
        {"\"CL\"", "session_bank", [] { MoveMainTo(DrillTest::Launch(QStringLiteral("Airway")), 2); },
         [] { real::Click(frmMain::instance()->cmdClone); }, QEvent::MouseButtonRelease,
         Vocabulary({{"frmMain", {"cmdClone"}, {}}}, {QStringLiteral("frmMain")}), [] {}, false, On("frmMain", "cmdClone")},
        {"\"CL\", its box answered by a click", "session_bank",
         [] { MoveMainTo(DrillTest::Launch(QStringLiteral("Airway")), 2); },
         [] { real::Click(frmMain::instance()->cmdClone); }, QEvent::MouseButtonRelease,
         Vocabulary({{"frmMain", {"cmdClone"}, {}}}, {QStringLiteral("frmMain")}), [] {}, true},
        {"the saved-session list filling", "session_bank",
         [] {
             // Stores four sessions before the launch, named "1" to "4", with overlapping pairs:
             // "1" gets {1, 2} and "4" gets {4, 5}.
             for (int bookmark = 1; bookmark <= 4; ++bookmark)
                 SessionTest::StoreSession(QString::number(bookmark), {bookmark, bookmark + 1});
             MoveMainTo(DrillTest::Launch(QStringLiteral("Airway")), 2);
         },
         [] { real::Click(frmMain::instance()->cmdRecall); }, QEvent::MouseButtonRelease,
         Vocabulary({{"frmMain", {"List2", "cmdCancel2", "cmdRecall"}, {}}}, {})},
        {"the review's build", "review_bank",
         [] {
             frmMain* w = DrillTest::Launch(QStringLiteral("Cardiac"));
             MoveMainTo(w, 3);
             ReviewTest::OpenReview(w);
         },
         [] { real::Click(frmRead::instance()->cmdNo); }, QEvent::MouseButtonRelease,
         Vocabulary({{"frmRead", {"cmdYes", "cmdNo", "cmdStop", "cmdExit"}, {"txtRead", "txtV"}}}, {QStringLiteral("frmRead")})},
        CloneBeside("\"CL\" beside the glossary", [](frmMain* w) { real::Click(w->cmdTerms); },
                    {"frmTerms", {"List1", "cmdRead", "cmdNew", "cmdExit"}, {"txtSearch"}}),
        CloneBeside("\"CL\" beside the teaching-text editor",
                    [](frmMain* w) {
                        w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
                        real::Click(w->cmdTeach);
                    },
                    {"frmTeach", {"cmdRead", "cmdCancel"}, {"txtTeach"}}),
        CloneBeside("\"CL\" beside the vocabulary builder",
                    [](frmMain* w) {
                        real::Click(w->cmdTerms);
                        // Lets the click on cmdTerms settle before a button of the window it opens
                        // is used. Only frmVocab is named beside the main window, so scripts do
                        // not aim at frmTerms here.
                        RuleSettle();
                        real::Click(frmTerms::instance()->cmdCreate);
                    },
                    {"frmVocab", {"List1", "List2", "cmdClear", "cmdExit"}, {"txtCount"}}),
        CloneBeside("\"CL\" beside the media window",
                    [](frmMain* w) {
                        w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
                        real::Click(w->cmdImage);
                    },
                    {"frmImage", {"cmdRead", "cmdExit"}, {"txtImage", "txtVideo"}}),
    };
    return scenarios;
}
