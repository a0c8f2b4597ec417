// The printed term tests of the printing centre: the custom vocabulary and jeopardy tests over
// the Vocab rows, the random tests over the glossary, their titles, answer lines, page frames and
// page breaks, read back from the finished print job call by call.

#include "printing/PrintCentreFixture.h"

#include "framework/WindowHost.h"

#include <QApplication>
#include <QSet>
#include <QTest>

// Prints the term tests through the printing centre's buttons and reads the drawn strings back
// from the finished job. A page carries a frame of title, maker's line and page number, and the
// body is made of pairs: a numbered entry, then its answer line. A test sets the centre up, queues
// a PDF as the answer to the print dialog, pushes a button and only then reads the strings.
class TermPrintsTest : public PrintCentreTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("vocab_bank")).isEmpty()); }

public:
    // Compared as a whole string, so the blank after the 75 underscores counts.
    static inline const QString kAnswerLine = QString(75, QLatin1Char('_')) + QLatin1Char(' ');

    // The printing centre with known colours and a body size of 12 points.
    static frmBuild* Centre()
    {
        frmBuild* centre = frmBuild::instance();
        centre->recTitleColor->SetFillColor(QColor(kTitleRed));
        centre->recTextColor->SetFillColor(QColor(kTextNavy));
        // Unlike the frame's sizes of 15 and 10, so a body string drawn in a frame size is
        // noticed.
        centre->txtPrintFont->SetText(QStringLiteral("12"));
        return centre;
    }

    // The body of the print: every string but the page frames.
    static QList<PrintRecord> Body(const QList<PrintRecord>& strings)
    {
        QList<PrintRecord> body;
        for (const PrintRecord& r : strings) {
            // Sorts by height alone: the body starts at 50, and the page number stands at 730. A
            // frame string moved to another height would be taken for body.
            if (r.y != 20 && r.y != 730)
                body << r;
        }
        return body;
    }
};

TEST_F(TermPrintsTest, CustomTestsPrintEveryWordWithAnAnswerLineInTheCentresSettings)
{
    const struct {
        // Pointers to members let the table name the buttons before the loop has a centre to use
        // them on.
        PushButton* frmBuild::*button;
        const char* title;
        QStringList entries;
    } cases[] = {
        {&frmBuild::cmCustomTest, "Custom Vocab Test", {"1) O'Brien sign", "2) APNEA"}},
        {&frmBuild::cmdCustomJeopardy,
         "Custom Jeopardy Vocab Test",
         {"1)  The Answer Is -->  A sign named after a doctor, with a quote in its name.",
          "2)  The Answer Is -->  The absence of breathing."}},
    };
    // Both cases print the same two Vocab rows: the first asks with the term, the second with the
    // definition.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        frmBuild* centre = Centre();
        // Must come before the push, which opens the print dialog and prints before it returns.
        const QString pdf = QueuePdf();
        (centre->*c.button)->Push();
        EXPECT_EQ(centre->txtTestTitle->Text(), QString::fromUtf8(c.title));
        // The paper reads the same words (its reader folds runs of blanks).
        EXPECT_TRUE(PdfText(pdf).simplified().contains(c.entries[0].simplified())) << PdfText(pdf).toStdString();

        const QList<PrintRecord> strings = DrawnStrings();
        // Three frame strings on the single page, then two entries with an answer line each.
        ASSERT_EQ(strings.size(), 3 + 4);
        EXPECT_EQ(Texts(strings.mid(0, 3)), (QStringList{QString::fromUtf8(c.title), "Covemark Software", "1"}));
        EXPECT_EQ(strings[0].size, 15);
        // rgb() carries the alpha value in its top byte; the mask drops it, leaving red, green and
        // blue to compare.
        EXPECT_EQ(strings[0].color.rgb() & 0xFFFFFF, kTitleRed);
        EXPECT_EQ(strings[1].size, 10);
        EXPECT_EQ(strings[1].color.rgb() & 0xFFFFFF, kTitleRed);
        EXPECT_EQ(QPoint(strings[2].x, strings[2].y), QPoint(300, 730));
        EXPECT_EQ(strings[2].color.rgb() & 0xFFFFFF, kTextNavy);

        const QList<PrintRecord> body = strings.mid(3);
        EXPECT_EQ(Texts(body), (QStringList{c.entries[0], kAnswerLine, c.entries[1], kAnswerLine}));
        const int line = body[1].height;   // one line of the answer line's size
        EXPECT_EQ(QPoint(body[0].x, body[0].y), QPoint(50, 50));
        EXPECT_EQ(body[0].wrap, 468);
        EXPECT_EQ(body[1].wrap, 504);
        // Positions build on measured heights. With a line of 14 and an entry 14 high, the answer
        // line stands at 50 + 14 + 14 = 78 and the next entry at 78 + 28 = 106.
        EXPECT_EQ(body[1].y, 50 + body[0].height + line) << "one line below the entry";
        EXPECT_EQ(body[2].y, body[1].y + 2 * line) << "the next entry two lines below the answer line";
        for (const PrintRecord& r : body) {
            EXPECT_EQ(r.size, 12);
            EXPECT_EQ(r.color.rgb() & 0xFFFFFF, kTextNavy);
        }
        EXPECT_EQ(centre->txtN->Text(), QStringLiteral("2")) << "the scratch fields keep the last entry";
        // The jeopardy case expects the term here too, although it prints only definitions.
        EXPECT_EQ(centre->txtTerms->Text(), QStringLiteral("APNEA"));
        EXPECT_EQ(centre->txtP->Text(), QStringLiteral("1"));
    }
}

TEST_F(TermPrintsTest, ACustomTitleStaysAndAnEmptyOneIsPrintedEmpty)
{
    frmBuild* centre = Centre();
    centre->optCustomTitle->SetValue(true);
    // With the custom title chosen, an empty field is a title like any other and is not filled
    // with "Custom Vocab Test".
    centre->txtTestTitle->SetText(QString());
    QueuePdf();
    centre->cmCustomTest->Push();
    EXPECT_EQ(centre->txtTestTitle->Text(), QString());
    // The empty title is still drawn, as an empty string, so the frame keeps its three strings and
    // the body its place after them.
    EXPECT_EQ(Texts(DrawnStrings()).mid(0, 3), (QStringList{"", "Covemark Software", "1"}));
}

TEST_F(TermPrintsTest, ACancelledDialogPrintsNothingButTheTitleIsWritten)
{
    frmBuild* centre = Centre();
    Responder().QueueCancel();
    // The counter may already include earlier jobs, so the test compares it with its own earlier
    // value, not with 0.
    const int jobs = PrintJobs::FinishedCount();
    centre->cmCustomTest->Push();
    EXPECT_EQ(PrintJobs::FinishedCount(), jobs);
    // The title is written before the dialog is answered, so cancelling does not take it back.
    EXPECT_EQ(centre->txtTestTitle->Text(), QStringLiteral("Custom Vocab Test"));
}

// No words chosen: the test says so instead of opening the print dialog for a blank page.
TEST_F(TermPrintsTest, ACustomTestWithoutWordsSaysThereIsNothingToPrint)
{
    Execute(QStringLiteral("DELETE FROM Vocab"));
    frmBuild* centre = Centre();
    const QString noWords =
        QStringLiteral("Your custom test has no words yet. Choose them in the glossary with \"Create Custom Test\".");
    // No dialog is expected. Should one come up, this answer lets it print, and the job count
    // below would show it.
    QueuePdf();
    const int jobs = PrintJobs::FinishedCount();
    for (PushButton* button : {centre->cmCustomTest, centre->cmdCustomJeopardy})
        QTest::mouseClick(button->widget(), Qt::LeftButton);
    EXPECT_EQ(Responder().Texts(), (QStringList{noWords, noWords}));
    EXPECT_EQ(PrintJobs::FinishedCount(), jobs) << "no print dialog, no page";
    EXPECT_EQ(centre->txtTestTitle->Text(), QStringLiteral("Custom Jeopardy Vocab Test"));
}

TEST_F(TermPrintsTest, RandomTestsRefuseACountThatIsNoNumber)
{
    frmBuild* centre = Centre();
    centre->Show();
    // A widget has the application's focus only in the active window, so the centre is shown and
    // activated before focus is checked.
    QApplication::setActiveWindow(centre->host());
    // Unlike the custom tests, a refused random test must leave the title as it was, so it is kept
    // for comparison.
    const QString title = centre->txtTestTitle->Text();
    const struct {
        PushButton* frmBuild::*button;
        TextField* frmBuild::*count;
        const char* typed;
    } cases[] = {
        {&frmBuild::cmdTermTest, &frmBuild::txtRanTest, ""},
        {&frmBuild::cmdTermTest, &frmBuild::txtRanTest, "five"},
        {&frmBuild::cmdRanJep, &frmBuild::txtJep, "3; DELETE FROM Terms"},
        {&frmBuild::cmdRanJep, &frmBuild::txtJep, "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Drops the message of the case before, so that exactly one message is expected each time.
        Responder().Clear();
        (centre->*c.count)->SetText(QString::fromUtf8(c.typed));
        const int jobs = PrintJobs::FinishedCount();
        (centre->*c.button)->Push();
        EXPECT_EQ(Responder().Texts(), QStringList{"You must enter a numeric value."});
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), (centre->*c.count)->widget());
        EXPECT_EQ(PrintJobs::FinishedCount(), jobs) << "no dialog";
        EXPECT_EQ(centre->txtTestTitle->Text(), title);
    }
    // The typed "3; DELETE FROM Terms" was refused as a whole and not run as a statement: the 7
    // terms are still there.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) AS n FROM Terms"), QStringLiteral("n")), QStringLiteral("7"));
}

TEST_F(TermPrintsTest, RandomTestsPrintTheCountOfDistinctTerms)
{
    const struct {
        PushButton* frmBuild::*button;
        TextField* frmBuild::*count;
        const char* typed;
        const char* title;
        // The smaller of the typed count and the table's 7 terms: 3 gives 3, while 100 gives 7.
        // The blanks around " 100 " do no harm.
        int entries;
    } cases[] = {
        {&frmBuild::cmdTermTest, &frmBuild::txtRanTest, "3", "Random Terminology Test", 3},
        {&frmBuild::cmdTermTest, &frmBuild::txtRanTest, " 100 ", "Random Terminology Test", 7},
        {&frmBuild::cmdRanJep, &frmBuild::txtJep, "7", "Random Jeopardy Test", 7},
        {&frmBuild::cmdRanJep, &frmBuild::txtJep, "0", "Random Jeopardy Test", 0},
        // Beyond any whole number a count can hold: every term, as for any count above the table's.
        {&frmBuild::cmdTermTest, &frmBuild::txtRanTest, "1e30", "Random Terminology Test", 7},
        {&frmBuild::cmdRanJep, &frmBuild::txtJep, "1e30", "Random Jeopardy Test", 7},
    };
    // Read without an order, since the picks are random and only membership is checked.
    const QStringList terms = Column(QStringLiteral("SELECT terms FROM Terms"), QStringLiteral("terms"));
    const QStringList definitions = Column(QStringLiteral("SELECT def FROM Terms"), QStringLiteral("def"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Responder().Clear();
        frmBuild* centre = Centre();
        (centre->*c.count)->SetText(QString::fromUtf8(c.typed));
        QueuePdf();
        const int jobs = PrintJobs::FinishedCount();
        (centre->*c.button)->Push();
        EXPECT_EQ(centre->txtTestTitle->Text(), QString::fromUtf8(c.title));
        // No terms: a message in place of a blank page.
        ASSERT_EQ(PrintJobs::FinishedCount(), c.entries == 0 ? jobs : jobs + 1);
        EXPECT_EQ(Responder().Texts(DialogKind::Message).contains(QStringLiteral("There are no terms to print.")),
                  c.entries == 0);

        // Decides which column the printed items must come from, and which prefix they carry.
        const bool jeopardy = c.button == &frmBuild::cmdRanJep;
        QSet<QString> printed;
        int number = 0;
        // A count of 0 finishes no job, so there are no strings to read and the loop is skipped.
        for (const PrintRecord& r : c.entries == 0 ? QList<PrintRecord>() : Body(DrawnStrings())) {
            if (r.text == kAnswerLine)
                continue;
            ++number;
            // For entry 2 this is "2) " in the terminology test and "2)  The Answer Is -->  " in
            // the jeopardy test; what follows it is the bare term or definition.
            const QString prefix = QString::number(number) +
                                   (jeopardy ? QStringLiteral(")  The Answer Is -->  ") : QStringLiteral(") "));
            ASSERT_TRUE(r.text.startsWith(prefix)) << r.text.toStdString();
            const QString item = r.text.mid(prefix.size());
            EXPECT_TRUE((jeopardy ? definitions : terms).contains(item)) << item.toStdString();
            printed << item;
        }
        EXPECT_EQ(number, c.entries);
        // The set folds repeats, so a term drawn twice would make it smaller than the number of
        // entries. This relies on the fixture's terms and definitions being distinct.
        EXPECT_EQ(printed.size(), c.entries) << "no term twice";
        centre->Close();
        QCoreApplication::processEvents();
    }
}

TEST_F(TermPrintsTest, PagesBreakWithTenLinesFreeAndNumbersRunOn)
{
    // Adds 40 words to the fixture's 2, enough for several pages.
    for (int i = 1; i <= 40; ++i)
        Execute(QStringLiteral("INSERT INTO Vocab (Terms, Def) VALUES (?, 'd')"), {QStringLiteral("word %1").arg(i)});
    frmBuild* centre = Centre();
    // Has to follow Centre(), which sets the size to 12.
    centre->txtPrintFont->SetText(QStringLiteral("10"));   // the frame's size: every entry measured alike
    QueuePdf();
    centre->cmCustomTest->Push();

    const QList<PrintRecord> strings = DrawnStrings();
    QStringList pageNumbers;
    for (const PrintRecord& r : strings) {
        if (r.y == 730 && r.x == 300)
            pageNumbers << r.text;
    }
    // With three pages or more, the numbers are checked over at least two breaks.
    ASSERT_GE(pageNumbers.size(), 3);
    for (int page = 0; page < pageNumbers.size(); ++page)
        EXPECT_EQ(pageNumbers[page], QString::number(page + 1));

    const QList<PrintRecord> body = Body(strings);
    // One entry and one answer line for each of the 42 words; the frames of all pages are already
    // left out.
    ASSERT_EQ(body.size(), 2 * 42);
    const int line = body[1].height;
    const int pageHeight = 792;
    // Even indexes are entries and odd ones their answer lines, so i / 2 + 1 is the printed
    // number: index 82 holds entry 42.
    for (int i = 0; i < body.size(); i += 2) {
        const PrintRecord& entry = body[i];
        EXPECT_TRUE(entry.text.startsWith(QString::number(i / 2 + 1) + QStringLiteral(") ")))
            << "numbers run on across pages: " << entry.text.toStdString();
        // With a line of 12, an entry 12 high at 650 ends at 662 and fits, as 662 + 120 = 782 is
        // within 792.
        EXPECT_LE(entry.y + entry.height + 10 * line, pageHeight) << entry.text.toStdString();
        if (i + 2 < body.size() && body[i + 2].page != entry.page) {
            // Where the next entry would have stood without the break. In the same example its
            // answer line is at 674, so the next entry would start at 698; 698 + 12 + 120 = 830 is
            // over 792, and the page breaks.
            const int nextY = body[i + 1].y + 2 * line;
            EXPECT_GT(nextY + body[i + 2].height + 10 * line, pageHeight)
                << "a page breaks only when the next entry would not fit";
            EXPECT_EQ(body[i + 2].y, 50);
        }
    }
}
