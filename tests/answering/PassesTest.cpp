// A pass of the drill: the positions counted in one drill never count as counted in the next,
// however the last one ended, while "Resume Test" still brings the session back.

#include "questions/DrillFixture.h"

#include "framework/Application.h"
#include "framework/WindowHost.h"

#include <functional>

using PassesTest = DrillTest;

TEST_F(PassesTest, MarksLeftByAProgramThatStoppedMidDrillDoNotCount)
{
    Execute(QStringLiteral("UPDATE Mark SET XX = 'X'"));
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    EXPECT_EQ(MarkColumn(), QStringList({"", "", "", ""}));
    EXPECT_EQ(w->lblX->Text(), QString());
    QTest::mouseClick(w->optA->widget(), Qt::LeftButton);
    EXPECT_EQ(Counters(w), QStringList({"1", "0", "1", "100"}));
}

TEST_F(PassesTest, EveryWayOfQuittingEmptiesTheMarks)
{
    const std::pair<const char*, std::function<void(frmContents*)>> ways[] = {
        {"the hub's Exit", [](frmContents* hub) { hub->cmdExit->Push(); }},
        {"File > Quit", [](frmContents* hub) { hub->ChooseMenuItem(QStringLiteral("FileQuit")); }},
        {"File > End", [](frmContents* hub) { hub->ChooseMenuItem(QStringLiteral("FileEnd")); }},
        {"Escape on the hub", [](frmContents* hub) { QTest::keyClick(hub->host(), Qt::Key_Escape); }},
    };
    for (const auto& [name, quit] : ways) {
        SCOPED_TRACE(name);
        Application::ResetQuitState();
        Execute(QStringLiteral("UPDATE Questions SET X = 'X' WHERE ID = 4"));
        // "Load Incorrect Questions Only" leaves the hub open behind the main window.
        frmContents* hub = OpenHub();
        Choose(hub, QStringLiteral("Airway"));
        hub->cmdMistakes->Push();
        ASSERT_TRUE(frmMain::exists());
        QTest::mouseClick(frmMain::instance()->optD->widget(), Qt::LeftButton);
        ASSERT_EQ(MarkColumn(), QStringList({"X", "", "", ""}));

        quit(hub);
        EXPECT_TRUE(Application::QuitRequested());
        EXPECT_EQ(MarkColumn(), QStringList({"", "", "", ""}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PassesTest, ANewQuestionSetCountsEveryPositionAgain)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    QTest::mouseClick(w->optA->widget(), Qt::LeftButton);
    ASSERT_EQ(w->lblX->Text(), QStringLiteral("X"));

    w->ChooseMenuItem(QStringLiteral("QuestionsRamdomizeQuestions"));
    EXPECT_EQ(w->lblX->Text(), QString());
    EXPECT_EQ(MarkColumn(), QStringList({"", "", "", ""}));
    w->optA->SetValue(false);
    const QString letter = w->txtAnswer->Text();
    RadioButton* right = letter == QStringLiteral("A") ? w->optA : letter == QStringLiteral("C") ? w->optC : w->optD;
    QTest::mouseClick(right->widget(), Qt::LeftButton);
    EXPECT_EQ(Counters(w), QStringList({"2", "0", "2", "100"}));
}

TEST_F(PassesTest, ResumeTestBringsTheSessionBackWithAFreshPass)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();
    QTest::mouseClick(w->optC->widget(), Qt::LeftButton);   // right, at question number 2
    w->cmdExit->Push();
    ASSERT_FALSE(frmMain::exists());

    Responder().QueueYes();
    frmContents::instance()->cmdReLoad->Push();
    ASSERT_TRUE(frmMain::exists());
    w = frmMain::instance();
    EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    EXPECT_EQ(Counters(w), QStringList({"1", "0", "1", "100"}));
    EXPECT_EQ(w->lblX->Text(), QString());
    QTest::mouseClick(w->optA->widget(), Qt::LeftButton);   // wrong: counted on from the stored counters
    EXPECT_EQ(Counters(w), QStringList({"1", "1", "2", "50"}));
}

// Answers (a) between moves (F First, B Back, N Next, L Last): each position answered counts
// once in the pass, and its own mark row is the one marked, whichever way the user got there.
// The whole bank has six questions and four mark rows, so positions 5 and 6 lie past the table.
TEST_F(PassesTest, EveryPositionCountsOncePerPassWhicheverWayTheUserMoves)
{
    struct Case {
        const char* filter;
        const char* steps;
        int counted;          // distinct positions answered
        const char* marks;    // Mark.XX afterwards, one letter per row ("-" empty)
    };
    const Case cases[] = {
        {"Airway", "a L a", 2, "X-X-"},
        {"Airway", "L a F a", 2, "X-X-"},
        {"Airway", "L a F a N a L a B a", 3, "XXX-"},
        {"Airway", "N a L a B a N a", 2, "-XX-"},
        {"All", "a L a", 2, "X---"},
        {"All", "L a F a", 2, "X---"},
        {"All", "L a B a N a L a", 2, "----"},
        {"All", "N N N a L a B a F a L a", 4, "X--X"},
        {"All", "a N a B a L a F a N a", 3, "XX--"},
        {"All", "L a B B a N N a", 2, "---X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + ": " + c.steps);
        frmMain* w = Launch(QString::fromLatin1(c.filter));
        ASSERT_TRUE(w);
        for (const QString& step : QString::fromLatin1(c.steps).split(u' ')) {
            if (step == QStringLiteral("a")) {
                QTest::mouseClick(w->optB->widget(), Qt::LeftButton);
                ASSERT_EQ(w->lblX->Text(), QStringLiteral("X")) << "the position answered is marked";
                continue;
            }
            PushButton* button = step == QStringLiteral("F")   ? w->cmdFirst
                                 : step == QStringLiteral("B") ? w->cmdPrevious
                                 : step == QStringLiteral("N") ? w->cmdNext
                                                               : w->cmdLast;
            QTest::mouseClick(button->widget(), Qt::LeftButton);
            RunTimers();   // Next clears the choice once its click is over
        }
        const QString counted = QString::number(c.counted);
        EXPECT_EQ(w->txtCount1->Text(), counted);
        EXPECT_EQ(w->txtCorrect->Text().toInt() + w->txtIncorrect->Text().toInt(), c.counted);
        EXPECT_EQ(MarkLetters(), QString::fromLatin1(c.marks));
        w->cmdExit->Push();   // a new pass for the next case
        ASSERT_FALSE(frmMain::exists());
        Responder().Clear();
    }
}
