// "Resume Test": the stored counters come back, the stored chapter (or the whole bank) is
// loaded and the question the user left at is shown, with the position in step.

#include "SessionFixture.h"

#include "framework/WindowHost.h"
#include "support/InputAtYield.h"

#include <QTest>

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
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->host()));
        ASSERT_TRUE(w->FocusedControl());
        EXPECT_EQ(w->FocusedControl()->Name(), QStringLiteral("cmdNext"));
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
