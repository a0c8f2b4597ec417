// The chapter a drill belongs to: "Exit" raises the high score of the chapter the main window
// drilled, compared with what the bank holds at that moment; a chapter launched from the hub
// while the main window is open becomes its drill; and a session the bank refuses is not lost.

#include "questions/DrillFixture.h"

#include "support/BankFaults.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>

using DrilledChapterTest = DrillTest;

TEST_F(DrilledChapterTest, ExitRaisesOnlyTheHighScoreOfTheChapterDrilledAsTheBankHoldsIt)
{
    struct Case {
        const char* name;
        const char* allScore;                         // the "All" row's high score before
        const char* hubChapter;                       // chosen in the hub before the launch
        const char* launch;                           // the chapter launched ("All": "Load All Chapters")
        std::function<void(frmMain*)> during;         // what happens during the drill
        const char* session;                          // the session's score on "Exit"
        std::map<QString, QString> after;             // high scores afterwards
    };
    const Case cases[] = {
        {"the whole bank never lowers its own row", "90", "Airway", "All", nullptr, "60",
         {{"All", "90"}, {"Airway", "50"}}},
        {"the whole bank's first high score, after a chapter with a higher one", "", "Airway", "All", nullptr, "40",
         {{"All", "40"}, {"Airway", "50"}}},
        {"a score raised elsewhere meanwhile is not lowered", "", "Airway", "Airway",
         [](frmMain*) { Execute(QStringLiteral("UPDATE Chapters SET Line = '95' WHERE Chapter = 'Airway'")); }, "90",
         {{"Airway", "95"}}},
        {"a cancelled report leaves the drill's own score, which is no new high score", "", "Airway", "Airway",
         [](frmMain*) {
             Execute(QStringLiteral("UPDATE Settings1 SET Score = '67'"));
             Execute(QStringLiteral("UPDATE Chapters SET Line = '90' WHERE Chapter = 'Airway'"));
             frmContents::instance()->cmdPrint->Push();   // the print dialog is cancelled
         },
         nullptr, {{"Airway", "90"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Execute(QStringLiteral("DELETE FROM Chapters WHERE Chapter = 'All'"));
        Execute(QStringLiteral("UPDATE Chapters SET Line = '' WHERE Chapter = 'Trauma'"));
        Execute(QStringLiteral("UPDATE Chapters SET Line = '50' WHERE Chapter = 'Airway'"));
        Execute(QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('All', ?)"), {QString::fromUtf8(c.allScore)});

        frmContents* hub = OpenHub();
        Choose(hub, QString::fromUtf8(c.hubChapter));
        frmMain* w = Launch(QString::fromUtf8(c.launch));
        ASSERT_TRUE(w);
        if (c.during)
            c.during(w);
        if (c.session)
            w->txtScore->SetText(QString::fromUtf8(c.session));
        const QString session = w->txtScore->Text();
        w->cmdExit->Push();

        EXPECT_FALSE(frmMain::exists());
        for (const auto& [chapter, score] : c.after)
            EXPECT_EQ(HighScore(chapter), score) << chapter.toStdString();
        EXPECT_EQ(Setting("Score"), session);
        // The hub shows the drilled chapter with the high score the bank now holds.
        EXPECT_EQ(hub->txtLastScore->Text(), HighScore(Setting("Chapter")));
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DrilledChapterTest, LoadChapterWhileTheMainWindowIsOpenStoresItsDrillAndDrillsTheChapterChosen)
{
    // "Load Incorrect Questions Only" leaves the hub open behind the main window.
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    hub->cmdMistakes->Push();
    ASSERT_TRUE(frmMain::exists());
    const QPointer<frmMain> w = frmMain::instance();
    ASSERT_TRUE(hub->Visible());
    QTest::mouseClick(w->optA->widget(), Qt::LeftButton);   // wrong: counted
    ASSERT_EQ(w->txtIncorrect->Text(), QStringLiteral("1"));

    // There the student chooses Trauma and loads it: the Airway drill is stored as "Exit" stores
    // it, and a fresh window drills Trauma.
    Choose(hub, QStringLiteral("Trauma"));
    hub->cmdLoadChapter->Push();
    EXPECT_EQ(Setting("Chapter"), QStringLiteral("Airway"));
    EXPECT_EQ(Setting("Incorrect"), QStringLiteral("1"));
    EXPECT_EQ(HighScore(QStringLiteral("Airway")), QStringLiteral("50"));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frmMain::exists());
    EXPECT_FALSE(w) << "the Airway window is closed";
    frmMain* trauma = frmMain::instance();
    EXPECT_EQ(trauma->txtK->Text(), QStringLiteral("Trauma"));
    EXPECT_EQ(trauma->cmb1->Text(), QStringLiteral("Trauma"));
    EXPECT_EQ(trauma->txtCount->Text(), QStringLiteral("2"));
    EXPECT_EQ(trauma->txtSet->Text(), QStringLiteral("1"));
    EXPECT_EQ(trauma->txtQuestion->Text(), QStringLiteral("What comes first in the primary survey of a trauma patient?"));
    EXPECT_EQ(trauma->txtTimer2->Text(), QStringLiteral("00:00"));
    EXPECT_EQ(Counters(trauma), QStringList({"0", "0", "0", "0"}));
    EXPECT_FALSE(hub->Visible());

    // Answered and left, the session and its high score belong to Trauma.
    QTest::mouseClick(trauma->optB->widget(), Qt::LeftButton);
    trauma->cmdExit->Push();
    EXPECT_EQ(Setting("Chapter"), QStringLiteral("Trauma"));
    EXPECT_EQ(Setting("Total"), QStringLiteral("1"));
    EXPECT_EQ(Setting("Correct"), QStringLiteral("1"));
    EXPECT_EQ(HighScore(QStringLiteral("Trauma")), QStringLiteral("100"));
    EXPECT_EQ(HighScore(QStringLiteral("Airway")), QStringLiteral("50"));

    // "Resume Test" finds the question the session ended on.
    Responder().QueueYes();
    hub->cmdReLoad->Push();
    ASSERT_TRUE(frmMain::exists());
    EXPECT_EQ(frmMain::instance()->txtQuestion->Text(),
              QStringLiteral("What comes first in the primary survey of a trauma patient?"));
}

TEST_F(DrilledChapterTest, ASessionTheBankRefusesIsNotLostAndTheWindowStays)
{
    struct Case {
        const char* name;
        std::function<void()> refuse;
        std::function<void()> allow;
    };
    std::unique_ptr<WriteLockHolder> lock;
    const Case cases[] = {
        {"held by another program", [&] { lock = std::make_unique<WriteLockHolder>(); }, [&] { lock.reset(); }},
        {"the settings row refused", [] { RefuseWrites(QStringLiteral("Settings1")); },
         [] { AllowWrites(QStringLiteral("Settings1")); }},
        {"the high score refused", [] { RefuseWrites(QStringLiteral("Chapters")); },
         [] { AllowWrites(QStringLiteral("Chapters")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Execute(QStringLiteral("UPDATE Mark SET XX = ''"));
        Responder().Clear();
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        QTest::mouseClick(w->optA->widget(), Qt::LeftButton);   // right: counted and marked
        ASSERT_EQ(w->txtScore->Text(), QStringLiteral("100"));

        c.refuse();
        w->cmdExit->Push();
        c.allow();

        ASSERT_EQ(Responder().Texts().size(), 1);
        EXPECT_TRUE(Responder().Texts().first().startsWith(QStringLiteral("Your session was not stored.\r")));
        EXPECT_TRUE(frmMain::exists()) << "the drill stays open";
        EXPECT_EQ(w->txtScore->Text(), QStringLiteral("100"));
        EXPECT_EQ(Setting("Score"), QStringLiteral("70")) << "the last session is as it was";
        EXPECT_EQ(HighScore(QStringLiteral("Airway")), QStringLiteral("50"));
        EXPECT_EQ(MarkColumn(), QStringList({"X", "", "", ""}));

        // Once the bank takes it, leaving stores all of it.
        w->cmdExit->Push();
        EXPECT_FALSE(frmMain::exists());
        EXPECT_EQ(Setting("Score"), QStringLiteral("100"));
        EXPECT_EQ(HighScore(QStringLiteral("Airway")), QStringLiteral("100"));
        EXPECT_EQ(MarkColumn(), QStringList({"", "", "", ""}));
        Execute(QStringLiteral("UPDATE Chapters SET Line = '50' WHERE Chapter = 'Airway'"));
        Execute(QStringLiteral("UPDATE Settings1 SET Score = '70'"));
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The hub's memory drills gather the chapter its statistics speak of, also when the main window
// is already open on another one, whose drill is stored first.
TEST_F(DrilledChapterTest, AMemoryDrillFromTheHubGathersTheHubsChapter)
{
    Execute(QStringLiteral("UPDATE Questions SET X = 'X', Elephant = 'X', Remember = 'R' WHERE ID IN (1, 2)"));
    Execute(QStringLiteral("UPDATE Questions SET X = '', Elephant = '', Remember = 'X' WHERE ID NOT IN (1, 2)"));
    const std::pair<const char*, PushButton* frmContents::*> launchers[] = {
        {"incorrect questions", &frmContents::cmdMistakes},
        {"unanswered questions", &frmContents::PushButton1},
        {"Elephant Memory", &frmContents::PushButton2},
    };
    frmContents* hub = OpenHub();
    for (const auto& [name, launcher] : launchers) {
        SCOPED_TRACE(name);
        hub->Show();
        Choose(hub, QStringLiteral("Airway"));
        QTest::mouseClick(hub->cmdMistakes->widget(), Qt::LeftButton);   // leaves the hub open behind the main window
        ASSERT_TRUE(frmMain::exists());
        frmMain* w = frmMain::instance();
        ASSERT_EQ(LoadedCalls(w), QStringList{"1"});

        // The Airway drill is stored as "Exit" stores it, and a fresh window drills Trauma.
        Execute(QStringLiteral("UPDATE Settings1 SET Chapter = ''"));
        Choose(hub, QStringLiteral("Trauma"));
        const QPointer<frmMain> airway(w);
        QTest::mouseClick((hub->*launcher)->widget(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(airway);
        EXPECT_EQ(Setting("Chapter"), QStringLiteral("Airway"));
        ASSERT_TRUE(frmMain::exists());
        frmMain* trauma = frmMain::instance();
        EXPECT_EQ(trauma->txtK->Text(), QStringLiteral("Trauma"));
        EXPECT_EQ(LoadedCalls(trauma), QStringList{"2"});
        EXPECT_EQ(trauma->txtQuestion->Text(),
                  QStringLiteral("What comes first in the primary survey of a trauma patient?"));
    }
}
