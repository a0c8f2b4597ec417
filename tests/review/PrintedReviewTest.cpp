// "Print" of the review window: the questions under review with their correct choice and notes
// on pages made with the printing centre's settings, and in the all-answers mode the printing
// centre's test with notes and answers first, in a job of its own.

#include "framework/Application.h"
#include "framework/WindowHost.h"
#include "printing/CorrectAnswerBody.h"
#include "printing/PrintWalk.h"
#include "review/frmRead.h"
#include "support/RealInput.h"

#include <QPointer>
#include <QWindow>

namespace {

class PrintedReviewTest : public PrintsTest {
public:
    static frmRead* OpenReview(const QString& chapter)
    {
        frmMain* main = Launch(chapter);
        if (!main)
            return nullptr;
        main->cmdNext->Push();
        RunTimers();
        main->cmdReview1->Push();
        EXPECT_TRUE(frmRead::exists());
        return frmRead::exists() ? frmRead::instance() : nullptr;
    }
};

// Every call of the last job, each as one line of its values.
QStringList JobCalls()
{
    QStringList calls;
    for (const PrintRecord& r : PrintJobs::LastJobRecords()) {
        calls << QStringLiteral("%1 %2 %3,%4 wrap %5 %6 %7 %8 %9 %10x%11: %12")
                     .arg(r.page).arg(r.kind).arg(r.x).arg(r.y).arg(r.wrap).arg(r.font).arg(r.size).arg(r.bold)
                     .arg(r.color.name()).arg(r.width).arg(r.height).arg(r.text);
    }
    return calls;
}

}  // namespace

// A question of many pages: the print yields while it breaks the question into lines and as it
// turns each page, not only once the question is drawn, and input that comes meanwhile waits for
// the print, as between questions. The pages are those drawn without these yields.
TEST_F(PrintedReviewTest, ALongQuestionYieldsAtEveryPageItTurnsAndPrintsTheSamePages)
{
    QString question;
    for (int word = 0; word < 6000; ++word)
        question += QStringLiteral("ventricle%1 ").arg(word);
    Execute(QStringLiteral("UPDATE Questions SET Question = ? WHERE Question = 'Capital A?'"), {question});
    frmRead* review = OpenReview(QStringLiteral("Answers"));
    ASSERT_TRUE(review);
    frmMain* main = frmMain::instance();

    printing::SetWalk::SetYieldsWithinARow(false);
    const QString straight = QueuePdf(QStringLiteral("straight.pdf"));
    review->cmdPrint->Push();
    printing::SetWalk::SetYieldsWithinARow(true);
    const QStringList straightCalls = JobCalls();
    const int pagesOfTheLongQuestion = Find(DrawnStrings(), QStringLiteral("2) Small b?")).page - 1;
    ASSERT_GE(pagesOfTheLongQuestion, 10);

    // The pages of the long question at which the print yielded while drawing it; at the first
    // yield the review is closed from its title bar.
    QStringList pagesAtYields;
    const QPointer<frmRead> shown(review);
    bool closedWhilePrinting = false;
    Application::SetYieldHook([&] {
        closedWhilePrinting = closedWhilePrinting || !shown || shown->IsClosed();
        if (main->txtN->Text() != QStringLiteral("1"))
            return;
        if (pagesAtYields.isEmpty())
            real::CloseBox(review);
        pagesAtYields << main->txtP->Text();
    });
    const QString yielding = QueuePdf(QStringLiteral("yielding.pdf"));
    review->cmdPrint->Push();
    Application::SetYieldHook(nullptr);

    EXPECT_FALSE(closedWhilePrinting) << "the close request waits for the print";
    ASSERT_FALSE(pagesAtYields.isEmpty());
    EXPECT_EQ(pagesAtYields.first().toStdString(), "1") << "breaking the question into lines yields";
    EXPECT_TRUE(pagesAtYields.contains(QStringLiteral("2"))) << "the first page turned yields";
    EXPECT_GE(pagesAtYields.size() - pagesAtYields.count(QStringLiteral("1")), pagesOfTheLongQuestion - 1)
        << pagesAtYields.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(JobCalls(), straightCalls);
    EXPECT_EQ(PdfText(yielding), PdfText(straight));
    EXPECT_FALSE(PdfText(straight).isEmpty());
}

TEST_F(PrintedReviewTest, PrintsEachQuestionWithItsCorrectChoiceAndNotesUnderTheCentresHead)
{
    frmRead* review = OpenReview(QStringLiteral("Answers"));
    ASSERT_TRUE(review);
    ASSERT_FALSE(frmBuild::exists());
    QueuePdf();
    review->cmdPrint->Push();

    EXPECT_EQ(PrintJobs::FinishedCount(), 1);
    const QList<PrintRecord> drawn = DrawnStrings();
    ExpectCorrectAnswerBody(drawn);
    EXPECT_EQ(PageTexts(1).mid(0, 3), (QStringList{"Answers", "Covemark Software", "1"}));
    EXPECT_EQ(drawn[0].color, QColor(kTitleRed));
    EXPECT_EQ(drawn[2].color, QColor(kTextNavy));
    EXPECT_TRUE(frmBuild::exists()) << "the first read of its settings opened the printing centre";

    frmMain* main = frmMain::instance();
    EXPECT_EQ(main->txtQuestion->Text(), QStringLiteral("Capital A?")) << "back on the first row";
    EXPECT_EQ(main->txtN->Text(), QStringLiteral("9"));
    EXPECT_FALSE(review->txtRead->Text().isEmpty()) << "the review text stays";
}

TEST_F(PrintedReviewTest, ReadsTheCentresFieldsAsTheyStand)
{
    frmRead* review = OpenReview(QStringLiteral("Answers"));
    ASSERT_TRUE(review);
    frmBuild* centre = frmBuild::instance();
    centre->txtTestTitle->SetText(QStringLiteral("Cardiology Review"));
    centre->txtPrintFont->SetText(QStringLiteral("12"));
    centre->txtFont->SetText(QStringLiteral("Courier"));
    centre->optCustomTitle->SetValue(true);   // the title is the field's text whichever option
    centre->txtTestTitle->SetText(QStringLiteral("Cardiology Review"));
    QueuePdf();
    review->cmdPrint->Push();

    const QList<PrintRecord> drawn = DrawnStrings();
    EXPECT_EQ(drawn[0].text, QStringLiteral("Cardiology Review"));
    const PrintRecord question = Find(drawn, QStringLiteral("1) Capital A?"));
    EXPECT_EQ(question.size, 12);
    EXPECT_EQ(question.font, QStringLiteral("Courier"));
}

TEST_F(PrintedReviewTest, AllAnswersModePrintsTheCentresTestFirstInItsOwnJob)
{
    frmRead* review = OpenReview(QStringLiteral("Answers"));
    ASSERT_TRUE(review);
    review->PushButton1->Push();
    ASSERT_EQ(review->txtGuide->Text(), QStringLiteral("Show All"));
    const QString first = QueuePdf(QStringLiteral("first.pdf"));
    const QString second = QueuePdf(QStringLiteral("second.pdf"));
    review->cmdPrint->Push();

    EXPECT_EQ(PrintJobs::FinishedCount(), 2);
    EXPECT_TRUE(frmBuild::exists());
    const QString test = PdfText(first);
    EXPECT_TRUE(test.simplified().contains(QStringLiteral("Answer --> A"))) << "the test with notes and answers";
    EXPECT_TRUE(test.contains(QStringLiteral("D) Delta")));
    const QString printedReview = PdfText(second);
    EXPECT_TRUE(printedReview.contains(QStringLiteral("1) Capital A?")));
    EXPECT_FALSE(printedReview.contains(QStringLiteral("Answer -->")));
    ExpectCorrectAnswerBody(DrawnStrings());
}

TEST_F(PrintedReviewTest, EachDialogOfTheAllAnswersModeIsCancelledAlone)
{
    frmRead* review = OpenReview(QStringLiteral("Answers"));
    ASSERT_TRUE(review);
    review->PushButton1->Push();
    Responder().QueueCancel();
    QueuePdf();
    review->cmdPrint->Push();
    EXPECT_EQ(PrintJobs::FinishedCount(), 1);
    ExpectCorrectAnswerBody(DrawnStrings());
}

TEST_F(PrintedReviewTest, CancelledPlainPrintChangesNothing)
{
    frmRead* review = OpenReview(QStringLiteral("Answers"));
    ASSERT_TRUE(review);
    frmMain* main = frmMain::instance();
    const QString n = main->txtN->Text(), p = main->txtP->Text();
    const int progress = main->ProgressBar1->Value();
    Responder().QueueCancel();
    review->cmdPrint->Push();

    EXPECT_EQ(PrintJobs::FinishedCount(), 0);
    EXPECT_FALSE(frmBuild::exists());
    EXPECT_EQ(main->txtN->Text(), n);
    EXPECT_EQ(main->txtP->Text(), p);
    EXPECT_EQ(main->ProgressBar1->Value(), progress);
}

TEST_F(PrintedReviewTest, AnEmptySetOpensThePrintingCentreAndPrintsNothing)
{
    frmMain* main = Launch(QStringLiteral("Empty Chapter"));
    ASSERT_TRUE(main);
    Responder().QueueYes();   // add some questions: the window stays open on its empty set
    RunTimers();
    main->cmdReview1->Push();
    ASSERT_TRUE(frmRead::exists());
    ASSERT_FALSE(frmBuild::exists());
    QueuePdf();
    QTest::mouseClick(frmRead::instance()->cmdPrint->widget(), Qt::LeftButton);

    EXPECT_EQ(PrintJobs::FinishedCount(), 1);
    EXPECT_TRUE(DrawnStrings().isEmpty());
    ASSERT_TRUE(frmBuild::exists()) << "the body size is read from the printing centre before any row";
    EXPECT_TRUE(frmBuild::instance()->Visible());
}
