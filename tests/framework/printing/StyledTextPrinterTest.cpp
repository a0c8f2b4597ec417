// The styled-text printer: a text area's text laid out at a width and drawn in blocks that
// continue one another, with the area's typeface, sizes and colours.

#include "PrintFixture.h"

#include "data/Text.h"
#include "framework/Framework.h"
#include "support/ShownText.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

namespace {

// The area is 200 wide while the prints below are laid out at 468, so the lines on paper cannot
// simply be those of the screen.
class frmPrintBox : public Window {
    QV_WINDOW(frmPrintBox)
public:
    TextArea* txtPrintBox = nullptr;

protected:
    void Layout() override { SetSize(300, 200); }
    void CreateControls() override
    {
        txtPrintBox = Add<TextArea>(QStringLiteral("txtPrintBox"), nullptr, 10, 10, 200, 100, false);
    }
};

// Each item has three lines and an empty one. Its number appears twice, as in "7) Item7 ", which
// lets a test find one item without mistaking 1 for 11.
QString numberedItems(int count)
{
    QString text;
    for (int n = 1; n <= count; ++n) {
        text += QStringLiteral("%1) Item%1 names the sign the examiner looks for in the chest and abdomen of "
                               "the injured patient.\rA) one\rB) two\r\r")
                    .arg(n);
    }
    return text;
}

// Drawn in blocks of 540 points from (50, 50), one block a page, as a chapter is printed.
QList<int> printInBlocks(TextArea& area, PrinterGraphics& g)
{
    // Collects the y at which each block ended. The loop relies on DrawBlock moving on through the
    // text each time, since EndOfText is its sole way out.
    QList<int> ends;
    StyledTextPrinter printer(area, g, 468);
    while (!printer.EndOfText()) {
        ends << printer.DrawBlock(50, 50, 540);
        // The page changes only while text is left, so no empty page follows the last block.
        if (!printer.EndOfText())
            g.NextPage();
    }
    return ends;
}

}  // namespace

TEST_F(PrintToPdf, StyledAreaPrintsItsTextWithItsStyles)
{
    TextArea& area = *frmPrintBox::instance()->txtPrintBox;
    area.SetTextFont(QStringLiteral("DejaVu Sans"));
    area.SetText(QStringLiteral("Report For The Crew\rThe scene was safe. Vital signs were taken twice."));
    area.SetTextSize(10);
    // The first paragraph bold and red, as a styled area keeps it.
    QTextCursor cursor(area.Document());
    // A new cursor stands at the start of the document, so this selects exactly the first
    // paragraph.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(QColor(255, 0, 0));
    // Merging changes just the weight and colour and keeps the typeface and size set on the area;
    // replacing the format would lose them.
    cursor.mergeCharFormat(heading);
    {
        std::unique_ptr<PrinterGraphics> g = openPrinter();
        g->SetTextFont(QStringLiteral("DejaVu Sans"));
        g->SetTextSize(10);
        g->DrawString(QStringLiteral("Measure"), 50, 300);  // the same face and size by the plain route
        // Declared after the context, so it is destroyed before the context it draws on.
        StyledTextPrinter printer(area, *g, 468);
        EXPECT_FALSE(printer.EndOfText());
        const int end = printer.DrawBlock(50, 100, 540);
        EXPECT_TRUE(printer.EndOfText());
        // The result is where the text ended, not the bottom of the block at 640: two short
        // paragraphs of size 10 take less than 50 points.
        EXPECT_GT(end, 100);
        EXPECT_LT(end, 150);
    }

    const QList<PrintRecord> blocks = recordsOfKind(PrintJobs::LastJobRecords(), QStringLiteral("StyledText"));
    ASSERT_EQ(blocks.size(), 1);
    // Paragraphs set with carriage returns appear in the record separated by line feeds.
    EXPECT_EQ(blocks[0].text,
              QStringLiteral("Report For The Crew\nThe scene was safe. Vital signs were taken twice."));
    // For styled text the recorded y is the top of the block, unlike DrawString, whose y is a
    // baseline.
    EXPECT_EQ(QPoint(blocks[0].x, blocks[0].y), QPoint(50, 100));
    EXPECT_EQ(blocks[0].wrap, 468);
    EXPECT_EQ(blocks[0].size, 10);

    const QString text = pdf::Text(pdfPath());
    EXPECT_LT(text.indexOf(QStringLiteral("Report For The Crew")), text.indexOf(QStringLiteral("Vital signs")));
    const QList<PdfWord> words = pdf::Words(pdfPath());
    // These point into the word list, which must stay unchanged while they are used.
    const PdfWord* measure = nullptr;
    const PdfWord* report = nullptr;
    const PdfWord* scene = nullptr;
    for (const PdfWord& w : words) {
        if (w.text == QStringLiteral("Measure"))
            measure = &w;
        else if (w.text == QStringLiteral("Report"))
            report = &w;
        else if (w.text == QStringLiteral("scene"))
            scene = &w;
    }
    // Stops here if a word is missing, before the pointers are followed.
    ASSERT_TRUE(measure && report && scene);
    // The block's left edge is the text's; the area's size 10 prints as 10 points.
    EXPECT_NEAR(report->xMin, 50, 0.5);
    EXPECT_GE(report->yMin, 100 - 0.5);
    // The height of a word's box depends on face and size. "scene" is taken from the regular body
    // text, so it is comparable with the plain word.
    EXPECT_NEAR(scene->yMax - scene->yMin, measure->yMax - measure->yMin, 0.1);

    // The red heading stays red; the body is not.
    const QImage page = pdf::RenderPage(pdfPath(), 1);
    // Counts clearly red pixels in the rows of the first word. Letter edges blend into the paper,
    // so the limits are loose and more than 20 hits are enough.
    int red = 0;
    for (int y = qFloor(report->yMin); y <= qCeil(report->yMax); ++y) {
        for (int x = 50; x < 200; ++x) {
            const QRgb p = page.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80)
                ++red;
        }
    }
    EXPECT_GT(red, 20);
    for (int y = qFloor(scene->yMin); y <= qCeil(scene->yMax); ++y) {
        for (int x = 50; x < 300; ++x) {
            const QRgb p = page.pixel(x, y);
            EXPECT_FALSE(qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80) << x << ", " << y;
        }
    }
}

TEST_F(PrintToPdf, LongStyledTextContinuesBlockByBlockOverPages)
{
    TextArea& area = *frmPrintBox::instance()->txtPrintBox;
    area.SetText(numberedItems(30));
    area.SetTextSize(10);
    {
        std::unique_ptr<PrinterGraphics> g = openPrinter();
        const QList<int> ends = printInBlocks(area, *g);
        // The text has to be long enough for a first, a middle and a last block, as each continues
        // differently.
        ASSERT_GE(ends.size(), 3);
        for (int end : ends)
            EXPECT_LE(end, 50 + 540);
    }

    const QList<PrintRecord> records = PrintJobs::LastJobRecords();
    const QList<PrintRecord> blocks = recordsOfKind(records, QStringLiteral("StyledText"));
    // Joined with spaces and then simplified, the pieces compare without regard to line breaks at
    // block edges, while a lost, doubled or swapped word still shows.
    QStringList texts;
    for (int i = 0; i < blocks.size(); ++i) {
        // printInBlocks puts one block on a page, so block i belongs on page i + 1.
        EXPECT_EQ(blocks[i].page, i + 1);
        EXPECT_EQ(QPoint(blocks[i].x, blocks[i].y), QPoint(50, 50));
        EXPECT_LE(blocks[i].height, 540);
        texts << blocks[i].text;
    }
    // Every line once, in order: the blocks put together give the whole text back.
    EXPECT_EQ(texts.join(u' ').simplified(), text::ToDisplayLines(area.Text()).simplified());

    // One page a block, nothing after the last; every word inside its block.
    EXPECT_EQ(pdf::PageCount(pdfPath()), blocks.size());
    const QList<PdfWord> words = pdf::Words(pdfPath());
    // The limits are the block's edges, 50 to 590 down and 50 to 518 across, with half a point of
    // tolerance.
    for (const PdfWord& w : words) {
        EXPECT_GE(w.yMin, 50 - 0.5) << qPrintable(w.text);
        EXPECT_LE(w.yMax, 50 + 540 + 0.5) << qPrintable(w.text);
        EXPECT_GE(w.xMin, 50 - 0.5);
        EXPECT_LE(w.xMax, 50 + 468 + 0.5);
    }
    const QString text = pdf::Text(pdfPath());
    int at = 0;
    for (int n = 1; n <= 30; ++n) {
        // The space after the number keeps "1) Item1 " from matching item 10, and searching from
        // the last hit checks the order.
        const int found = text.indexOf(QStringLiteral("%1) Item%1 ").arg(n), at);
        ASSERT_GE(found, 0) << n;
        at = found;
    }
}

TEST_F(PrintToPdf, FlowingStyledTextTellsWhereItEnded)
{
    TextArea& area = *frmPrintBox::instance()->txtPrintBox;
    area.SetText(numberedItems(12));
    area.SetTextSize(12);
    std::unique_ptr<PrinterGraphics> g = openPrinter();
    StyledTextPrinter printer(area, *g, 468);
    // The first block starts at 400 and may reach 730, so it is at most 330 high. Later blocks
    // start at 50 on new pages.
    const int end = printer.DrawFlowing(50, 400, 730, 50);
    EXPECT_TRUE(printer.EndOfText());

    const QList<PrintRecord> blocks = recordsOfKind(g->Records(), QStringLiteral("StyledText"));
    ASSERT_GE(blocks.size(), 2);
    EXPECT_EQ(blocks.first().y, 400);
    EXPECT_LE(blocks.first().height, 330);
    EXPECT_EQ(blocks.last().y, 50);
    // The context is left on the page of the last block, so a caller can go on drawing below the
    // returned y.
    EXPECT_EQ(blocks.last().page, g->Page());
    EXPECT_EQ(end, 50 + blocks.last().height);
}

TEST_F(PrintToPdf, EmptyAreaDrawsNoBlock)
{
    TextArea& area = *frmPrintBox::instance()->txtPrintBox;
    std::unique_ptr<PrinterGraphics> g = openPrinter();
    StyledTextPrinter printer(area, *g, 468);
    EXPECT_TRUE(printer.EndOfText());
    // With no text left to draw, the returned end is the top that was passed in.
    EXPECT_EQ(printer.DrawBlock(50, 50, 540), 50);
    EXPECT_TRUE(g->Records().isEmpty());
}

// Styled text pasted from another program may name a picture by path: the print shows a blank
// there and never reads the file.
TEST_F(PrintToPdf, APictureNamedInAStyledAreaIsNeverOpenedByItsPrint)
{
    // Created before the print and alive until after it, so an opening at any point in between is
    // noticed.
    const UnopenedPipe pipe;
    TextArea& area = *frmPrintBox::instance()->txtPrintBox;
    area.SetText(QStringLiteral("Pasted "));
    QTextCursor end(area.Document());
    end.movePosition(QTextCursor::End);
    end.insertHtml(QStringLiteral("<img src=\"%1\"> words").arg(pipe.Path()));
    {
        std::unique_ptr<PrinterGraphics> g = openPrinter();
        StyledTextPrinter printer(area, *g, 468);
        printer.DrawBlock(50, 50, 540);
        // Shows that the part with the picture was really laid out; otherwise an unopened file
        // would prove nothing.
        EXPECT_TRUE(printer.EndOfText());
    }
    // Checked once the context is gone, so the writing of the PDF is covered as well.
    EXPECT_FALSE(pipe.Opened()) << "the print opened the file a picture in the text names";
}
