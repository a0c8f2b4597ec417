// The flowing page of the printed tests: page head, question blocks, page breaks, the walk over
// the main window's question set, and the real PDF.

#include "PrintCentreFixture.h"

#include "data/Text.h"
#include "framework/Graphics.h"

#include <QImage>
#include <QTest>
#include <QTimer>

namespace {

// Where each call of a single-line block should land: every line of the block is one text
// height tall, and the spaces are given in text heights.
void ExpectBlockBelow(const QList<PrintRecord>& drawn, int first, const QList<int>& spacesAfter)
{
    const int lineHeight = drawn[first].height;
    ASSERT_GT(lineHeight, 0);
    for (int i = 0; i < spacesAfter.size(); ++i) {
        const PrintRecord& line = drawn[first + i];
        const PrintRecord& next = drawn[first + i + 1];
        EXPECT_EQ(line.height, lineHeight) << line.text.toStdString() << " is one line";
        EXPECT_EQ(next.x, 50) << next.text.toStdString();
        EXPECT_EQ(next.wrap, 468) << next.text.toStdString();
        EXPECT_EQ(next.y, line.y + lineHeight + spacesAfter[i] * lineHeight) << next.text.toStdString();
    }
}

// Question 1 of "Airway" given notes of this many lines, which push question 2 down the page,
// printed with notes and answers at this body size: the strings drawn, the windows closed again.
QList<PrintRecord> PrintAirwayWithNotes(int notesLines, int size)
{
    QStringList notes;
    for (int i = 1; i <= notesLines; ++i)
        notes << QStringLiteral("Note %1").arg(i);
    PrintCentreTest::Execute(QStringLiteral("UPDATE Questions SET Memo = ? WHERE ID = 1"), {notes.join(text::CR)});
    frmBuild* centre = PrintCentreTest::OpenCentre(QStringLiteral("Airway"));
    if (!centre)
        return {};
    centre->txtPrintFont->SetText(QString::number(size));
    QueuePdf();
    centre->PrintAnswersAndNotes();
    const QList<PrintRecord> drawn = DrawnStrings();
    Window::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return drawn;
}

}  // namespace

TEST_F(PrintCentreTest, OneQuestionPrintsOnePageWithItsHeadAndBlock)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Cardiac"));
    ASSERT_TRUE(centre);
    QueuePdf();
    centre->PrintAnswersAndNotes();

    const QList<PrintRecord> drawn = DrawnStrings();
    ASSERT_EQ(Texts(drawn), (QStringList{
                                QStringLiteral("Cardiac"),
                                QStringLiteral("Covemark Software"),
                                QStringLiteral("1"),
                                QStringLiteral("1) Where are compressions given?"),
                                QStringLiteral("A) Upper abdomen"),
                                QStringLiteral("B) Lower half of the sternum"),
                                QStringLiteral("C) Left ribs"),
                                QStringLiteral("D) Neck"),
                                QStringLiteral("Answer -->  B"),
                                QStringLiteral("Notes) Push hard, push fast."),
                            }));

    const QColor red(kTitleRed), navy(kTextNavy);
    const struct {
        int x, y, wrap, size;
        QColor color;
    } head[] = {{50, 20, 0, 15, red}, {50, 730, 0, 10, red}, {300, 730, 0, 10, navy}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(drawn[i].x, head[i].x) << drawn[i].text.toStdString();
        EXPECT_EQ(drawn[i].y, head[i].y) << drawn[i].text.toStdString();
        EXPECT_EQ(drawn[i].wrap, head[i].wrap) << drawn[i].text.toStdString();
        EXPECT_EQ(drawn[i].size, head[i].size) << drawn[i].text.toStdString();
        EXPECT_EQ(drawn[i].color, head[i].color) << drawn[i].text.toStdString();
    }
    for (int i = 3; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].size, 10) << drawn[i].text.toStdString();
        EXPECT_EQ(drawn[i].color, navy) << drawn[i].text.toStdString();
        EXPECT_EQ(drawn[i].page, 1);
    }
    EXPECT_EQ(drawn[3].x, 50);
    EXPECT_EQ(drawn[3].y, 50);
    EXPECT_EQ(drawn[3].wrap, 468);
    // Question line, A, B, C, D, answer line: one text height after the question line, after D
    // and after the answer line.
    ExpectBlockBelow(drawn, 3, {1, 0, 0, 0, 1, 1});

    frmMain* main = frmMain::instance();
    EXPECT_EQ(main->txtN->Text(), QStringLiteral("1"));
    EXPECT_EQ(main->txtP->Text(), QStringLiteral("1"));
}

TEST_F(PrintCentreTest, EmptyFieldsStillPrintTheirLabelsWithTheSameSpacing)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Airway"));
    ASSERT_TRUE(centre);
    QueuePdf();
    centre->PrintAnswersAndNotes();

    const QList<PrintRecord> drawn = DrawnStrings();
    const int second = Texts(drawn).indexOf(QStringLiteral("2) When is suction used?"));
    ASSERT_GT(second, 0);
    EXPECT_EQ(Texts(drawn).mid(second, 7), (QStringList{
                                               QStringLiteral("2) When is suction used?"),
                                               QStringLiteral("A) Before every breath"),
                                               QStringLiteral("B) Only on children"),
                                               QStringLiteral("C) "),
                                               QStringLiteral("D) Never"),
                                               QStringLiteral("Answer -->  "),
                                               QStringLiteral("Notes) "),
                                           }));
    ExpectBlockBelow(drawn, second, {1, 0, 0, 0, 1, 1});
    // One text height between the notes of one question and the next question line.
    const PrintRecord& notes = drawn[second + 6];
    const PrintRecord& third = drawn[second + 7];
    EXPECT_EQ(third.text, QStringLiteral("3) Which manoeuvre protects the spine?"));
    EXPECT_EQ(third.y, notes.y + notes.height + drawn[second].height);
}

TEST_F(PrintCentreTest, PagesCarryTheirHeadAndNumbersAndTheTestWithoutAnswersTitlesLower)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Long"));
    ASSERT_TRUE(centre);
    for (const bool withoutAnswers : {true, false}) {
        QueuePdf();
        if (withoutAnswers)
            centre->PrintQuestions();
        else
            centre->PrintAnswersAndNotes();

        const QList<PrintRecord> drawn = DrawnStrings();
        int pages = 0;
        QStringList questions;
        for (int i = 0; i < drawn.size(); ++i) {
            const PrintRecord& record = drawn[i];
            if (record.text == QStringLiteral("Long") && record.y != 50) {
                ++pages;
                EXPECT_EQ(record.page, pages);
                EXPECT_EQ(record.y, withoutAnswers ? 40 : 20) << "page " << pages;
                EXPECT_EQ(drawn[i + 1].text, QStringLiteral("Covemark Software"));
                EXPECT_EQ(drawn[i + 2].text, QString::number(pages)) << "page numbers run 1, 2, 3";
                // The body keeps the room below the title that the other forms keep below theirs.
                EXPECT_EQ(drawn[i + 3].y, record.y + 30) << "each page's body starts at the top";
            }
            if (record.text.contains(QStringLiteral(") Long question ")))
                questions << record.text.section(u' ', 0, 0);
        }
        EXPECT_GE(pages, 2);
        EXPECT_EQ(questions, (QStringList{"1)", "2)", "3)", "4)", "5)", "6)", "7)", "8)", "9)", "10)", "11)", "12)"}));
        frmMain* main = frmMain::instance();
        EXPECT_EQ(main->txtN->Text(), QStringLiteral("12"));
        // Each question after the first page head writes the number the next page would carry.
        EXPECT_EQ(main->txtP->Text(), QString::number(pages + 1));
    }
}

// A question taller than a page starts on the first page, under its head, and runs on from the
// top of the pages after it; nothing is drawn over a foot line and no line is lost.
TEST_F(PrintCentreTest, QuestionTallerThanAPageRunsOnToTheNextPages)
{
    for (const char* size : {"10", "60"}) {
        SCOPED_TRACE(size);
        frmBuild* centre = OpenCentre(QStringLiteral("Huge"));
        ASSERT_TRUE(centre);
        centre->txtPrintFont->SetText(QString::fromLatin1(size));
        QueuePdf();
        centre->PrintAnswersAndNotes();

        const QList<PrintRecord> drawn = DrawnStrings();
        QStringList pieces;
        int pages = 0;
        for (const PrintRecord& r : drawn) {
            pages = std::max(pages, r.page);
            if (r.y == 20 || r.y == 730)
                continue;
            EXPECT_LE(InkBottom(r), kFootTop) << "page " << r.page << ": " << r.text.left(20).toStdString();
            if (r.text.startsWith(QStringLiteral("A) ")))
                break;
            pieces << r.text;
        }
        ASSERT_FALSE(pieces.isEmpty());
        EXPECT_EQ(pieces.first().section(u'\r', 0, 0), QStringLiteral("1) Line 1"));
        EXPECT_EQ(drawn[3].page, 1) << "the first page carries the question's beginning";
        EXPECT_EQ(drawn[3].y, 50);
        QStringList lines;
        for (int i = 1; i <= 80; ++i)
            lines << QStringLiteral("Line %1").arg(i);
        EXPECT_EQ(pieces.join(u'\r'), QStringLiteral("1) ") + lines.join(u'\r')) << "every line, once, in order";
        EXPECT_GE(pages, 2);
        EXPECT_EQ(Texts(drawn).filter(QStringLiteral("Covemark Software")).size(), pages) << "each page has its foot";
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PrintCentreTest, QuestionWhoseReserveEndsAtThePageFootStillKeepsItsLinesOffTheFootLine)
{
    // The break test compares whole text heights, so an exact fit needs a size whose text height
    // divides the room below the body top: 792 - 50 = 742 = 14 x 53 = 7 x 106.
    int size = 0;
    int lineHeight = 0;
    QImage probe(8, 8, QImage::Format_RGB32);
    Graphics measure(&probe);
    for (int s = 6; s <= 40 && !size; ++s) {
        measure.SetTextSize(s);
        const int h = measure.TextHeight();
        if (h == 7 || h == 14) {
            size = s;
            lineHeight = h;
        }
    }
    if (!size)
        GTEST_SKIP() << "no size of the interface face has a text height of 7 or 14";

    // The first question's block takes (10 + notes lines) text heights; the second needs its
    // line and 13 more, so it ends at 50 + (24 + notes lines) x h.
    const int exactNotes = 742 / lineHeight - 24;
    for (const int notesLines : {exactNotes, exactNotes + 1}) {
        const QList<PrintRecord> drawn = PrintAirwayWithNotes(notesLines, size);
        const int second = Texts(drawn).indexOf(QStringLiteral("2) When is suction used?"));
        ASSERT_GT(second, 0);
        // The reserve ends exactly at the page's foot, so the question's own lines would reach the
        // foot line: it begins the next page all the same.
        EXPECT_EQ(drawn[second].page, 2) << notesLines << " lines of notes";
        EXPECT_EQ(drawn[second].y, 50);
    }
}

// A block whose lines end above the foot line stays on its page, though the blank line after it
// would not: the notes of the first question push the second one down, line by line, across the
// point where its last line meets the foot line.
TEST_F(PrintCentreTest, BlockEndingAboveTheFootStaysOnItsPage)
{
    QImage probe(8, 8, QImage::Format_RGB32);
    Graphics measure(&probe);
    measure.SetTextSize(10);
    const int line = measure.TextHeight();
    const int ascent = measure.TextAscent();
    // The first block takes 10 + notes lines from y 50; the second one's lines take 10 more.
    const int lastFitting = (kFootTop - 50 + ascent) / line - 20;
    bool stayed = false;
    for (const int notesLines : {lastFitting - 1, lastFitting, lastFitting + 1}) {
        SCOPED_TRACE(notesLines);
        const QList<PrintRecord> drawn = PrintAirwayWithNotes(notesLines, 10);
        const int second = Texts(drawn).indexOf(QStringLiteral("2) When is suction used?"));
        ASSERT_GT(second, 0);
        const int firstNotes = Texts(drawn).indexOf(QRegularExpression(QStringLiteral("Notes\\) Note 1(\\r.*)?"),
                                                                       QRegularExpression::DotMatchesEverythingOption));
        ASSERT_GT(firstNotes, 0);
        ASSERT_EQ(drawn[second + 6].text, QStringLiteral("Notes) "));
        ASSERT_EQ(drawn[second].height, line);
        const int begins = drawn[firstNotes].y + drawn[firstNotes].height + line;   // on the first page
        const int reach = InkBottom(drawn[second + 6]) - (drawn[second].y - ascent);
        const bool fits = begins - ascent + reach <= kFootTop && begins + 14 * line <= 792;
        EXPECT_EQ(drawn[second].page, fits ? 1 : 2) << "would end at " << begins - ascent + reach;
        stayed = stayed || fits;
    }
    EXPECT_TRUE(stayed) << "one of the cases ends right above the foot line";
}

TEST_F(PrintCentreTest, WalkStartsAtTheFirstRowAndLeavesTheSetThere)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Airway"));
    ASSERT_TRUE(centre);
    frmMain* main = frmMain::instance();
    main->cmdNext->Push();
    main->cmdNext->Push();
    RunTimers();
    ASSERT_EQ(main->txtQNUM->Text(), QStringLiteral("3"));

    QueuePdf();
    centre->PrintQuestions();
    const QStringList texts = Texts(DrawnStrings());
    EXPECT_EQ(texts.filter(QRegularExpression(QStringLiteral("^\\d+\\) "))),
              (QStringList{"1) Which adjunct suits an unconscious patient?", "2) When is suction used?",
                           "3) Which manoeuvre protects the spine?"}));
    EXPECT_EQ(main->txtQNUM->Text(), QStringLiteral("1")) << "the main window shows the first row again";
    EXPECT_EQ(main->txtQuestion->Text(), QStringLiteral("Which adjunct suits an unconscious patient?"));
    EXPECT_EQ(main->txtN->Text(), QStringLiteral("3"));
    EXPECT_EQ(main->txtP->Text(), QStringLiteral("2")) << "the number a next page would carry";
    EXPECT_EQ(main->ProgressBar1->Value(), 0) << "the value the walk set after moving past the last row";
}

// The progress bar is set only where it can be seen: whenever the print yields, it shows the
// number of the question shown.
TEST_F(PrintCentreTest, ProgressBarShowsTheQuestionShownWhenThePrintYields)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Airway"));
    ASSERT_TRUE(centre);
    frmMain* main = frmMain::instance();
    int bar = -1;
    QString shown;
    QTimer::singleShot(0, main, [&] {
        bar = main->ProgressBar1->Value();
        shown = main->txtQNUM->Text();
    });
    QueuePdf();
    for (Control* control : {static_cast<Control*>(centre->optAnswers), static_cast<Control*>(centre->cmdBuild)}) {
        QWidget* widget = control->widget();
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    }
    RunTimers();

    ASSERT_EQ(PrintJobs::FinishedCount(), 1);
    EXPECT_EQ(shown, QStringLiteral("2")) << "the first yield comes after the first question";
    EXPECT_EQ(bar, 2);
}

TEST_F(PrintCentreTest, CancelledDialogPrintsNothingAndChangesNothing)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Airway"));
    ASSERT_TRUE(centre);
    frmMain* main = frmMain::instance();
    main->cmdNext->Push();
    RunTimers();
    const QString shown = main->txtQuestion->Text();
    const QString n = main->txtN->Text(), p = main->txtP->Text();
    const int progress = main->ProgressBar1->Value();

    centre->optNotesAnswers->SetValue(true);
    Responder().QueueCancel();
    centre->cmdBuild->Push();

    EXPECT_EQ(PrintJobs::FinishedCount(), 0);
    EXPECT_EQ(Responder().Requests().size(), 1);
    EXPECT_EQ(main->txtQuestion->Text(), shown);
    EXPECT_EQ(main->txtQNUM->Text(), QStringLiteral("2"));
    EXPECT_EQ(main->txtN->Text(), n);
    EXPECT_EQ(main->txtP->Text(), p);
    EXPECT_EQ(main->ProgressBar1->Value(), progress);
    main->cmdNext->Push();
    RunTimers();
    EXPECT_EQ(main->txtQNUM->Text(), QStringLiteral("3")) << "the set kept its position";
}

TEST_F(PrintCentreTest, EmptySetPrintsABlankJob)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Empty Chapter"));
    ASSERT_TRUE(centre);
    QueuePdf();
    centre->PrintAnswers();
    EXPECT_EQ(PrintJobs::FinishedCount(), 1);
    EXPECT_TRUE(PrintJobs::LastJobRecords().isEmpty());
}

TEST_F(PrintCentreTest, PrintedTestReadsBackFromThePdf)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Long"));
    ASSERT_TRUE(centre);
    centre->optNotesAnswers->SetValue(true);
    const QString pdf = QueuePdf();
    centre->cmdBuild->Push();
    EXPECT_EQ(PrintJobs::LastJobOutputFile(), pdf);

    const QString text = PdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    for (const char* expected : {"Long", "Covemark Software", "1) Long question 1?", "A) Alpha", "D) Delta",
                                 "Answer -->", "Notes) First note.", "Third note.", "12) Long question 12?"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    const int pages = text.count(u'\f');
    EXPECT_EQ(pages, PrintJobs::LastJobRecords().last().page) << "one sheet per page drawn";
}

// A typed body size is whole points, capped: a huge entry prints at the cap instead of overflowing.
TEST_F(PrintCentreTest, TypedBodySizesPrintAsWholePointsWithinReason)
{
    const struct {
        const char* typed;
        int size;
    } cases[] = {{"12.7", 12}, {"big", 0}, {"1e12", 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        frmBuild* centre = OpenCentre(QStringLiteral("Cardiac"));
        ASSERT_TRUE(centre);
        centre->txtPrintFont->SetText(QString::fromLatin1(c.typed));
        QueuePdf();
        centre->PrintAnswersAndNotes();
        // The question's beginning follows the page head; at the cap it runs on a line a page.
        const QList<PrintRecord> drawn = DrawnStrings();
        ASSERT_GT(drawn.size(), 3);
        EXPECT_TRUE(drawn[3].text.startsWith(QStringLiteral("1"))) << drawn[3].text.toStdString();
        EXPECT_EQ(drawn[3].size, c.size);
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
