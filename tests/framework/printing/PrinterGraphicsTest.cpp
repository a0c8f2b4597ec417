// The printer context: page points from the paper's corner, measures that agree with what is
// drawn, pages, pictures and the record of every call, checked on the PDF itself.

#include "PrintFixture.h"

#include "framework/Picture.h"

#include <QPageSize>
#include <QPrinter>
#include <QSet>

namespace {

// The foot line shares this colour with the title, while the page number and the body text use the
// other one.
const QColor kTitleColor(255, 0, 0);
const QColor kTextColor(51, 51, 51);
const QString kFootLine = QStringLiteral("Covemark Software");

// Lays out the fixed parts of a page. It leaves size 10 and the text colour set on the context,
// and the caller's body text relies on that, since the caller sets no style of its own.
void drawPageHead(PrinterGraphics& g, const QString& title, int pageNumber)
{
    g.SetTextSize(15);
    g.SetForeColor(kTitleColor);
    g.DrawString(title, 50, 20);
    g.SetTextSize(10);
    // Drawn before the colour changes, so the foot line comes out in the title colour; the test
    // checks this on the records.
    g.DrawString(kFootLine, 50, 730);
    g.SetForeColor(kTextColor);
    g.DrawString(QString::number(pageNumber), 300, 730);
}

QString question(int n)
{
    // The one arg() call fills every %1, so question(7) starts with "7) Question7". The long text
    // makes the block wrap, which the height arithmetic needs.
    return QStringLiteral("%1) Question%1 asks about the patient who needs care at the scene, and the long "
                          "text wraps onto more lines of the page so that it takes room.")
        .arg(n);
}

QString firstWord(const QString& text)
{
    // Cuts at the first space and then at the first carriage return, so "first\rthen breathing"
    // gives "first". wordAt compares whole words, so a longer piece would not match.
    return text.section(u' ', 0, 0).section(u'\r', 0, 0);
}

}  // namespace

// The page procedure of the program's flowing prints: page head, body from y 50 wrapped at
// 468, a new page when the next block and its reserve would not fit.
TEST_F(PrintToPdf, FlowingPrintPutsPageHeadsAndBodyWhereDrawn)
{
    const QString title = QStringLiteral("Chapter Test");
    {
        // The inner block ends the context's life before the records and the PDF are read, because
        // the job is handed over when the context goes.
        std::unique_ptr<PrinterGraphics> g = openPrinter();
        ASSERT_TRUE(g);
        // Letter paper in points: 8.5 x 72 = 612 and 11 x 72 = 792.
        EXPECT_EQ(g->Width(), 612);
        EXPECT_EQ(g->Height(), 792);
        int page = 1;
        drawPageHead(*g, title, page);
        int y = 50;
        for (int n = 1; n <= 20; ++n) {
            // The comparison is strict, so an exact fit stays on the page. With a line height of
            // 12 the reserve is 156, and a block 24 high still fits at y 612, as 612 + 24 + 156 =
            // 792.
            if (g->Height() < y + g->StringHeight(question(n), 468) + 13 * g->TextHeight()) {
                g->NextPage();
                // The head comes right after the page change because it also puts back the size
                // and colour for the body text that follows.
                drawPageHead(*g, title, ++page);
                y = 50;
            }
            g->DrawString(question(n), 50, y, 468);
            // Moves on by the measured height plus one empty line. If the measure disagreed with
            // what was drawn, blocks would overlap or drift apart.
            y += g->StringHeight(question(n), 468) + g->TextHeight();
        }
    }  // the program lets its context go at the end of the handler

    const QList<PrintRecord> records = PrintJobs::LastJobRecords();
    ASSERT_EQ(PrintJobs::LastJobOutputFile(), pdfPath());
    const QList<PrintRecord> pageBreaks = recordsOfKind(records, QStringLiteral("NextPage"));
    ASSERT_EQ(pageBreaks.size(), 1);
    // The record of a page change carries the number of the page it starts, not of the one it
    // leaves.
    EXPECT_EQ(pageBreaks[0].page, 2);

    // The page heads, as recorded.
    int titles = 0;
    int footLines = 0;
    // Texts are told apart by content first and then by position: x 300 belongs to the page number
    // alone, and what is left over must be a question.
    for (const PrintRecord& r : recordsOfKind(records, QStringLiteral("DrawString"))) {
        if (r.text == title) {
            ++titles;
            EXPECT_EQ(QPoint(r.x, r.y), QPoint(50, 20));
            EXPECT_EQ(r.size, 15);
            // Text drawn without a wrap width is recorded with a wrap of 0.
            EXPECT_EQ(r.wrap, 0);
            EXPECT_EQ(r.color, kTitleColor);
        } else if (r.text == kFootLine) {
            ++footLines;
            EXPECT_EQ(QPoint(r.x, r.y), QPoint(50, 730));
            EXPECT_EQ(r.size, 10);
            EXPECT_EQ(r.color, kTitleColor);
        } else if (r.x == 300) {
            EXPECT_EQ(r.text, QString::number(r.page));
            EXPECT_EQ(r.y, 730);
            EXPECT_EQ(r.size, 10);
            EXPECT_EQ(r.color, kTextColor);
        } else {
            EXPECT_EQ(r.x, 50);
            EXPECT_EQ(r.wrap, 468);
            EXPECT_EQ(r.color, kTextColor);
        }
    }
    EXPECT_EQ(titles, 2);
    EXPECT_EQ(footLines, 2);

    // The paper: two Letter pages, every recorded text where it was recorded.
    EXPECT_EQ(pdf::PageCount(pdfPath()), 2);
    const QSizeF paper = pdf::PageSize(pdfPath());
    EXPECT_NEAR(paper.width(), 612, 0.5);
    EXPECT_NEAR(paper.height(), 792, 0.5);
    const QList<PdfWord> words = pdf::Words(pdfPath());
    for (const PrintRecord& r : recordsOfKind(records, QStringLiteral("DrawString"))) {
        // The recorded y is the baseline of the first line, so looking for the first word there
        // ties each record to its place on paper. A null result means no such word was found.
        EXPECT_TRUE(wordAt(words, r.page, firstWord(r.text), r.x, r.y))
            << qPrintable(r.text) << " on page " << r.page << " at " << r.x << ", " << r.y;
    }

    // Read back in order: page 1 with its head, then page 2 with its head.
    const QString text = pdf::Text(pdfPath());
    // The second title has to follow the first foot line, which shows that the page change falls
    // between the two heads.
    const QStringList inOrder = {title, QStringLiteral("1) Question1"), kFootLine, title, QStringLiteral("Question20"),
                                 kFootLine};
    int at = 0;
    for (const QString& expected : inOrder) {
        // A miss gives -1. The assertion stops the test there, before a wrong start position could
        // be worked out from it.
        const int found = text.indexOf(expected, at);
        ASSERT_GE(found, 0) << "missing or out of order: " << qPrintable(expected);
        at = found + expected.size();
    }
    EXPECT_TRUE(wordAt(words, 1, QStringLiteral("1"), 300, 730));
    EXPECT_TRUE(wordAt(words, 2, QStringLiteral("2"), 300, 730));
}

// StringHeight is what the drawn lines take: as many lines as the line breaker gives, one
// TextHeight apart, each no wider than the wrap width, carriage returns starting new lines.
TEST_F(PrintToPdf, MeasuredHeightIsTheDrawnHeight)
{
    // One carriage return breaks a line and the pair before "End" leaves an empty line. With the
    // long sentence wrapping at least once, that makes five lines or more.
    const QString text = QStringLiteral(
        "Assess the airway first\rthen breathing and circulation, and keep reassessing the patient every "
        "few minutes while the transport goes on and the crew hands over to the receiving staff.\r\rEnd");
    const QList<int> sizes = {8, 10, 12, 15, 24};
    // Keeps the measures taken while the context was open, for comparison with the PDF once the
    // context is gone.
    struct Expected {
        QStringList lines;
        int lineHeight;
        int height;
    };
    QList<Expected> expected;
    {
        std::unique_ptr<PrinterGraphics> g = openPrinter();
        ASSERT_TRUE(g);
        for (int i = 0; i < sizes.size(); ++i) {
            // Each size gets its own page, so the size at index i is looked up on page i + 1.
            if (i > 0)
                g->NextPage();
            g->SetTextSize(sizes[i]);
            // Measured after the size is set and before drawing, so that measures and drawing
            // share the same style.
            expected.append({g->WrapLines(text, 300), g->TextHeight(), g->StringHeight(text, 300)});
            g->DrawString(text, 50, 60, 300);
            EXPECT_EQ(g->Records().last().height, expected.last().height);
        }
    }

    const QList<PdfWord> words = pdf::Words(pdfPath());
    for (int i = 0; i < sizes.size(); ++i) {
        const int page = i + 1;
        const Expected& e = expected[i];
        SCOPED_TRACE(sizes[i]);
        EXPECT_EQ(e.height, e.lines.size() * e.lineHeight);
        EXPECT_GE(e.lines.size(), 5);  // wrapped, and the empty line kept
        for (int line = 0; line < e.lines.size(); ++line) {
            // An empty line has no word to look for, but it still counts in the line index and so
            // pushes the lines after it down.
            if (e.lines[line].isEmpty())
                continue;
            EXPECT_TRUE(wordAt(words, page, firstWord(e.lines[line]), 50, 60 + line * e.lineHeight))
                << "line " << line << ": " << qPrintable(e.lines[line]);
        }
        for (const PdfWord& w : words) {
            if (w.page == page) {
                // The right limit is the left edge plus the wrap width, 350, with half a point of
                // tolerance.
                EXPECT_LE(w.xMax, 50 + 300 + 0.5) << qPrintable(w.text);
            }
        }
    }
}

// The page number moves on at once with NextPage, while the paper follows later. A page change
// with nothing drawn after it adds no sheet, but empty pages before a drawn one are kept so that
// the numbers still match.
TEST_F(PrintToPdf, PagesGoToPaperOnlyWhenDrawnOn)
{
    {
        std::unique_ptr<PrinterGraphics> g = openPrinter(QStringLiteral("trailing.pdf"));
        g->DrawString(QStringLiteral("Card"), 150, 75, 288);
        g->NextPage();  // after the fourth card of a full page
        EXPECT_EQ(g->Page(), 2);
    }
    EXPECT_EQ(pdf::PageCount(pdfPath(QStringLiteral("trailing.pdf"))), 1);

    {
        std::unique_ptr<PrinterGraphics> g = openPrinter(QStringLiteral("leading.pdf"));
        g->NextPage();
        // Pages 1 and 2 stay blank, yet both must be in the PDF because page 3 is drawn on.
        g->NextPage();
        g->DrawString(QStringLiteral("Third"), 50, 50);
    }
    const QString leading = pdfPath(QStringLiteral("leading.pdf"));
    EXPECT_EQ(pdf::PageCount(leading), 3);
    EXPECT_TRUE(wordAt(pdf::Words(leading), 3, QStringLiteral("Third"), 50, 50));
    EXPECT_EQ(PrintJobs::LastJobRecords().last().page, 3);
    // One finished job for each of the two contexts closed above.
    EXPECT_EQ(PrintJobs::FinishedCount(), 2);
}

// A drawn text's record gives the width of its widest line as measured in the style it was drawn
// in, whether read from the context or from the finished job.
TEST_F(PrintToPdf, DrawnTextsRecordTheWidthOfTheirWidestLine)
{
    // A wrap of 0 leaves lines unbroken except at carriage returns.
    struct Style {
        QString face;
        int size;
        bool bold, italic, underline;
        int wrap;
    };
    // The long last word cannot fit in 120 points at size 24. However the breaker treats it, the
    // recorded and the measured width have to agree.
    const QString text = QStringLiteral("Assess the airway first\rthen breathing and circulation, and keep "
                                        "reassessing the patient every few minutes; Supercalifragilisticexpialidocious");
    // The last style repeats the second after others have been in effect, so a width carried over
    // from another style would show up.
    const Style styles[] = {
        {QStringLiteral("System"), 0, false, false, false, 0},      {QStringLiteral("System"), 10, false, false, false, 200},
        {QStringLiteral("Serif"), 15, true, false, false, 300},     {QStringLiteral("Sans"), 12, false, true, true, 468},
        {QStringLiteral("Monospace"), 24, true, true, false, 120},  {QStringLiteral("System"), 10, false, false, false, 200},
    };
    QList<int> measured;
    std::unique_ptr<PrinterGraphics> g = openPrinter();
    for (const Style& style : styles) {
        g->SetTextFont(style.face);
        g->SetTextSize(style.size);
        g->SetBold(style.bold);
        g->SetItalic(style.italic);
        g->SetUnderline(style.underline);
        g->DrawString(text, 50, 50, style.wrap);
        // Measured before the next round changes the style, since WidestLine works with the
        // settings then in effect.
        measured << g->WidestLine(text, style.wrap);
    }
    QList<int> recorded;
    // The context holds one record for each style, as the setters add none, so both lists line up
    // by index.
    for (const PrintRecord& record : g->Records())
        recorded << record.width;
    EXPECT_EQ(recorded, measured);
    // Ending the context finishes the job; the same widths must then come from the finished job's
    // records.
    g.reset();
    recorded.clear();
    for (const PrintRecord& record : PrintJobs::LastJobRecords())
        recorded << record.width;
    EXPECT_EQ(recorded, measured);
    EXPECT_GT(measured[0], measured[1]) << "unwrapped lines are the widest";
}

// After Finish the context takes no more drawing: later calls leave no record, and destroying it
// does not count the job a second time.
TEST_F(PrintToPdf, FinishHandsTheJobOverOnce)
{
    std::unique_ptr<PrinterGraphics> g = openPrinter();
    g->DrawString(QStringLiteral("Only"), 50, 50);
    g->Finish();
    EXPECT_TRUE(g->Finished());
    EXPECT_EQ(PrintJobs::FinishedCount(), 1);
    EXPECT_EQ(pdf::PageCount(pdfPath()), 1);

    // Both calls and the reset go to a context that is already finished. The single record "Only"
    // checked below shows that they had no effect on the job.
    g->DrawString(QStringLiteral("Late"), 50, 80);
    g->NextPage();
    g.reset();
    EXPECT_EQ(PrintJobs::FinishedCount(), 1);
    ASSERT_EQ(PrintJobs::LastJobRecords().size(), 1);
    EXPECT_EQ(PrintJobs::LastJobRecords()[0].text, QStringLiteral("Only"));
}

// A chapter or term typed in another script prints as its own letters, not as empty boxes.
TEST_F(PrintToPdf, TextBeyondLatinPrintsReadably)
{
    const QStringList texts = {QStringLiteral("急救护理"), QStringLiteral("きゅうきゅう"), QStringLiteral("Ĺéčša")};
    std::unique_ptr<PrinterGraphics> g = openPrinter();
    int y = 50;
    // y is raised before it is used, so the baselines are 80, 110 and 140.
    for (const QString& text : texts)
        g->DrawString(text, 50, y += 30);
    g->Finish();
    // Reading the characters back shows that the PDF ties its glyphs to the letters typed, which a
    // row of placeholder boxes would not do.
    const QString printed = pdf::Text(pdfPath());
    for (const QString& text : texts)
        EXPECT_TRUE(printed.contains(text)) << text.toStdString() << " in " << printed.toStdString();
}

// Points are measured from the paper's edge on whatever paper the dialog chose.
TEST_F(PrintToPdf, OriginIsThePaperCornerOnAnyPaper)
{
    // The printer is built by hand here because the test needs A4. The context takes ownership of
    // it, so the local pointer is empty after the move.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfPath());
    printer->setPageSize(QPageSize(QPageSize::A4));
    PrinterGraphics g(std::move(printer));
    // A4 measures 595.28 x 841.89 points, and the context gives the nearest whole numbers, 595 and
    // 842.
    EXPECT_EQ(g.Width(), 595);
    EXPECT_EQ(g.Height(), 842);
    g.SetForeColor(Qt::blue);
    // Squares in two opposite corners show both errors: an origin at the printer's margin would
    // move the first one inwards and push the second one off the paper.
    g.FillRect(0, 0, 20, 20);
    g.FillRect(g.Width() - 20, g.Height() - 20, 20, 20);
    g.FillRect(300, 400, 10, 10);
    // Finished explicitly because g stays in scope and its width and height are still used below,
    // while the PDF must already be complete.
    g.Finish();

    const QSizeF paper = pdf::PageSize(pdfPath());
    EXPECT_NEAR(paper.width(), 595.28, 0.5);
    EXPECT_NEAR(paper.height(), 841.89, 0.5);
    const QImage page = pdf::RenderPage(pdfPath(), 1);
    ASSERT_FALSE(page.isNull());
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb white = qRgb(255, 255, 255);
    // The rendered page is read at one pixel to the point. The samples lie well inside or outside
    // the shapes, away from blended edges, so exact colours can be compared.
    EXPECT_EQ(page.pixel(3, 3), blue);
    EXPECT_EQ(page.pixel(25, 25), white);
    EXPECT_EQ(page.pixel(g.Width() - 5, g.Height() - 5), blue);
    // The corner square starts at (575, 822), so the sample at (570, 817) lies just outside it.
    EXPECT_EQ(page.pixel(g.Width() - 25, g.Height() - 25), white);
    EXPECT_EQ(page.pixel(305, 405), blue);
    // The square covers 300 to 310 across and 400 to 410 down, so 312 is two points beyond it on
    // either axis.
    EXPECT_EQ(page.pixel(312, 405), white);
    EXPECT_EQ(page.pixel(305, 412), white);
}

// A picture 40 x 20, red on its left half and blue on its right, drawn at its own size
// (one pixel to one point), scaled, and a part of it scaled.
TEST_F(PrintToPdf, PicturesLandUnscaledAndScaled)
{
    // A 32-bit format lets setPixel take a colour value directly; an indexed one would need a
    // palette index.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 20; ++y) {
        for (int x = 20; x < 40; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    }
    const Picture picture(image);
    {
        std::unique_ptr<PrinterGraphics> g = openPrinter();
        g->DrawPicture(picture, 50, 100);
        // The first four numbers are the target rectangle and the last four the part of the
        // picture to take, here the whole 40 x 20.
        g->DrawPicture(picture, 200, 100, 160, 80, 0, 0, 40, 20);
        // The source starts at x 20, so the red half is left out.
        g->DrawPicture(picture, 50, 300, 100, 100, 20, 0, 20, 20);
    }

    const QList<PrintRecord> pictures = recordsOfKind(PrintJobs::LastJobRecords(), QStringLiteral("DrawPicture"));
    ASSERT_EQ(pictures.size(), 3);
    // The record keeps the target rectangle on the page, not the source part.
    EXPECT_EQ(QRect(pictures[0].x, pictures[0].y, pictures[0].width, pictures[0].height), QRect(50, 100, 40, 20));
    EXPECT_EQ(QRect(pictures[1].x, pictures[1].y, pictures[1].width, pictures[1].height), QRect(200, 100, 160, 80));
    EXPECT_EQ(QRect(pictures[2].x, pictures[2].y, pictures[2].width, pictures[2].height), QRect(50, 300, 100, 100));

    // A PDF may store a repeated image once, so the test asks for at least one and not for three.
    EXPECT_GE(pdf::Images(pdfPath()).size(), 1);
    const QImage page = pdf::RenderPage(pdfPath(), 1);
    ASSERT_FALSE(page.isNull());
    // Loose limits allow for slight colour shifts from scaling, whereas white must be exact
    // because nothing is drawn there.
    const auto isRed = [&](int x, int y) { return qRed(page.pixel(x, y)) > 200 && qBlue(page.pixel(x, y)) < 60; };
    const auto isBlue = [&](int x, int y) { return qBlue(page.pixel(x, y)) > 200 && qRed(page.pixel(x, y)) < 60; };
    const auto isWhite = [&](int x, int y) { return page.pixel(x, y) == qRgb(255, 255, 255); };
    // Unscaled: 40 x 20 points.
    EXPECT_TRUE(isRed(55, 110));
    // The picture spans x 50 to 90 and changes colour at 70, so 55 is red, 85 blue and 95 bare
    // paper.
    EXPECT_TRUE(isBlue(85, 110));
    EXPECT_TRUE(isWhite(95, 110));
    EXPECT_TRUE(isWhite(60, 125));
    // Scaled four times: 160 x 80 points.
    EXPECT_TRUE(isRed(210, 170));
    // Spans x 200 to 360 and y 100 to 180 with the colour change at 280. At y 170 there is colour
    // only if the height was scaled too.
    EXPECT_TRUE(isBlue(350, 170));
    EXPECT_TRUE(isWhite(365, 140));
    EXPECT_TRUE(isWhite(250, 185));
    // The blue half alone, stretched to 100 x 100.
    EXPECT_TRUE(isBlue(55, 305));
    // Blue near both opposite corners shows that the half fills the whole square, from (50, 300)
    // to (150, 400).
    EXPECT_TRUE(isBlue(145, 395));
    EXPECT_TRUE(isWhite(155, 350));
}

TEST_F(PrintToPdf, EveryCallIsRecordedWithTheSettingsInEffect)
{
    std::unique_ptr<PrinterGraphics> g = openPrinter();
    g->SetTextFont(QStringLiteral("DejaVu Serif"));
    g->SetTextSize(12);
    g->SetBold(true);
    g->SetForeColor(QColor(0, 128, 0));
    g->DrawString(QStringLiteral("Bold\rtwo lines"), 60, 70, 200);
    // Read while bold is still on, because the recorded height of the two-line text is checked
    // against it.
    const int boldLineHeight = g->TextHeight();
    g->SetBold(false);
    g->DrawLine(10, 20, 30, 40);
    g->DrawRect(1, 2, 3, 4);
    g->FillRect(5, 6, 7, 8);
    g->NextPage();
    g->DrawOval(9, 10, 11, 12);
    g->FillOval(13, 14, 15, 16);

    const QList<PrintRecord>& records = g->Records();
    // One text, three shapes, one page change and two ovals make seven; the style setters add no
    // records.
    ASSERT_EQ(records.size(), 7);
    const PrintRecord& s = records[0];
    EXPECT_EQ(s.kind, QStringLiteral("DrawString"));
    EXPECT_EQ(s.text, QStringLiteral("Bold\rtwo lines"));
    EXPECT_EQ(QPoint(s.x, s.y), QPoint(60, 70));
    EXPECT_EQ(s.wrap, 200);
    EXPECT_EQ(s.font, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(s.size, 12);
    EXPECT_TRUE(s.bold);
    EXPECT_EQ(s.color, QColor(0, 128, 0));
    EXPECT_EQ(s.height, 2 * boldLineHeight);

    // For a line, width and height hold the third and fourth arguments as passed, 30 and 40, and
    // not a difference such as 20 and 20.
    struct Shape {
        const char* kind;
        int page;
        QRect geometry;
    };
    const Shape shapes[] = {
        {"DrawLine", 1, QRect(QPoint(10, 20), QSize(30, 40))},
        {"DrawRect", 1, QRect(1, 2, 3, 4)},
        {"FillRect", 1, QRect(5, 6, 7, 8)},
        {"NextPage", 2, QRect()},
        {"DrawOval", 2, QRect(9, 10, 11, 12)},
        {"FillOval", 2, QRect(13, 14, 15, 16)},
    };
    for (int i = 0; i < 6; ++i) {
        // Record 0 is the text, so shape i is found at i + 1.
        const PrintRecord& r = records[i + 1];
        EXPECT_EQ(r.kind, QLatin1String(shapes[i].kind));
        EXPECT_EQ(r.page, shapes[i].page);
        EXPECT_FALSE(r.bold);
        // A page change has no geometry to compare; its page number and bold flag are still
        // checked.
        if (r.kind != QStringLiteral("NextPage")) {
            EXPECT_EQ(QRect(r.x, r.y, r.width, r.height), shapes[i].geometry) << shapes[i].kind;
        }
    }
}
