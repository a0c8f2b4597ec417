// A drag across the review of a long chapter, given as the window system gives it: it chooses the
// text between its press and its release, shows it chosen, and lays out no line but those shown,
// however long the chapter.

#include "review/ReviewFixture.h"
#include "support/Patience.h"
#include "support/RealInput.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <functional>

namespace {

// The Cardiac chapter's rows copied over `doublings` times: 6 << doublings entries.
void LengthenCardiac(int doublings)
{
    for (int i = 0; i < doublings; ++i)
        BankTest::Execute(QStringLiteral(
            "INSERT INTO Questions (Chapter, Call, QNUM, Question, Answer, A, B, C, D, Teach) "
            "SELECT Chapter, Call, QNUM, Question, Answer, A, B, C, D, Teach FROM Questions WHERE Chapter = 'Cardiac'"));
}

// The editor behind the review's text, whichever kind it is.
struct ReviewEditor {
    QAbstractScrollArea* area;
    QTextDocument* document;
    std::function<int(QPoint)> positionAt;   // the character position under a point of the view
};

ReviewEditor editorOf(frmRead* r)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(r->txtRead->widget()))
        return {plain, plain->document(), [plain](QPoint at) { return plain->cursorForPosition(at).position(); }};
    auto* styled = qobject_cast<QTextEdit*>(r->txtRead->widget());
    return {styled, styled->document(), [styled](QPoint at) { return styled->cursorForPosition(at).position(); }};
}

// The rows of the view drawn in the selection's colour (either colour group's).
QList<int> highlightedRows(QWidget* view)
{
    const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPalette palette = view->palette();
    const QRgb active = palette.color(QPalette::Active, QPalette::Highlight).rgb();
    const QRgb inactive = palette.color(QPalette::Inactive, QPalette::Highlight).rgb();
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [&](QRgb p) { return p == active || p == inactive; }))
            rows.append(y);
    }
    return rows;
}

}  // namespace

using ReviewDragTest = ReviewTest;

TEST_F(ReviewDragTest, ADragChoosesTheTextBetweenPressAndReleaseShowsItAndLaysOutOnlyWhatIsShown)
{
    LengthenCardiac(9);
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    frmRead* r = OpenReview(w);
    ASSERT_TRUE(r);
    const ReviewEditor editor = editorOf(r);
    ASSERT_TRUE(editor.area);
    QWidget* view = editor.area->viewport();
    ASSERT_GT(editor.document->blockCount(), 10000);
    EXPECT_TRUE(highlightedRows(view).isEmpty());

    const QPoint from(2, 5);
    const QPoint to(view->width() / 2, view->height() / 2);
    const int start = editor.positionAt(from);
    const int end = editor.positionAt(to);
    ASSERT_GT(end, start + Numbered().first().size());
    real::Drag(view, from, to);
    ASSERT_TRUE(patience::WaitFor([&] { return r->txtRead->SelLength() == end - start; }))
        << r->txtRead->SelLength() << " chosen, " << end - start << " between press and release";

    EXPECT_EQ(r->txtRead->SelStart(), start);
    EXPECT_EQ(r->txtRead->SelText(), r->txtRead->Text().mid(start, end - start));
    const QList<int> rows = highlightedRows(view);
    ASSERT_FALSE(rows.isEmpty()) << "the choice is not drawn";
    EXPECT_LE(rows.first(), from.y());
    EXPECT_GE(rows.last(), to.y() - view->fontMetrics().height());
    EXPECT_LE(rows.last(), to.y() + view->fontMetrics().height());
    // Each move would otherwise lay the whole chapter out, and cost as much as the longest text:
    // the lines laid out are those shown and a few more, and the chapter's middle is not among them.
    int laidOut = 0;
    for (QTextBlock block = editor.document->begin(); block.isValid(); block = block.next())
        laidOut += block.layout()->lineCount() > 0;
    const int linesShown = view->height() / view->fontMetrics().lineSpacing() + 1;
    EXPECT_LE(laidOut, 4 * linesShown) << "of " << editor.document->blockCount() << " paragraphs";
    EXPECT_EQ(editor.document->findBlockByNumber(editor.document->blockCount() / 2).layout()->lineCount(), 0);
}
