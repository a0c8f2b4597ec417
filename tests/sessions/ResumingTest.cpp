// "Resume Test": the stored counters come back, the stored chapter (or the whole bank) is
// loaded and the question the user left at is shown, with the position in step.

#include "SessionFixture.h"

#include "framework/WindowHost.h"
#include "support/InputAtYield.h"
#include "support/Patience.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

void storeLastSession(const QString& chapter, const QString& total)
{
    SessionTest::Execute(QStringLiteral("UPDATE Settings1 SET Chapter = ?, Total = ?"), {chapter, total});
}

frmMain* resumeAnswering(bool yes)
{
    frmContents* hub = SessionTest::OpenHub();
    if (yes)
        Responder().QueueYes();
    else
        Responder().QueueNo();
    hub->cmdReLoad->Push();
    return frmMain::exists() ? frmMain::instance() : nullptr;
}

}  // namespace

using ResumingTest = SessionTest;

TEST_F(ResumingTest, YesReloadsTheChapterAndShowsTheQuestionLeftAt)
{
    frmMain* w = resumeAnswering(true);
    ASSERT_TRUE(w);
    EXPECT_EQ(Responder().Texts().value(0),
              QStringLiteral("Are you sure you would like to resume the last saved test? "));
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("Airway"));
    EXPECT_EQ(w->txtQuestion->Text().trimmed(), QStringLiteral("When is suction used?"));
    EXPECT_EQ(w->txtQNUM->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("5"));
    EXPECT_EQ(w->ProgressBar1->Value(), 2);
    const std::pair<TextField*, const char*> restored[] = {
        {w->txtCorrect, "10"}, {w->txtIncorrect, "5"}, {w->txtScore, "67"}, {w->txtCount1, "15"},
        {w->txtQNUMLook, "2"}, {w->txtChapterLook, "Airway"},
    };
    for (const auto& [field, value] : restored)
        EXPECT_EQ(field->Text(), QString::fromLatin1(value)) << field->Name().toStdString();

    // The position and the mark cursor stand at the question found: Next goes on from it.
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("2"));
    w->cmdNext->Push();
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("3"));
}

TEST_F(ResumingTest, TheStoredPositionIsFoundAsText)
{
    struct Case {
        const char* chapter;
        const char* total;
        const char* filter;   // txtK afterwards
        const char* call;     // the question shown
        const char* place;
    };
    const Case cases[] = {
        {"All", "5", "All", "5", "5"},       // the whole bank seeks the number in the bank
        {"ALL", "4", "All", "4", "4"},
        {"Airway", "07", "Airway", "4", "3"},
        {"Airway", "3", "Airway", "5", "4"}, // two questions numbered 3: the first wins
        {"Airway", "7", "Airway", "1", "1"}, // "7" is not "07": nothing found, the first is shown
        {"trauma", "1", "trauma", "2", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chapter) + " " + c.total);
        storeLastSession(QString::fromLatin1(c.chapter), QString::fromLatin1(c.total));
        frmMain* w = resumeAnswering(true);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->txtK->Text(), QString::fromLatin1(c.filter));
        EXPECT_EQ(w->txtCall->Text(), QString::fromLatin1(c.call));
        EXPECT_EQ(w->txtSet->Text(), QString::fromLatin1(c.place));
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ResumingTest, AQuestionLeftAtTheLastRowIsShownAndAnsweredThere)
{
    storeLastSession(QStringLiteral("All"), QStringLiteral("7"));   // the bank's last question
    frmMain* w = resumeAnswering(true);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Which sign shows peritoneal irritation?"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("7"));
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("7"));

    QTest::mouseClick(w->optA->widget(), Qt::LeftButton);   // right
    EXPECT_EQ(Counters(w), QStringList({"11", "5", "16", "68"}));
    EXPECT_EQ(MarkColumn().value(6), QStringLiteral("X")) << "the last position's own mark";
    EXPECT_EQ(MarkColumn().count(QStringLiteral("X")), 1);

    Responder().Clear();
    w->cmdNext->Push();
    EXPECT_EQ(Responder().Texts(), QStringList({"This is the last question."}));
}

TEST_F(ResumingTest, NoReturnsToTheHubAndStoresNothing)
{
    Execute(QStringLiteral("UPDATE Mark SET XX = 'X' WHERE ID = 2"));
    resumeAnswering(false);
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(frmContents::instance()->Visible());
    EXPECT_EQ(Value(QStringLiteral("SELECT Correct FROM Settings1"), QStringLiteral("Correct")), QStringLiteral("10"));
    EXPECT_EQ(MarkColumn().value(1), QString()) << "marks of an earlier drill never reach the next";
}

TEST_F(ResumingTest, TheUnusedTwinStaysOpenOnNo)
{
    frmMain* w = Launch(QStringLiteral("Trauma"));
    ASSERT_TRUE(w);
    Responder().QueueNo();
    w->cmdResume->Push();
    EXPECT_EQ(Responder().Texts().last(),
              QStringLiteral("Are you sure you would like to resume the last samed test? "));
    EXPECT_TRUE(frmMain::exists());
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("Trauma"));
}

// After a resume, of the last session from the hub or of a saved session from the panel, the
// keys go on where the window opens with them: on ">Next>", not in the read-only counters.
TEST_F(ResumingTest, AfterAResumeTheFocusIsOnNext)
{
    const std::pair<const char*, std::function<frmMain*()>> resumes[] = {
        {"Resume Test", [] {
             frmContents* hub = OpenHub();
             Responder().QueueYes();
             Click(hub->cmdReLoad);
             return frmMain::exists() ? frmMain::instance() : nullptr;
         }},
        {"saved session", [] {
             frmMain* w = Launch(QStringLiteral("Airway"));
             if (!w)
                 return w;
             Click(w->cmdClone);
             Click(w->cmdRecall);
             ClickRow(w->List2, QStringLiteral("1"));
             Responder().QueueYes();
             Click(w->cmdLoad);
             return w;
         }},
    };
    for (const auto& [name, resume] : resumes) {
        SCOPED_TRACE(name);
        frmMain* w = resume();
        ASSERT_TRUE(w);
        QCoreApplication::processEvents();
        w->host()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->host(), patience::Ms()));
        ASSERT_TRUE(w->FocusedControl());
        EXPECT_EQ(w->FocusedControl()->Name(), QStringLiteral("cmdNext"));
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

const QString kResumeQuestion = QStringLiteral("Are you sure you would like to resume the last saved test? ");

// Chapter, correct, incorrect, score, answered count and position, as the settings row holds them.
QStringList storedSession()
{
    QStringList session;
    for (const char* column : {"Chapter", "Correct", "Incorrect", "Score", "Count", "Total"})
        session << SessionTest::Setting(column);
    return session;
}

frmMain* mainWindow()
{
    return frmMain::exists() ? frmMain::instance() : nullptr;
}

// "Add New Chapter", the name typed, "Save".
void addChapter(frmContents* hub, const QString& name)
{
    Click(hub->cmdNew);
    QTest::keyClicks(hub->txtNewChapter->widget(), name);
    Click(hub->cmdSave);
}

// A chapter tool's "Commit" on the chapter with the name typed, its question answered Yes.
void commit(frmContents* hub, const QString& chapter, PushButton* mode, const QString& name)
{
    ChooseRow(hub->List1, chapter);
    Click(mode);
    QTest::keyClicks(hub->txtRename->widget(), name);
    Responder().QueueYes();
    Click(hub->cmdRename);
}

// The chapter drilled from "Load Chapter" and left with "Exit" after `moves` clicks on ">Next>":
// the last session is stored at that question.
void leaveAfterMoves(frmContents* hub, const QString& chapter, int moves)
{
    SessionTest::Choose(hub, chapter);
    Click(hub->cmdLoadChapter);
    frmMain* w = mainWindow();
    ASSERT_TRUE(w);
    for (int move = 0; move < moves; ++move)
        Click(w->cmdNext);
    ASSERT_EQ(w->txtSet->Text(), QString::number(moves + 1));
    Click(w->cmdExit);
}

// Trauma's one wrongly answered question drilled from "Load Incorrect Questions Only" and answered
// right; the hub stays open behind the drill.
void drillTrauma(frmContents* hub)
{
    SessionTest::Choose(hub, QStringLiteral("Trauma"));
    Click(hub->cmdMistakes);
    frmMain* w = mainWindow();
    ASSERT_TRUE(w);
    Click(w->optB);
    ASSERT_EQ(SessionTest::Counters(w), QStringList({"1", "0", "1", "100"}));
}

void resumeAnsweredYes(frmContents* hub)
{
    Responder().QueueYes();
    Click(hub->cmdReLoad);
    ASSERT_TRUE(mainWindow());
}

enum class Deleted { FirstQuestion, QuestionLeftAt };

// Airway left after `moves` clicks on ">Next>" and resumed; then, unlocked, a question of it is
// deleted (the chapter renumbered) in the resumed drill, which stays open.
void deleteAfterResuming(frmContents* hub, int moves, Deleted deleted)
{
    leaveAfterMoves(hub, QStringLiteral("Airway"), moves);
    resumeAnsweredYes(hub);
    frmMain* w = frmMain::instance();
    if (deleted == Deleted::FirstQuestion)
        Click(w->cmdFirst);
    w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
    Responder().QueueYes();
    Click(w->cmdDelete);
}

}  // namespace

// "Resume Test" answered Yes shows the session's own question, whatever was chosen in the hub and
// whatever changed in the chapter since, in a window that drills locked, in front of the hub. The
// question the session was left at is found again by its row, not by its number.
TEST_F(ResumingTest, TheSessionResumesAtItsOwnQuestionInFront)
{
    // The real box of the question, answered with Return as the user answers it.
    const auto answerTheRealBox = [] {
        Responder().QueueRealDialog();
        auto* watch = new QTimer(QCoreApplication::instance());
        QObject::connect(watch, &QTimer::timeout, watch, [watch] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                watch->deleteLater();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        watch->start(20);
    };
    const auto answerYesThen = [](bool answer) {
        return [answer] {
            Responder().QueueYes();
            Responder().QueueAccepted(answer);   // a question that comes after it
        };
    };
    const QStringList airwaySession = {"Airway", "10", "5", "67", "15", "2"};
    const struct {
        const char* way;
        std::function<void(frmContents*)> before;
        std::function<void()> answer;
        const char* chapter;   // the window's afterwards
        const char* question;  // the start of the question shown
        const char* place;
        QStringList storedAfter;
    } cases[] = {
        {"Fresh chosen, the question after it answered Yes",
         [](frmContents* hub) {
             addChapter(hub, QStringLiteral("Fresh"));
             Choose(hub, QStringLiteral("Fresh"));
         },
         answerYesThen(true), "Airway", "When is suction used?", "2", airwaySession},
        {"Fresh chosen, the question after it answered No",
         [](frmContents* hub) {
             addChapter(hub, QStringLiteral("Fresh"));
             Choose(hub, QStringLiteral("Fresh"));
         },
         answerYesThen(false), "Airway", "When is suction used?", "2", airwaySession},
        {"Fresh chosen over a drill, the question after it answered No",
         [](frmContents* hub) {
             drillTrauma(hub);
             addChapter(hub, QStringLiteral("Fresh"));
             Choose(hub, QStringLiteral("Fresh"));
         },
         answerYesThen(false), "Airway", "When is suction used?", "2", {"Trauma", "1", "0", "100", "1", "1"}},
        {"left at the second question numbered 3, Airway renamed",
         [](frmContents* hub) {
             leaveAfterMoves(hub, QStringLiteral("Airway"), 4);
             commit(hub, QStringLiteral("Airway"), hub->cmdInput, QStringLiteral("Breathing"));
         },
         answerYesThen(false), "Breathing", "A second question numbered three?", "5",
         {"Breathing", "0", "0", "0", "0", "3"}},
        {"left at Trauma's question 1, Trauma merged into Airway",
         [](frmContents* hub) {
             drillTrauma(hub);
             Click(frmMain::instance()->cmdExit);
             commit(hub, QStringLiteral("Trauma"), hub->cmdMerge, QStringLiteral("Airway"));
         },
         answerYesThen(false), "Airway", "What comes first in the primary survey?", "2",
         {"Airway", "1", "0", "100", "1", "1"}},
        {"the question before it deleted",
         [](frmContents* hub) { deleteAfterResuming(hub, 1, Deleted::FirstQuestion); },
         answerYesThen(false), "Airway", "When is suction used?", "1", {"Airway", "0", "0", "0", "0", "1"}},
        {"the question left at (numbered 07) deleted: the one that followed it",
         [](frmContents* hub) { deleteAfterResuming(hub, 2, Deleted::QuestionLeftAt); },
         answerYesThen(false), "Airway", "How is an airway kept open during transport?", "3",
         {"Airway", "0", "0", "0", "0", "3"}},
        {"the chapter renumbered",
         [](frmContents* hub) {
             leaveAfterMoves(hub, QStringLiteral("Airway"), 3);
             resumeAnsweredYes(hub);
             frmMain::instance()->ChooseMenuItem(QStringLiteral("RenumberQuestions"));
         },
         answerYesThen(false), "Airway", "How is an airway kept open during transport?", "4",
         {"Airway", "0", "0", "0", "0", "1"}},
        {"its real box answered with Return", [](frmContents*) {}, answerTheRealBox, "Airway",
         "When is suction used?", "2", airwaySession},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        InstallFixtureBank(QStringLiteral("session_bank"));
        frmContents* hub = OpenHub();
        c.before(hub);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The user's click on the hub makes it the active window.
        hub->host()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(hub->host(), patience::Ms()));
        Responder().Clear();

        c.answer();
        Click(hub->cmdReLoad);
        RunTimers();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(Responder().Texts(), QStringList{kResumeQuestion}) << "nothing more is asked";
        EXPECT_EQ(storedSession(), c.storedAfter);
        frmMain* w = mainWindow();
        EXPECT_TRUE(w) << "the resumed drill stays open";
        if (!w) {
            Window::CloseAll();
            continue;
        }
        EXPECT_EQ(w->txtK->Text(), QString::fromLatin1(c.chapter));
        EXPECT_TRUE(w->txtQuestion->Text().trimmed().startsWith(QString::fromLatin1(c.question)))
            << w->txtQuestion->Text().toStdString();
        EXPECT_EQ(w->txtSet->Text(), QString::fromLatin1(c.place));
        EXPECT_EQ(w->txtKey->Text(), QString::fromLatin1(c.place)) << "the mark cursor";
        EXPECT_EQ(w->lblState->Text(), QStringLiteral("Locked"));
        EXPECT_FALSE(w->txtAnswer->Visible()) << "the correct letter stays hidden";
        EXPECT_TRUE(patience::WaitFor([w] { return QApplication::activeWindow() == w->host(); }))
            << "the resumed drill is in front";
        EXPECT_TRUE(hub->Visible()) << "the hub stays open behind it";
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Responder().Clear();
    }
}
