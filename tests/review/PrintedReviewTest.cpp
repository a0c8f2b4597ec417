// "Print" of the review window: the questions under review with their correct choice and notes
// on pages made with the printing centre's settings, and in the all-answers mode the printing
// centre's test with notes and answers first, in a job of its own.

#include "printing/CorrectAnswerBody.h"
#include "review/frmRead.h"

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

}  // namespace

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
