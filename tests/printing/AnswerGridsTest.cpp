// The answer key, answer sheets and correction key: cells 25 down four columns a page, the
// literal of each form, the page heads, and the main window left where it stood.

#include "PrintsFixture.h"

namespace {

// One printed form: the button that starts it, the x its page head and first column share, and the
// strings its cells must carry. The same loop checks all three forms, so a difference between them
// belongs in this table, not in the test body.
struct GridCase {
    const char* button;
    int left;
    // True where the cells take the typeface typed into txtFont; false where they stay in System
    // whatever is typed there.
    bool ownTypeface;
    // Cells of questions 1 to 5, whose letters are A, b, C, D and none.
    QStringList firstCells;
    const char* cell101;
};

// The key prints the stored letter in capitals, so the b of question 2 gives B, and question 5,
// with no letter, keeps its number and two spaces. The sheet is the same for each question. The
// correction key puts X in place of the right letter and leaves all four standing when there is
// none.
const GridCase kGrids[] = {
    {"cmdAnswers", 40, true, {"1)  A", "2)  B", "3)  C", "4)  D", "5)  "}, "101)  A"},
    {"cmdAnswerSheet", 30, true,
     {"1)  A   B   C   D", "2)  A   B   C   D", "3)  A   B   C   D", "4)  A   B   C   D", "5)  A   B   C   D"},
     "101)  A   B   C   D"},
    {"cmdCorrection", 30, false,
     {"1)  X   B   C   D", "2)  A   X   C   D", "3)  A   B   X   D", "4)  A   B   C   X", "5)  A   B   C   D"},
     "101)  X   B   C   D"},
};

}  // namespace

TEST_F(PrintsTest, GridsPlaceTwentyFiveCellsDownFourColumnsAPage)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Grid"));
    ASSERT_TRUE(centre);
    frmMain* main = frmMain::instance();
    // Two steps lead from question 1 to question 3, so a print that left the set on its first or
    // last row would show up in the checks at the end.
    main->cmdNext->Push();
    main->cmdNext->Push();
    RunTimers();
    const QString shown = main->txtQuestion->Text();
    const QString n = main->txtN->Text();
    centre->txtFont->SetText(QStringLiteral("Courier"));
    centre->txtPrintFont->SetText(QStringLiteral("24"));   // no part of these prints

    for (const GridCase& grid : kGrids) {
        SCOPED_TRACE(grid.button);
        QueuePdf();
        centre->FindAs<PushButton>(QString::fromLatin1(grid.button))->Push();

        const QList<PrintRecord> drawn = DrawnStrings();
        // Each page draws its three head strings before its cells, so the second head begins at
        // index 3 + 100 = 103 and the last cell is at 106.
        ASSERT_EQ(drawn.size(), 3 + 100 + 3 + 1) << "two page heads and 101 cells";
        const QColor red(kTitleRed), navy(kTextNavy);
        for (int page : {1, 2}) {
            const int head = page == 1 ? 0 : 103;
            const struct {
                QString text;
                int x, y, size;
            } expected[] = {{QStringLiteral("Grid"), grid.left, 20, 15},
                            {QStringLiteral("Covemark Software"), grid.left, 730, 10},
                            {QString::number(page), 300, 730, 10}};
            for (int i = 0; i < 3; ++i) {
                const PrintRecord& r = drawn[head + i];
                EXPECT_EQ(r.text, expected[i].text);
                EXPECT_EQ(QPoint(r.x, r.y), QPoint(expected[i].x, expected[i].y)) << r.text.toStdString();
                EXPECT_EQ(r.size, expected[i].size);
                EXPECT_EQ(r.color, red) << "the page number too is in the title colour";
                EXPECT_EQ(r.page, page);
            }
        }

        // Cuts both heads out, so that cells[k - 1] is the cell of question k across the page
        // break.
        const QList<PrintRecord> cells = drawn.mid(3, 100) + drawn.mid(106);
        EXPECT_EQ(Texts(cells.mid(0, 5)), grid.firstCells);
        EXPECT_EQ(cells[100].text, QString::fromLatin1(grid.cell101));
        // A row is two text heights, which leaves one blank line between cells.
        const int step = 2 * cells[0].height;
        const int column = 612 / 4;
        for (int k = 1; k <= 101; ++k) {
            const PrintRecord& cell = cells[k - 1];
            // Cells run down a column before moving right. Cell 26 gives c = 1 and r = 0, the top
            // of the second column at left + 153; cell 101 gives 0 and 0 again, the top left of
            // page 2.
            const int c = ((k - 1) % 100) / 25, r = (k - 1) % 25;
            ASSERT_EQ(QPoint(cell.x, cell.y), QPoint(grid.left + c * column, 50 + r * step)) << "cell " << k;
            EXPECT_EQ(cell.page, k <= 100 ? 1 : 2);
            EXPECT_TRUE(cell.text.startsWith(QString::number(k) + QStringLiteral(")  ")));
            EXPECT_EQ(cell.size, 10);
            EXPECT_EQ(cell.color, navy);
            EXPECT_EQ(cell.wrap, 0);
            EXPECT_EQ(cell.font, grid.ownTypeface ? QStringLiteral("Courier") : QStringLiteral("System"));
        }
        EXPECT_EQ(centre->txtP->Text(), QStringLiteral("2"));
    }

    EXPECT_EQ(main->txtQuestion->Text(), shown) << "the main window's fields are left alone";
    EXPECT_EQ(main->txtN->Text(), n);
    // Unchanged fields alone would not prove that the set behind them was put back. One step from
    // question 3 must reach question 4.
    main->cmdNext->Push();
    RunTimers();
    EXPECT_EQ(main->txtQuestion->Text(), QStringLiteral("Grid question 4?")) << "the set is back on the shown row";
}

// The page turns as soon as the hundredth cell is placed, before it is known whether another
// question follows, so an exact multiple of 100 ends with a page that has a head and no cells.
// Page 1 still holds 3 + 100 = 103 strings.
TEST_F(PrintsTest, HundredQuestionsBeginASecondPageThatHoldsOnlyItsHead)
{
    Execute(QStringLiteral("DELETE FROM Questions WHERE ID = 201"));
    frmBuild* centre = OpenCentre(QStringLiteral("Grid"));
    ASSERT_TRUE(centre);
    QueuePdf();
    centre->cmdAnswers->Push();
    EXPECT_EQ(PageTexts(2), (QStringList{"Grid", "Covemark Software", "2"}));
    EXPECT_EQ(PageTexts(1).size(), 103);
}

// The head does not wait for a first question, so an empty set still gives a numbered page, unlike
// the flowing test print, which draws nothing for it.
TEST_F(PrintsTest, EmptySetGridIsOnePageWithItsHeadAlone)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Empty Chapter"));
    ASSERT_TRUE(centre);
    QueuePdf();
    centre->cmdCorrection->Push();
    EXPECT_EQ(Texts(DrawnStrings()), (QStringList{"Empty Chapter", "Covemark Software", "1"}));
    EXPECT_EQ(centre->txtP->Text(), QStringLiteral("1"));
}

TEST_F(PrintsTest, AnswerKeyReadsBackFromThePdf)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Grid"));
    ASSERT_TRUE(centre);
    const QString pdf = QueuePdf();
    centre->cmdAnswers->Push();
    // Each page's text ends in a form feed, so the split leaves an empty last part, which is
    // skipped. The simplified() calls below turn the two spaces after a number into one, hence "1)
    // A" here against "1)  A" in the drawn strings.
    const QStringList pages = PdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    const QString first = pages[0].simplified();
    for (const char* expected : {"Grid", "Covemark Software", "1) A", "2) B", "99) D"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_TRUE(pages[1].simplified().contains(QStringLiteral("101) A")));
    EXPECT_FALSE(first.contains(QStringLiteral("101)")));
}

// Calls AnswerSheet() directly instead of pushing a button. Unlike the grids, this form wraps at
// 468, runs down a single column and draws its page number in the text colour.
TEST_F(PrintsTest, FlowingAnswerSheetPoursOneColumnOfBlankLines)
{
    frmBuild* centre = OpenCentre(QStringLiteral("Answers"));
    ASSERT_TRUE(centre);
    QueuePdf();
    centre->AnswerSheet();

    const QList<PrintRecord> drawn = DrawnStrings();
    ASSERT_EQ(drawn.size(), 3 + 9);
    EXPECT_EQ(Texts(drawn.mid(0, 3)), (QStringList{"Answers", "Covemark Software", "1"}));
    EXPECT_EQ(drawn[2].color, QColor(kTextNavy)) << "the page number in the text colour";
    const int lineHeight = drawn[3].height;
    for (int k = 1; k <= 9; ++k) {
        const PrintRecord& line = drawn[2 + k];
        EXPECT_EQ(line.text, QStringLiteral("%1)  A B C D").arg(k));
        EXPECT_EQ(QPoint(line.x, line.y), QPoint(50, 50 + (k - 1) * 2 * lineHeight));
        EXPECT_EQ(line.wrap, 468);
    }
    frmMain* main = frmMain::instance();
    EXPECT_EQ(main->txtN->Text(), QStringLiteral("9"));
    EXPECT_EQ(main->txtQuestion->Text(), QStringLiteral("Capital A?"));
}
