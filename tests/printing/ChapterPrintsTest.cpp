// The main window's three hidden chapter prints: the refusal of the whole bank, the plain
// chapter print without page heads, the flowing print from the shown question with notes, and
// the print composed in the hidden text area and printed in blocks.

#include "PrintsFixture.h"

namespace {

// The message that each of the three buttons must show instead of printing.
const QString kOneChapter = QStringLiteral("Covemark Recommends That You Print One Chapter At A Time");

}  // namespace

// The refusal depends on the filter text in txtK, compared without regard to case, and comes
// before any print dialog or move in the set.
TEST_F(PrintsTest, ChapterPrintsRefuseTheWholeBankInAnyCapitals)
{
    frmMain* main = Launch(QStringLiteral("Answers"));
    ASSERT_TRUE(main);
    for (const char* filter : {"All", "all", "ALL"}) {
        SCOPED_TRACE(filter);
        // Drops the messages of the round before, so the counts below belong to one filter.
        Responder().Clear();
        main->txtK->SetText(QString::fromLatin1(filter));
        for (PushButton* button : {main->cmdPrint2, main->PushButton2, main->cmdPrint})
            button->Push();
        EXPECT_EQ(Responder().Texts(), QStringList({kOneChapter, kOneChapter, kOneChapter}));
        // The three messages account for all three requests, so none of the buttons went on to ask
        // for a printer.
        EXPECT_EQ(Responder().Requests().size(), 3) << "no print dialog";
    }
    EXPECT_EQ(PrintJobs::FinishedCount(), 0);
    EXPECT_EQ(main->txtQuestion->Text(), QStringLiteral("Capital A?"));
}

// Each question is five strings: its line and four choices. A page break is decided once, before
// the question line, so a block is never split, and the print covers the chapter from its first
// row although the second was shown.
TEST_F(PrintsTest, PlainChapterPrintHasNoHeadAndBreaksOnTheQuestionLineAlone)
{
    frmMain* main = Launch(QStringLiteral("Grid"));
    ASSERT_TRUE(main);
    main->cmdNext->Push();
    RunTimers();
    QueuePdf();
    main->cmdPrint2->Push();

    const QList<PrintRecord> drawn = DrawnStrings();
    ASSERT_EQ(drawn.size(), 101 * 5) << "question lines and choices, nothing else";
    const int lineHeight = drawn[0].height;
    int pages = 1;
    for (int k = 0; k < 101; ++k) {
        const PrintRecord& question = drawn[5 * k];
        ASSERT_EQ(question.text, QStringLiteral("%1) Grid question %1?").arg(k + 1));
        EXPECT_EQ(Texts(drawn.mid(5 * k + 1, 4)), (QStringList{"A) Alpha", "B) Bravo", "C) Charlie", "D) Delta"}));
        for (int i = 0; i < 5; ++i) {
            const PrintRecord& line = drawn[5 * k + i];
            EXPECT_EQ(line.x, 50);
            EXPECT_EQ(line.wrap, 468);
            EXPECT_EQ(line.size, 10);
            EXPECT_EQ(line.page, question.page);
            if (i > 0) {
                // A blank line follows the question line, so choice A stands two text heights
                // below it and choice D five.
                EXPECT_EQ(line.y, question.y + (i + 1) * lineHeight);
            }
        }
        if (k == 0)
            continue;
        // Where the block would have begun had the page gone on, and whether a question line
        // and five text heights fit there.
        const int following = drawn[5 * k - 1].y + 2 * lineHeight;
        // With a text height of 14 the block needs 84, so a question that would begin at 708 still
        // fits, as 708 + 84 = 792, and one at 709 goes to the top of the next page.
        const bool fits = following + 6 * lineHeight <= 792;
        EXPECT_EQ(question.page, fits ? pages : pages + 1) << "question " << k + 1;
        EXPECT_EQ(question.y, fits ? following : 50);
        pages = question.page;
    }
    EXPECT_GE(pages, 2);
    EXPECT_EQ(main->txtQuestion->Text(), QStringLiteral("Grid question 1?")) << "the chapter, on its first row";
    EXPECT_EQ(main->txtN->Text(), QStringLiteral("101"));
}

// This print begins at the row shown, not at the first, and numbers from 1 there: the third
// question is printed as 1 and the fourth as 2. Afterwards the window shows the first row, not the
// one the print began from.
TEST_F(PrintsTest, NotesPrintRunsFromTheShownQuestionOnAFlowingPage)
{
    frmMain* main = Launch(QStringLiteral("Answers"));
    ASSERT_TRUE(main);
    main->cmdNext->Push();
    main->cmdNext->Push();
    RunTimers();
    QueuePdf();
    main->PushButton2->Push();

    const QList<PrintRecord> drawn = DrawnStrings();
    ASSERT_GE(drawn.size(), 9);
    EXPECT_EQ(Texts(drawn.mid(0, 9)), (QStringList{"Answers", "Covemark Software", "1", "1) All of them?", "A) Alpha",
                                                   "B) Bravo", "C) Charlie", "D) ALL the ABOVE.",
                                                   "Notes) Note three."}));
    EXPECT_EQ(Find(drawn, QStringLiteral("2) Not quite all?")).text, QStringLiteral("2) Not quite all?"));
    EXPECT_EQ(drawn.last().text, QStringLiteral("Notes) ")) << "the seventh question's notes end it";
    // Choices begin with a letter and the page number has no bracket, so the pattern picks out
    // question lines alone: nine in the chapter less the two passed over.
    EXPECT_EQ(Texts(drawn).filter(QRegularExpression(QStringLiteral("^\\d+\\) "))).size(), 7);

    const QColor red(255, 0, 0), grey(51, 51, 51);
    EXPECT_EQ(drawn[0].color, red);
    EXPECT_EQ(drawn[1].color, red);
    EXPECT_EQ(drawn[2].color, grey);
    const int lineHeight = drawn[3].height;
    // Blank text heights after the question line, choices A to D and the notes. The last one is
    // measured to the question line of the next block, at drawn[9].
    const int spaces[] = {1, 0, 0, 0, 1, 1};
    for (int i = 3; i < 9; ++i) {
        EXPECT_EQ(drawn[i].color, grey);
        EXPECT_EQ(drawn[i].size, 10);
        EXPECT_EQ(drawn[i + 1].y, drawn[i].y + (1 + spaces[i - 3]) * lineHeight) << drawn[i + 1].text.toStdString();
    }
    EXPECT_EQ(main->txtQuestion->Text(), QStringLiteral("Capital A?")) << "back on the set's first row";
}

// The chapter is composed as text in txtPrintBox and then drawn in blocks, each a single
// StyledText call on a page of its own. The box must be empty again afterwards.
TEST_F(PrintsTest, ComposedChapterPrintFillsBlocksOneAPage)
{
    frmMain* main = Launch(QStringLiteral("Grid"));
    ASSERT_TRUE(main);
    const QString pdf = QueuePdf();
    main->cmdPrint->Push();

    const QList<PrintRecord> blocks = LastJobCalls(QStringLiteral("StyledText"));
    ASSERT_GE(blocks.size(), 2);
    for (int i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].page, i + 1) << "one block a page";
        EXPECT_EQ(QPoint(blocks[i].x, blocks[i].y), QPoint(50, 50));
        EXPECT_EQ(blocks[i].wrap, 468);
        // A block starts at y 50, so its text may reach down to 590 at most.
        EXPECT_LE(blocks[i].height, 540);
    }
    EXPECT_EQ(PagesDrawn(), blocks.size()) << "no blank page at the end";
    EXPECT_TRUE(main->txtPrintBox->Text().isEmpty());
    EXPECT_EQ(main->txtQuestion->Text(), QStringLiteral("Grid question 1?"));

    const QString text = PdfText(pdf);
    for (const char* expected : {"1) Grid question 1?", "A) Alpha", "D) Delta", "101) Grid question 101?"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // One form feed a page: the PDF has as many sheets as there were blocks, with none fed after
    // the last.
    EXPECT_EQ(text.count(u'\f'), blocks.size());
}

// The chapter is selected before the dialog is answered, so cancelling stops the job but the
// window has already gone back to the first row.
TEST_F(PrintsTest, ChapterPrintsSelectTheChapterEvenWhenTheDialogIsCancelled)
{
    frmMain* main = Launch(QStringLiteral("Answers"));
    ASSERT_TRUE(main);
    main->cmdNext->Push();
    RunTimers();
    for (PushButton* button : {main->cmdPrint2, main->cmdPrint}) {
        // The button before has put the set back on its first row; without this step the second
        // button could pass while doing nothing.
        main->cmdNext->Push();
        RunTimers();
        Responder().QueueCancel();
        button->Push();
        EXPECT_EQ(main->txtQuestion->Text(), QStringLiteral("Capital A?"));
        EXPECT_TRUE(main->txtPrintBox->Text().isEmpty());
    }
    EXPECT_EQ(PrintJobs::FinishedCount(), 0);
}
