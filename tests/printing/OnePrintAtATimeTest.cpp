// One print at a time: while a print walks the main window's question set, nothing the student
// does in the main window or a second print reaches the set; when the print ends, the main
// window's position, mark cursor and display agree, and the next answer marks the question shown.

#include "PrintsFixture.h"
#include "framework/Application.h"
#include "framework/ProgramClock.h"
#include "framework/WindowHost.h"
#include "support/Patience.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

void Click(Control* control)
{
    QWidget* widget = control->widget();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
}

// ">Next>" clicked until the main window stands on position 3.
bool StandOnThird(frmMain* main)
{
    for (int clicks = 0; main->txtSet->Text() != QStringLiteral("3") && clicks < 5; ++clicks) {
        Click(main->cmdNext);
        RunDeferredTimers();
    }
    return main->txtSet->Text() == QStringLiteral("3");
}

struct Product {
    const char* name;
    std::function<void(frmBuild*, frmMain*)> start;
    bool staysOnShownRow;   // the grid prints leave the display alone
};

const Product kProducts[] = {
    {"Build Test",
     [](frmBuild* centre, frmMain*) {
         Click(centre->optAnswers);
         Click(centre->cmdBuild);
     },
     false},
    {"Print Question And Correct Answer", [](frmBuild* centre, frmMain*) { Click(centre->PushButton1); }, false},
    {"Print Questions With Images", [](frmBuild* centre, frmMain*) { Click(centre->cmdPrintPictures); }, false},
    {"Print Answers", [](frmBuild* centre, frmMain*) { Click(centre->cmdAnswers); }, true},
    {"Flash cards side 1", [](frmBuild* centre, frmMain*) { Click(centre->cmdFlash1); }, false},
    // Never shown, so pressed: it prints from the question shown to the end of the set.
    {"Print Nootes", [](frmBuild*, frmMain* main) { main->PushButton2->Push(); }, false},
};

struct Interference {
    const char* name;
    std::function<void(frmBuild*, frmMain*)> act;
};

const Interference kInterferences[] = {
    {"nothing", nullptr},
    {">Next>", [](frmBuild*, frmMain* main) { Click(main->cmdNext); }},
    {"another chapter in the popup", [](frmBuild*, frmMain* main) {
         QTest::keyClick(main->cmb1->widget(), Qt::Key_Down);
     }},
    {"an answer", [](frmBuild*, frmMain* main) { Click(main->optB); }},
};

}  // namespace

TEST_F(PrintsTest, NothingReachesTheSetWhileAPrintWalksItAndTheWindowAgreesAfterwards)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Answers"));
    ASSERT_TRUE(centre);
    frmMain* main = frmMain::instance();

    for (const Product& product : kProducts) {
        QStringList undisturbed;
        for (const Interference& interference : kInterferences) {
            SCOPED_TRACE(std::string(product.name) + " / " + interference.name);
            ASSERT_TRUE(StandOnThird(main));
            const QStringList marks = MarkColumn();
            const int jobs = PrintJobs::FinishedCount();
            Responder().Clear();
            QueuePdf();

            // Acts from inside the print's first yield.
            if (interference.act)
                QTimer::singleShot(0, main, [&] { interference.act(centre, main); });
            product.start(centre, main);
            RunTimers();

            EXPECT_EQ(PrintJobs::FinishedCount(), jobs + 1);
            const QStringList printed = Texts(DrawnStrings());
            if (!interference.act)
                undisturbed = printed;
            EXPECT_EQ(printed, undisturbed) << "each question printed once, in order";
            EXPECT_EQ(Responder().Texts(DialogKind::Message), QStringList{});

            // Nothing of the interference took hold.
            EXPECT_EQ(main->txtChapter->Text(), QStringLiteral("Answers"));
            EXPECT_EQ(main->rs->RecordCount(), 9);
            EXPECT_EQ(MarkColumn(), marks) << "no answer was taken";

            // Position, mark cursor and display agree.
            const QString position = product.staysOnShownRow ? QStringLiteral("3") : QStringLiteral("1");
            EXPECT_EQ(main->txtSet->Text(), position);
            EXPECT_EQ(main->txtKey->Text(), position) << "the mark cursor";
            EXPECT_EQ(main->txtQuestion->Text(), product.staysOnShownRow ? QStringLiteral("All of them?")
                                                                         : QStringLiteral("Capital A?"));
            EXPECT_EQ(main->rs->Field(QStringLiteral("Question")).StringValue(), main->txtQuestion->Text());
            EXPECT_TRUE(main->cmdNext->widget()->isEnabled()) << "the main window takes input again";
        }
    }
}

TEST_F(PrintsTest, TheAnswerAfterAPrintMarksTheQuestionShown)
{
    // The grid print leaves the main window on the question it showed; a flowing print brings it
    // back to the first question, position and mark cursor included.
    const struct {
        const char* name;
        PushButton* frmBuild::*print;
        int markedPosition;
        int answeredId;
    } cases[] = {
        {"grid print", &frmBuild::cmdAnswers, 3, 3},
        {"flowing print", &frmBuild::PushButton1, 1, 1},
    };
    frmBuild* centre = OpenCentre(QStringLiteral("Answers"));
    ASSERT_TRUE(centre);
    frmMain* main = frmMain::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StandOnThird(main));
        QueuePdf();
        Click(centre->*c.print);

        Click(main->optB);
        RunTimers();
        EXPECT_EQ(MarkColumn().value(c.markedPosition - 1), QStringLiteral("X"));
        EXPECT_EQ(Value(QStringLiteral("SELECT Snoop FROM Questions WHERE ID = ?"), QStringLiteral("Snoop"),
                        {c.answeredId}),
                  QStringLiteral("B"))
            << "the answer went to the question shown";
    }
    EXPECT_EQ(MarkColumn().count(QStringLiteral("X")), 2);
}

TEST_F(PrintsTest, ClosingTheMainWindowDuringAGridPrintEndsItAndReleasesTheOtherWindows)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Grid"));
    ASSERT_TRUE(centre);
    frmMain* main = frmMain::instance();
    QueuePdf();
    // The window manager cannot close the main window (it has no close box): the program closes it.
    QTimer::singleShot(0, main, [main] { main->Close(); });
    Click(centre->cmdAnswers);

    EXPECT_EQ(PrintJobs::FinishedCount(), 1);
    EXPECT_LT(DrawnStrings().size(), 3 + 101) << "the walk ended with the window";
    EXPECT_FALSE(frmContents::instance()->Held());
    EXPECT_FALSE(centre->Held());
}

// A print that has held input for longer than a moment shows the busy pointer from its next
// yield until it ends.
TEST_F(PrintsTest, ALongPrintShowsTheBusyPointerUntilItEnds)
{
    // Twenty times the chapter: rows enough that the print goes on yielding after its first yield.
    Execute(QStringLiteral("WITH RECURSIVE copy(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM copy WHERE n < 19) "
                           "INSERT INTO Questions (Chapter, Call, Question, Answer, A, B, C, D) "
                           "SELECT Chapter, Call, Question, Answer, A, B, C, D FROM Questions, copy "
                           "WHERE Chapter = 'Grid'"));
    frmBuild* centre = OpenCentre(QStringLiteral("Grid"));
    ASSERT_TRUE(centre);
    ASSERT_EQ(frmMain::instance()->rs->RecordCount(), 20 * 101);
    QList<bool> busyAtYield;
    {
        // The moment is the program's: by its clock no time passes but what the print is given.
        const patience::StoppedProgramClock stopped;
        Application::SetYieldHook([&] {
            const QCursor* pointer = QApplication::overrideCursor();
            busyAtYield << (pointer && pointer->shape() == Qt::WaitCursor);
            if (!busyAtYield.last())
                programclock::Step(250 * 1000.0);   // the print takes longer than a moment
        });
        QueuePdf();
        Click(centre->optAnswers);
        Click(centre->cmdBuild);
        Application::SetYieldHook(nullptr);
    }
    RunTimers();

    EXPECT_EQ(PrintJobs::FinishedCount(), 1);
    ASSERT_GE(busyAtYield.size(), 2) << "the print yields as it goes";
    EXPECT_FALSE(busyAtYield.first());
    EXPECT_TRUE(busyAtYield.last()) << "busy to the print's last yield";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "ordinary once the print is over";
}
