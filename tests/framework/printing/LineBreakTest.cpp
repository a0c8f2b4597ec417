// The line breaker: a line takes words while the line, measured whole, fits the wrap width;
// a word wider than the width is cut where it no longer fits. Checked against that rule applied
// literally, for texts where measuring words one by one could mislead it.

#include "PrintFixture.h"

#include <QFontMetricsF>

namespace {

// Measures the whole candidate line anew for each word, and the whole prefix for each letter. That
// is slow, but kerning and tabs make the width of a line differ from the sum of its pieces.
QStringList breakLiterally(const QString& text, int wrap, const QFontMetricsF& m)
{
    QStringList lines;
    // The copy is needed because replace works in place. Two breaks in a row give an empty
    // paragraph, which stays as an empty line.
    for (const QString& paragraph : QString(text).replace(u'\r', u'\n').split(u'\n')) {
        // A paragraph that fits is kept untouched, leading spaces included.
        if (m.horizontalAdvance(paragraph) <= wrap) {
            lines << paragraph;
            continue;
        }
        QString line;
        for (const QString& word : paragraph.split(u' ')) {
            // Doubled spaces split into empty words and are joined back as they were. At the start
            // of a line an empty word leaves the line empty, so a wrapped paragraph loses its
            // leading spaces.
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (m.horizontalAdvance(candidate) <= wrap) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line = word;
            // At least one letter is cut off each round and a single letter is left alone, so the
            // loop ends even if one letter is wider than the wrap.
            while (m.horizontalAdvance(line) > wrap && line.size() > 1) {
                int fit = 1;
                while (fit < line.size() && m.horizontalAdvance(line.left(fit + 1)) <= wrap)
                    ++fit;
                lines << line.left(fit);
                // The rest of the cut word stays open, so the next words can join it.
                line = line.mid(fit);
            }
        }
        // May add an empty line: a trailing space that no longer fits closes the line and leaves
        // nothing after it.
        lines << line;
    }
    return lines;
}

}  // namespace

TEST_F(PrintToPdf, LinesBreakWhereTheWholeLineNoLongerFits)
{
    const QString texts[] = {
        QStringLiteral("AVATAR WAVY Tea. Yay, LT AT TV To Vo Wa Ye P. F. \"Quoted\" (paren) AWAY VAT TAVY"),
        QStringLiteral("  leading spaces,  doubled  spaces and a trailing one "),
        QStringLiteral("Tabs\tstand\twhere\tthe\tline\tputs\tthem\tand\tso\ttheir\twidth\tchanges\twith\tthe\tline"),
        QStringLiteral("A word far too wide: Pneumonoultramicroscopicsilicovolcanoconiosisandthensomemoreletters end"),
        QStringLiteral("First paragraph of a few words\rsecond one that runs on for a while longer than the first\r\rEnd"),
        QStringLiteral("Ünïcödé wörds ñ café naïve façade — dashes – and “quotes” between æsthetic œuvres"),
        // A word of many lines, its letters of every width and kerned pairs, between short ones.
        QStringLiteral("Before ") + QStringLiteral("WiAVTolmYay.").repeated(60) + QStringLiteral(" after"),
    };
    std::unique_ptr<PrinterGraphics> g = openPrinter();
    ASSERT_TRUE(g);
    for (const int size : {7, 10, 15}) {
        for (const bool bold : {false, true}) {
            g->SetTextSize(size);
            g->SetBold(bold);
            // Taken after size and weight are set, so both breakers measure with the same font.
            const QFontMetricsF metrics(g->CurrentFont());
            for (const QString& text : texts) {
                // Widths 60 to 256 in steps of 7 are 29, which with 7 texts and 6 fonts makes 1218
                // cases.
                for (int wrap = 60; wrap <= 260; wrap += 7) {
                    SCOPED_TRACE(qPrintable(QStringLiteral("size %1%2, wrap %3: %4")
                                                .arg(size)
                                                .arg(bold ? QStringLiteral(" bold") : QString())
                                                .arg(wrap)
                                                .arg(text)));
                    const QStringList expected = breakLiterally(text, wrap, metrics);
                    ASSERT_EQ(g->WrapLines(text, wrap), expected);
                    qreal widest = 0;
                    for (const QString& line : expected)
                        widest = std::max(widest, metrics.horizontalAdvance(line));
                    // Rounded up, so 100.2 gives 101 and the line still fits a whole-number width.
                    EXPECT_EQ(g->WidestLine(text, wrap), static_cast<int>(std::ceil(widest)));
                    EXPECT_EQ(g->StringHeight(text, wrap), expected.size() * g->TextHeight());
                }
            }
        }
    }
}
