// "Print Question And Correct Answer": which choice follows each question, the space after it,
// the notes line, and the walk and pages it shares with the printed tests.

#include "CorrectAnswerBody.h"

TEST_F(PrintsTest, EachQuestionIsFollowedByItsCorrectChoiceAndItsNotes)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Answers"));
    ASSERT_TRUE(centre);
    QueuePdf();
    centre->PushButton1->Push();

    const QList<PrintRecord> drawn = DrawnStrings();
    ExpectCorrectAnswerBody(drawn);
    EXPECT_EQ(PageTexts(1).mid(0, 3), (QStringList{"Answers", "Covemark Software", "1"}));
    const PrintRecord title = drawn.first();
    EXPECT_EQ(QPoint(title.x, title.y), QPoint(50, 20));
    EXPECT_EQ(title.color, QColor(kTitleRed));

    frmMain* main = frmMain::instance();
    EXPECT_EQ(main->txtN->Text(), QStringLiteral("9"));
    EXPECT_EQ(main->txtQuestion->Text(), QStringLiteral("Capital A?")) << "back on the first question";
}

TEST_F(PrintsTest, QuestionAndAnswerPrintReadsBackFromThePdf)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Answers"));
    ASSERT_TRUE(centre);
    const QString pdf = QueuePdf();
    centre->PushButton1->Push();
    const QString text = PdfText(pdf);
    ASSERT_FALSE(text.isEmpty());
    for (const char* expected : {"1) Capital A?", "Notes) Note one.", "D) ALL the ABOVE.", "D) All of the above.",
                                 "9) Small c?", "Covemark Software"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("Answer -->"))) << "the choice stands for the letter";
}

TEST_F(PrintsTest, ALetterWithABlankAfterItPrintsNoChoice)
{
    // The answer field takes one typed character, but a stored "A " keeps its blank on the way
    // to the print, so it matches no letter.
    Execute(QStringLiteral("UPDATE Questions SET Answer = 'A ' WHERE ID = 7"));
    frmBuild* centre = OpenCentre(QStringLiteral("Answers"));
    ASSERT_TRUE(centre);
    frmMain* main = frmMain::instance();
    for (int i = 1; i < 7; ++i)
        main->cmdNext->Push();
    ASSERT_EQ(main->txtQuestion->Text(), QStringLiteral("No letter?"));
    EXPECT_EQ(main->txtAnswer->Text(), QStringLiteral("A "));

    const QString pdf = QueuePdf();
    QTest::mouseClick(centre->PushButton1->widget(), Qt::LeftButton);

    const QStringList drawn = Texts(DrawnStrings());
    const qsizetype question = drawn.indexOf(QStringLiteral("7) No letter?"));
    ASSERT_GE(question, 0);
    EXPECT_EQ(drawn.value(question + 1), QStringLiteral("Notes) ")) << "no choice between the question and its notes";
    const QString text = PdfText(pdf);
    const qsizetype printed = text.indexOf(QStringLiteral("7) No letter?"));
    ASSERT_GE(printed, 0) << text.toStdString();
    EXPECT_TRUE(text.mid(printed).section(QLatin1Char('\n'), 1).trimmed().startsWith(QStringLiteral("Notes)")))
        << text.mid(printed, 80).toStdString();
}
