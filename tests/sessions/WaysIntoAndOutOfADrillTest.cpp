// The stored last session is written by a drill the student worked, and by nothing else: every way
// into a drill and out of the program keeps the session the hub showed, stores the drill that was
// open (with its high score), and never stores a window that only a report opened. Closing the hub
// beside a drill is no way out: the drill goes on. A chapter renamed
// or merged takes the session along; a deleted one leaves nothing to resume.

#include "SessionFixture.h"

#include "framework/Application.h"
#include "framework/WindowHost.h"
#include "support/InputAtYield.h"
#include "support/ListRows.h"
#include "support/Patience.h"

#include <QPointer>
#include <QWindow>

#include <functional>

namespace {

// Chapter, correct, incorrect, score, answered count and position, as the settings row holds them.
QStringList storedSession()
{
    QStringList session;
    for (const char* column : {"Chapter", "Correct", "Incorrect", "Score", "Count", "Total"})
        session << SessionTest::Setting(column);
    return session;
}

const QStringList kAirwaySession = {"Airway", "10", "5", "67", "15", "2"};
// The Trauma drill below: its one question (number 1) answered right.
const QStringList kTraumaDrill = {"Trauma", "1", "0", "100", "1", "1"};

// Trauma drilled from the hub's "Load Incorrect Questions Only", its one question answered right;
// the hub stays visible behind the main window.
void drillTrauma(frmContents* hub)
{
    SessionTest::Choose(hub, QStringLiteral("Trauma"));
    Click(hub->cmdMistakes);
    ASSERT_TRUE(frmMain::exists());
    Click(frmMain::instance()->optB);
    ASSERT_EQ(SessionTest::Counters(frmMain::instance()), QStringList({"1", "0", "1", "100"}));
    ASSERT_TRUE(hub->Visible());
}

void resumeYes(frmContents* hub)
{
    Responder().QueueYes();
    Click(hub->cmdReLoad);
}

void exitMain()
{
    ASSERT_TRUE(frmMain::exists());
    Click(frmMain::instance()->cmdExit);
}

// A chapter tool's "Commit" on Airway with the name typed, its questions answered Yes.
void commitOnAirway(frmContents* hub, PushButton* mode, const QString& name)
{
    ChooseRow(hub->List1, QStringLiteral("Airway"));
    Click(mode);
    hub->txtRename->SetText(name);
    Responder().QueueYes();
    Click(hub->cmdRename);
}

}  // namespace

using WaysIntoAndOutOfADrillTest = SessionTest;

TEST_F(WaysIntoAndOutOfADrillTest, OnlyADrillIsStoredAndTheSessionTheHubShowedIsNeverLost)
{
    const struct {
        const char* way;
        std::function<void(frmContents*)> give;
        QStringList storedAfter;
        const char* traumaHighScore;
        const char* windowChapter;   // the main window's afterwards; null: none is open
        QStringList windowCounters;  // correct, incorrect, answered, score
        bool quits;
    } cases[] = {
        {"Resume Test answered Yes over a drill",
         [](frmContents* hub) {
             drillTrauma(hub);
             resumeYes(hub);
         },
         kTraumaDrill, "100", "Airway", {"10", "5", "15", "67"}, false},
        {"Resume Test answered Yes over a drill, then Exit",
         [](frmContents* hub) {
             drillTrauma(hub);
             resumeYes(hub);
             exitMain();
         },
         kAirwaySession, "100", nullptr, {}, false},
        {"Print Test Results, its dialog cancelled, then Exit",
         [](frmContents* hub) {
             Click(hub->cmdPrint);
             exitMain();
         },
         kAirwaySession, "", nullptr, {}, false},
        {"the statistics' Print, its dialog cancelled, then Load Chapter",
         [](frmContents* hub) {
             Choose(hub, QStringLiteral("Trauma"));
             Click(hub->cmdReport2);
             Click(hub->cmdLoadChapter);
         },
         kAirwaySession, "", "Trauma", {"0", "0", "0", "0"}, false},
        {"the hub's Exit over a drill",
         [](frmContents* hub) {
             drillTrauma(hub);
             Click(hub->cmdExit);
         },
         kTraumaDrill, "100", nullptr, {}, true},
        {"Escape on the hub over a drill",
         [](frmContents* hub) {
             drillTrauma(hub);
             QTest::keyClick(hub->host(), Qt::Key_Escape);
         },
         kTraumaDrill, "100", nullptr, {}, true},
        {"File > Quit over a drill",
         [](frmContents* hub) {
             drillTrauma(hub);
             hub->ChooseMenuItem(QStringLiteral("FileQuit"));
         },
         kTraumaDrill, "100", nullptr, {}, true},
        {"the hub closed by the window manager beside a drill, which goes on",
         [](frmContents* hub) {
             drillTrauma(hub);
             hub->host()->windowHandle()->close();
             QCoreApplication::processEvents();
         },
         kAirwaySession, "", "Trauma", {"1", "0", "1", "100"}, false},
        {"Airway renamed, then Resume Test",
         [](frmContents* hub) {
             commitOnAirway(hub, hub->cmdInput, QStringLiteral("Breathing"));
             resumeYes(hub);
         },
         {"Breathing", "10", "5", "67", "15", "2"}, "", "Breathing", {"10", "5", "15", "67"}, false},
        {"Airway merged into Trauma, then Resume Test",
         [](frmContents* hub) {
             commitOnAirway(hub, hub->cmdMerge, QStringLiteral("Trauma"));
             resumeYes(hub);
         },
         {"Trauma", "10", "5", "67", "15", "2"}, "", "Trauma", {"10", "5", "15", "67"}, false},
        {"Airway deleted, then Resume Test",
         [](frmContents* hub) {
             ChooseRow(hub->List1, QStringLiteral("Airway"));
             Responder().QueueYes();
             Click(hub->cmdDelete);
             Responder().Clear();
             Click(hub->cmdReLoad);
             EXPECT_EQ(Responder().Texts(),
                       QStringList{"The chapter of the last session, Airway, no longer exists, so there is no "
                                   "session to resume."});
         },
         kAirwaySession, "", nullptr, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        InstallFixtureBank(QStringLiteral("session_bank"));
        Application::ResetQuitState();
        ASSERT_EQ(storedSession(), kAirwaySession);
        frmContents* hub = OpenHub();

        c.give(hub);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(storedSession(), c.storedAfter);
        EXPECT_EQ(HighScore(QStringLiteral("Trauma")), QString::fromLatin1(c.traumaHighScore));
        EXPECT_EQ(Application::QuitRequested(), c.quits);
        EXPECT_EQ(frmMain::exists(), c.windowChapter != nullptr);
        if (c.windowChapter && frmMain::exists()) {
            frmMain* w = frmMain::instance();
            EXPECT_EQ(w->txtK->Text(), QString::fromLatin1(c.windowChapter));
            EXPECT_EQ(Counters(w), c.windowCounters);
        }
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Leaving the program over typing not stored yet is refused with the typing message: the drill,
// its typing and the stored session stay as they were. (Closing the hub beside the drill leaves
// the program running: see below.)
TEST_F(WaysIntoAndOutOfADrillTest, LeavingTheProgramOverTypingNotStoredRefuses)
{
    const std::pair<const char*, std::function<void(frmContents*)>> ways[] = {
        {"the hub's Exit", [](frmContents* hub) { Click(hub->cmdExit); }},
        {"File > Quit", [](frmContents* hub) { hub->ChooseMenuItem(QStringLiteral("FileQuit")); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        InstallFixtureBank(QStringLiteral("session_bank"));
        Application::ResetQuitState();
        frmContents* hub = OpenHub();
        drillTrauma(hub);
        frmMain* w = frmMain::instance();
        w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
        QTest::keyClicks(w->txtB->widget(), QStringLiteral("!"));
        Responder().Clear();

        leave(hub);
        QCoreApplication::processEvents();

        EXPECT_EQ(Responder().Texts(),
                  QStringList{"The changes to this question have not been stored yet.  Press Update to store them, "
                              "or lock the questions to give them up."});
        EXPECT_FALSE(Application::QuitRequested());
        EXPECT_TRUE(frmMain::exists() && frmMain::instance() == w && w->txtB->Text().contains(QLatin1Char('!')))
            << "the drill and its typing stay";
        EXPECT_FALSE(hub->IsClosed());
        EXPECT_EQ(storedSession(), kAirwaySession);
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A question is never stored under a chapter that the Chapters table no longer holds (another
// program removed it while the window showed it).
TEST_F(WaysIntoAndOutOfADrillTest, SaveRefusesAChapterTheBankNoLongerHolds)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Execute(QStringLiteral("DELETE FROM Chapters WHERE Chapter = 'Airway'"));
    const QStringList before = Column(QStringLiteral("SELECT Question FROM Questions ORDER BY ID"), "Question");
    w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
    Click(w->cmdNew);
    for (auto [field, keys] : {std::pair<Control*, const char*>{w->txtQuestion, "Orphan?"}, {w->txtAnswer, "A"}})
        QTest::keyClicks(field->widget(), QString::fromLatin1(keys));
    Responder().Clear();

    Click(w->cmdSave);

    EXPECT_EQ(Responder().Texts(),
              QStringList{"The new question was not stored.\rThe chapter Airway no longer exists.  Please leave with "
                          "Exit and choose a chapter."});
    EXPECT_EQ(Column(QStringLiteral("SELECT Question FROM Questions ORDER BY ID"), "Question"), before);
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Orphan?")) << "the typing stays";
}

// The window manager closes the hub (its close box): beside a drill the hub closes alone and the
// drill goes on with its set, position, counters and pass marks, its typing too, the stored session
// untouched; the drill's "Exit" then stores it and brings a fresh hub back. The hub alone on screen
// ends the program.
TEST_F(WaysIntoAndOutOfADrillTest, ClosingTheHubBesideADrillClosesTheHubAlone)
{
    Application::ResetQuitState();
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    Click(hub->cmdMistakes);
    ASSERT_TRUE(frmMain::exists());
    frmMain* w = frmMain::instance();
    Click(w->optC);   // right
    Click(w->cmdNext);
    ASSERT_EQ(w->txtCall->Text(), QStringLiteral("5"));
    w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
    QTest::keyClicks(w->txtNotes->widget(), QStringLiteral("!"));
    Responder().Clear();

    hub->host()->windowHandle()->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    EXPECT_TRUE(Responder().Texts().isEmpty());
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_FALSE(frmContents::exists());
    ASSERT_TRUE(frmMain::exists() && frmMain::instance() == w);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("2")) << "the set of the two questions answered wrongly";
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("5"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    EXPECT_EQ(Counters(w), QStringList({"1", "0", "1", "100"}));
    EXPECT_EQ(MarkLetters().left(2), QStringLiteral("X-")) << "position 1 counted in this pass";
    EXPECT_TRUE(w->txtNotes->Text().endsWith(QLatin1Char('!'))) << "the typing stays";
    EXPECT_EQ(storedSession(), kAirwaySession);

    // The drill's way out still leads to a hub.
    Responder().QueueYes();   // the typing given up
    w->ChooseMenuItem(QStringLiteral("QuestionsLockQuestions"));
    Click(w->cmdExit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmMain::exists());
    ASSERT_TRUE(frmContents::exists());
    EXPECT_TRUE(frmContents::instance()->Visible());
    EXPECT_EQ(frmContents::instance()->txtChapterLook->Text(), QStringLiteral("Airway"));
    EXPECT_EQ(storedSession(), QStringList({"Airway", "1", "0", "100", "1", "3"}));
    EXPECT_FALSE(Application::QuitRequested());

    // Now alone on screen, the hub's close box ends the program.
    frmContents::instance()->host()->windowHandle()->close();
    EXPECT_TRUE(patience::WaitFor([] { return Application::QuitRequested(); }));
    Application::ResetQuitState();
}
