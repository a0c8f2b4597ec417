// Input that comes while a command works acts only on the scene it was aimed at: held input whose
// window closed, hid or was replaced meanwhile is dropped, and so is the second press of a
// double-click whose first press brought up another window or question. A close request waits
// like other input; a command's own deferred work comes before input that follows it; "Stop"
// acts at once; a question shown anew has no choice.

#include "InputRule.h"

#include "answering/AnswerMode.h"
#include "contents/frmNR.h"
#include "editing/frmImage.h"
#include "framework/CommandGate.h"
#include "framework/WindowHost.h"
#include "framework/media/SpeechRecorder.h"
#include "questions/DrillFixture.h"
#include "support/InputAtYield.h"
#include "support/RealInput.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

const QString kHeldCloneDone = QStringLiteral("Cloning Operation Completed");
const QStringList kHeldStoredSession = {"Airway", "7", "3", "70"};

QStringList HeldStoredSession()
{
    return {BankTest::Setting("Chapter"), BankTest::Setting("Correct"), BankTest::Setting("Incorrect"),
            BankTest::Setting("Score")};
}

// What answering leaves in a question's row: its memories and its wrong-answer mark.
QStringList HeldMemories()
{
    return BankTest::SelectedRows(QStringLiteral("SELECT ID, X, Elephant, E, Snoop, Remember FROM Questions ORDER BY ID"));
}

void CloseFromTheTitleBar(Window* w)
{
    ASSERT_TRUE(w->host()->windowHandle());
    w->host()->windowHandle()->close();
}

QList<bool> HeldChoicesOn(frmMain* w)
{
    return {w->optA->Value(), w->optB->Value(), w->optC->Value(), w->optD->Value()};
}

const QList<bool> kHeldNoChoice = {false, false, false, false};

class HeldInputTest : public DrillTest {
public:
    // The drill on Airway's first question, launched from the hub, which stays visible behind it.
    frmMain* DrillAirwayWithTheHubBehind()
    {
        frmContents* hub = OpenHub();
        Choose(hub, QStringLiteral("Airway"));
        Click(hub->cmdMistakes);
        if (!frmMain::exists()) {
            Choose(hub, QStringLiteral("Airway"));
            Click(hub->cmdLoadChapter);
        }
        EXPECT_TRUE(frmMain::exists());
        return frmMain::exists() ? frmMain::instance() : nullptr;
    }

    static void Settle()
    {
        RunTimers();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST_F(HeldInputTest, ACloseRequestDuringACommandWaitsAndNothingHeldRunsInsideAnother)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    const QPointer<frmMain> alive(w);
    bool shownWhileWorking = false;
    {
        const InputAtYield input([&] {
            w->cmdClone->SetFocus();
            QTest::keyClick(w->cmdClone->widget(), Qt::Key_Return);
            CloseFromTheTitleBar(w);
            shownWhileWorking = alive && w->Visible();
        });
        Click(w->cmdClone);
        ASSERT_TRUE(input.Sent());
    }
    Settle();
    EXPECT_TRUE(shownWhileWorking) << "the window stays until the command is over";
    EXPECT_EQ(Responder().Texts().count(kHeldCloneDone), 2) << "the held Return saved once more, after the first";
    // The main window has no close box: the request, once delivered, is refused as always.
    ASSERT_TRUE(alive);
    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(w->IsClosed());
}

// Space on the hub's chapter list chooses a row, and the list's key handler is still on the stack
// while the chapter's statistics work. A close request to the hub given meanwhile waits like other
// input, however the window system hands it over: queued, or at once as a platform's own close does.
// The hub closes once the statistics are over, never under its list's key.
TEST_F(HeldInputTest, AHubClosedWhileItsListsKeyWorksIsClosedOnlyAfterIt)
{
    const struct {
        const char* name;
        std::function<void(Window*)> close;
    } closes[] = {
        {"the window system's queued close request", [](Window* hub) { real::CloseBox(hub); }},
        {"a close request handed over at once", CloseFromTheTitleBar},
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.name);
        frmMain* w = DrillBesideTheHub(false);
        ASSERT_TRUE(w);
        frmContents* hub = frmContents::instance();
        ListBox* list = hub->List1;
        // The list has the focus and a current row, none chosen: Space chooses it.
        ClickRow(list, QStringLiteral("Airway"));
        RuleSettle();
        real::Key(list->widget(), Qt::Key_Space, Qt::ControlModifier);
        RuleSettle();
        ASSERT_EQ(list->ListIndex(), -1);
        ASSERT_TRUE(list->widget()->hasFocus());
        bool goneUnderACommand = false;
        QObject::connect(hub, &QObject::destroyed, [&] { goneUnderACommand = commands::CommandWorking(); });
        {
            const InputAtYield input([&] {
                real::Key(list->widget(), Qt::Key_Enter);
                c.close(hub);
                real::ActivateAsAWindowManagerDoes(w->host());
                real::Click(w->txtCall);
            });
            real::Key(list->widget(), Qt::Key_Space);
            ASSERT_TRUE(input.Sent()) << "the statistics yielded";
        }
        RuleSettle();
        EXPECT_FALSE(goneUnderACommand) << "the hub was deleted while a command worked";
        EXPECT_FALSE(frmContents::exists() && frmContents::instance()->Visible()) << "the close request acted";
        EXPECT_EQ(QApplication::activeWindow(), w->host());
        RuleCloseAll();
    }
}

// The media window closes with the main window once that is deleted. "Exit" chosen by the keyboard
// while "CL" works closes the main window: a click on the media window's "Read" given after it
// finds no window, as it does given once "CL" is over.
TEST_F(HeldInputTest, AWindowThatClosesWithTheMainWindowIsGoneForTheClickAfterExit)
{
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held while CL works" : "given after CL");
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
        Click(w->cmdImage);
        Settle();
        ASSERT_TRUE(frmImage::exists() && frmImage::instance()->Visible());
        const QPointer<QWidget> read(frmImage::instance()->cmdRead->widget());
        const qsizetype spokenBefore = SpokenTexts().Started().size();
        const auto exitThenRead = [&] {
            real::Key(w->host(), Qt::Key_F, Qt::AltModifier);
            real::Key(w->host(), Qt::Key_Down);
            real::Key(w->host(), Qt::Key_Return);
            if (read)
                real::Click(read.data());
        };
        if (held) {
            const InputAtYield input(exitThenRead);
            Click(w->cmdClone);
            ASSERT_TRUE(input.Sent());
        } else {
            Click(w->cmdClone);
            Settle();
            exitThenRead();
        }
        Settle();
        EXPECT_FALSE(frmMain::exists() && !frmMain::instance()->IsClosed()) << "Exit closed the main window";
        EXPECT_FALSE(frmImage::exists() && !frmImage::instance()->IsClosed()) << "the media window went with it";
        EXPECT_EQ(SpokenTexts().Started().size(), spokenBefore) << "Read found no window";
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Responder().Clear();
    }
}

// Held input whose window the command closed or replaced is dropped: nothing is written into a
// question nobody sees any more, and nothing is counted in a drill it was not aimed at.
TEST_F(HeldInputTest, InputHeldForAWindowThatClosedOrWasReplacedIsDropped)
{
    const struct {
        const char* name;
        std::function<void(frmMain*, frmContents*)> command;   // the command that yields
        std::function<void(frmMain*, frmContents*)> held;      // what comes while it works
    } cases[] = {
        {"Exit, then B, behind CL",
         [](frmMain* w, frmContents*) { Click(w->cmdClone); },
         [](frmMain* w, frmContents*) {
             Click(w->cmdExit);
             Click(w->optB);
         }},
        {"B behind the hub's Load Chapter over the open drill",
         [](frmMain*, frmContents* hub) {
             Choose(hub, QStringLiteral("Trauma"));
             Click(hub->cmdLoadChapter);
         },
         [](frmMain* w, frmContents*) { Click(w->optB); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmMain* w = DrillAirwayWithTheHubBehind();
        ASSERT_TRUE(w);
        frmContents* hub = frmContents::instance();
        const QStringList memories = HeldMemories();
        const QString marks = MarkLetters();
        {
            const InputAtYield input([&] { c.held(w, hub); });
            c.command(w, hub);
            ASSERT_TRUE(input.Sent());
        }
        Settle();
        EXPECT_EQ(HeldMemories(), memories) << "no answer written";
        EXPECT_EQ(MarkLetters(), marks) << "no position marked";
        if (frmMain::exists()) {
            EXPECT_EQ(Counters(frmMain::instance()), QStringList({"0", "0", "0", "0"}));
        }
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Responder().Clear();
    }
}

// The second press of a double-click on a launcher comes when the window it opened is up: it
// launches nothing more, so the drill just opened is not stored over the last session.
TEST_F(HeldInputTest, ADoubleClickOnALauncherLaunchesOnceAndLeavesTheLastSessionAlone)
{
    const struct {
        const char* launcher;
        std::function<void()> doubleClick;
        const char* chapter;
    } cases[] = {
        {"Load Chapter",
         [] {
             frmContents* hub = OpenHub();
             Choose(hub, QStringLiteral("Trauma"));
             DoubleClick(hub->cmdLoadChapter);
         },
         "Trauma"},
        {"Load All Chapters", [] { DoubleClick(OpenHub()->cmdLoadAll); }, "All"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.launcher);
        c.doubleClick();
        Settle();
        ASSERT_TRUE(frmMain::exists());
        if (c.chapter) {
            EXPECT_EQ(frmMain::instance()->txtK->Text(), QString::fromLatin1(c.chapter));
        }
        EXPECT_EQ(HeldStoredSession(), kHeldStoredSession);
        const QList<Window*> open = Window::OpenWindows();
        EXPECT_EQ(std::count_if(open.begin(), open.end(), [](Window* w) { return dynamic_cast<frmMain*>(w) && w->Visible(); }), 1);
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class HeldInputRegistryTest : public HeldInputTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("registry_bank")).isEmpty()); }
};

TEST_F(HeldInputRegistryTest, ADoubleClickOnLaunchChapterLaunchesOnceAndLeavesTheLastSessionAlone)
{
    const QStringList stored = HeldStoredSession();
    OpenHub()->cmdNR->Push();
    ASSERT_TRUE(frmNR::exists());
    frmNR* registry = frmNR::instance();
    registry->List1->SetListIndex(2);
    DoubleClick(registry->cmdLaunch);
    Settle();
    ASSERT_TRUE(frmMain::exists());
    EXPECT_EQ(frmMain::instance()->txtK->Text(), QStringLiteral("NR - Trauma"));
    EXPECT_EQ(HeldStoredSession(), stored);
    EXPECT_FALSE(frmNR::exists());
}

TEST_F(HeldInputTest, TheSecondPressOfADoubleClickNeverPressesAControlOfTheWindowTheFirstOpened)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Click(w->cmdTerms);
    ASSERT_TRUE(frmTerms::exists());
    frmTerms* glossary = frmTerms::instance();
    // The window system sends the second press where the pointer is: on the glossary just opened.
    real::ClickAtScreen(glossary->host(), real::CentreOnScreen(w->cmdTerms), 100);
    Settle();
    EXPECT_FALSE(frmVocab::exists()) << "the vocabulary builder stays closed";
    EXPECT_TRUE(frmTerms::exists());
}

TEST_F(HeldInputTest, ADoubleClickOnAChoiceInTurboAnswerAnswersOnlyTheQuestionShown)
{
    SetAnswerMode(answering::kTurboAnswer);
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    DoubleClick(w->optB);   // wrong for question 1
    Settle();
    EXPECT_EQ(Counters(w), QStringList({"0", "1", "1", "0"}));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
}

// ">Next>" clears the choice in deferred work of its own; a letter clicked right after it comes
// after that work, so it is judged on the question shown and stays shown.
TEST_F(HeldInputTest, ALetterRightAfterNextIsJudgedOnTheQuestionShownAndStays)
{
    for (const QString& mode : {answering::kBypassAnswerButton, answering::kUseAnswerButton}) {
        SCOPED_TRACE(mode.toStdString());
        SetAnswerMode(mode);
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        Click(w->optA);   // right
        if (mode == answering::kUseAnswerButton)
            Click(w->cmdAnswer2);
        Click(w->cmdNext);
        Click(w->optA);   // wrong for question 2 (its answer is C), with no pass of the event loop between
        if (mode == answering::kUseAnswerButton)
            Click(w->cmdAnswer2);
        Settle();
        EXPECT_EQ(HeldChoicesOn(w), QList<bool>({true, false, false, false})) << "the letter stays shown";
        EXPECT_EQ(Counters(w), QStringList({"1", "1", "2", "50"}));
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HeldInputTest, AQuestionShownAnewStartsWithNoChoice)
{
    SetAnswerMode(answering::kUseAnswerButton);
    Execute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE ID IN (3, 4)"));
    frmMain* w = DrillAirwayWithTheHubBehind();
    ASSERT_TRUE(w);
    frmContents* hub = frmContents::instance();
    ASSERT_TRUE(hub->Visible());
    Click(w->optD);
    ASSERT_EQ(HeldChoicesOn(w), QList<bool>({false, false, false, true}));
    const QString shown = w->txtQuestion->Text();
    QStringList others = RowsOf(hub->List2);
    others.removeAll(shown);
    others.removeAll(QString());
    const QString other = others.value(0);
    ASSERT_FALSE(other.isEmpty()) << shown.toStdString() << " in " << RowsOf(hub->List2).join(" | ").toStdString();
    DoubleClickRow(hub->List2, other);
    Settle();
    EXPECT_NE(w->txtQuestion->Text(), shown) << "the hub's pick is shown";
    EXPECT_EQ(HeldChoicesOn(w), kHeldNoChoice);
    // And a click on the letter that was on now chooses it.
    Click(w->optD);
    EXPECT_EQ(HeldChoicesOn(w), QList<bool>({false, false, false, true}));
}

// "Stop" waits its turn like the rest: clicked while "CL" saves, it silences once the save is
// over, and after "Read" clicked before it, not before that reading has begun.
TEST_F(HeldInputTest, StopWaitsItsTurnAndSilencesWhatWasClickedBeforeIt)
{
    const struct {
        const char* name;
        bool readFirst;
    } rows[] = {{"Stop alone", false}, {"Read, then Stop", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        Click(w->cmdRead);
        ASSERT_TRUE(SpokenTexts().Speaking());
        const qsizetype startedBefore = SpokenTexts().Started().size();
        bool speakingWhileSaving = false;
        {
            const InputAtYield input([&] {
                if (row.readFirst)
                    Click(w->cmdRead);
                Click(w->cmdStop);
                speakingWhileSaving = SpokenTexts().Speaking();
            });
            Click(w->cmdClone);
            ASSERT_TRUE(input.Sent());
        }
        Settle();
        EXPECT_TRUE(speakingWhileSaving) << "the click waited for the save";
        EXPECT_FALSE(SpokenTexts().Speaking()) << "silent once it came";
        EXPECT_EQ(SpokenTexts().Started().size() > startedBefore, row.readFirst) << "the reading before it began first";
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Responder().Clear();
    }
}
