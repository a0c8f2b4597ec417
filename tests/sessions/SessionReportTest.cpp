// The printed reports: "Print Test Results" (the last session's summary, optionally after its
// Question Memory questions) and the statistics panel's "Print" (the Question Memory of the
// hub's chapter and its statistics text), read back call by call from the finished job.

#include "SessionFixture.h"

#include "data/Text.h"

namespace {

// The page heads of a job: the texts drawn at the title's place.
QList<PrintRecord> titles(const QList<PrintRecord>& records)
{
    // Keeps the drawing order, and each page has one title at this place, so the size of the
    // result is the number of pages and its last entry is the head of the summary page.
    QList<PrintRecord> heads;
    for (const PrintRecord& record : records) {
        if (record.x == 50 && record.y == 20)
            heads << record;
    }
    return heads;
}

// "Print Test Results" with the tick box as given, from a hub opened on the stored session.
frmMain* printTestResults(bool withQuestions, bool confirm = true)
{
    // The main window does not exist yet at this point; pushing the print button on the hub brings
    // it up, which is why it is looked up only afterwards.
    frmContents* hub = SessionTest::OpenHub();
    hub->cmdGet->Push();
    hub->chkQuestions->SetValue(withQuestions);
    // Queues the acceptance of the print dialog with a PDF as output. Without it the dialog counts
    // as cancelled, which is how the cancelling test uses this helper.
    if (confirm)
        QueuePdf();
    hub->cmdPrint->Push();
    // Checks for the window first, so a launch that failed comes back as null and the caller's
    // assertion reports it.
    return frmMain::exists() ? frmMain::instance() : nullptr;
}

}  // namespace

using SessionReportTest = SessionTest;

TEST_F(SessionReportTest, WithoutQuestionsOnlyTheSummaryPageIsPrinted)
{
    frmMain* w = printTestResults(false);
    ASSERT_TRUE(w);
    frmContents* hub = frmContents::instance();
    // The figures hang together: 10 right and 5 wrong make 15 answered, and 10 of 15 is 67 percent
    // when rounded. Not answered is the chapter's 5 questions minus 15, so the report prints -10
    // rather than stopping at zero.
    const QString summary = QStringLiteral(
        "Chapter Name: Airway\r\r"
        "Date Of Access:  Monday, March 4, 2024\r"
        "Time Of Access: 10:15:00 AM\r"
        "Time Duration:  12:34\r\r"
        "Number Of Questions Answered Correctly: 10\r"
        "Number Of Questions Answered Incorrectly:  5\r\r"
        "Total Number Of Questions Answered:  15\r"
        "Total Number Of Questions Not Answered:  -10\r\r"
        "Score:  67\r"
        "Last Question Answered:  15\r\r"
        "Airway Has A Total Of 5 Questions.\r"
        "Total Number Of Incorrectly Answered Questions Since Last Reset: ")
        + hub->txtN->Text() + QStringLiteral("\r\rTotal Number Of Questions In Application:7\r");
    // The expected text borrows this field from the hub. If it were empty, the comparison would
    // also pass for a report that lacks the number.
    ASSERT_FALSE(hub->txtN->Text().isEmpty());

    const QList<PrintRecord> drawn = DrawnStrings();
    // A page is drawn as title, footer, page number and then body. The table of places below
    // follows this order, and the exact match also proves that no question was printed.
    ASSERT_EQ(Texts(drawn), QStringList({"Report For User: Dana Reyes", "Covemark Software", "1", summary}));
    const struct {
        int x, y, size;
        QColor color;
    } expected[] = {
        {50, 20, 15, QColor(255, 0, 0)},
        {50, 730, 10, QColor(255, 0, 0)},
        {300, 730, 10, QColor(51, 51, 51)},
        {50, 150, 12, QColor(0, 0, 0)},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(drawn[i].x, expected[i].x) << i;
        EXPECT_EQ(drawn[i].y, expected[i].y) << i;
        EXPECT_EQ(drawn[i].size, expected[i].size) << i;
        EXPECT_EQ(drawn[i].color, expected[i].color) << i;
        EXPECT_EQ(drawn[i].page, 1);
        // Zero means no wrap width: the summary breaks at its own returns, whereas question lines
        // are drawn with a width of 468.
        EXPECT_EQ(drawn[i].wrap, 0);
    }

    // Looks at the finished PDF as well as the recorded calls. Runs of blanks are collapsed before
    // the comparison, so the two spaces before -10 become one.
    const QString paper = PdfText(PrintJobs::LastJobOutputFile());
    EXPECT_TRUE(paper.contains(QStringLiteral("Report For User: Dana Reyes")));
    EXPECT_TRUE(paper.simplified().contains(QStringLiteral("Total Number Of Questions Not Answered: -10")))
        << paper.toStdString();

    // The report printed beside the window's own drill, which stays as it was: its chapter's
    // questions from the first, and its own counters.
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("Airway"));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("5"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("0"));
    // After a report this field holds the number of its last page, here the summary alone.
    EXPECT_EQ(w->txtP->Text(), QStringLiteral("1"));
}

TEST_F(SessionReportTest, QuestionsPrintBeforeTheSummaryWithTheirChoicesAndAnswers)
{
    // The stored session's chapter decides which questions the report covers, so it must be
    // changed before the hub is opened.
    Execute(QStringLiteral("UPDATE Settings1 SET Chapter = 'All'"));
    frmMain* w = printTestResults(true);
    ASSERT_TRUE(w);
    const QList<PrintRecord> drawn = DrawnStrings();
    // Guards the fixed positions read below, which would run past the end of a shorter job.
    ASSERT_GE(drawn.size(), 14);
    // The first three texts are the page frame, then come the question, its four choices, the
    // selected letter, the correct answer and the notes. For the correct answer the stored letter
    // is printed with the text of that choice, b giving "Scene safety". The title is Trauma, the
    // first question's chapter, although the report covers all chapters.
    EXPECT_EQ(Texts(drawn.mid(0, 12)),
              QStringList({"Trauma", "Covemark Software", "1", "1) What comes first in the primary survey?",
                           "A) Vital signs", "B) Scene safety", "C) History", "D) Splinting", "You Selected--> C",
                           "The Correct Answer--> b  -  Scene safety", "Notes: ",
                           "2) When is suction used?"}));
    // The first question starts 30 below the title at 20.
    EXPECT_EQ(drawn[3].y, 50);
    EXPECT_EQ(drawn[3].size, 10);
    EXPECT_EQ(drawn[3].color, QColor(51, 51, 51));

    // Four Question Memory questions ("x" counts) on one page; the summary on page 2.
    const QList<PrintRecord> heads = titles(drawn);
    ASSERT_EQ(heads.size(), 2);
    EXPECT_EQ(heads[1].text, QStringLiteral("Report For User: Dana Reyes"));
    EXPECT_EQ(heads[1].page, 2);
    EXPECT_TRUE(Texts(drawn).contains(QStringLiteral("4) Which sign shows peritoneal irritation?")));
    EXPECT_TRUE(drawn.last().text.contains(QStringLiteral("All Has A Total Of 7 Questions.")));
    // The number of questions printed, which matches the numbering that ends at 4.
    EXPECT_EQ(w->txtN->Text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtP->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("1")) << "back on the drill's own first question";
}

TEST_F(SessionReportTest, PagesBreakBeforeAQuestionThatWouldNotFitAndTakeItsChapterAsTitle)
{
    // Thirty more Question Memory questions, alternating between the two chapters.
    Execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30) "
        "INSERT INTO Questions (Question, A, B, C, D, Answer, QNUM, Call, Chapter, Memo, X) "
        "SELECT 'Generated question ' || i || ' of ' || CASE i % 2 WHEN 0 THEN 'Airway' ELSE 'Trauma' END, "
        "'a', 'b', 'c', 'd', 'A', 10 + i, 7 + i, CASE i % 2 WHEN 0 THEN 'Airway' ELSE 'Trauma' END, "
        "'Some notes', 'X' FROM n"));
    // The new rows have call numbers 8 to 37, past the bank's seven. Odd ones belong to Trauma and
    // even ones to Airway, so neighbouring questions differ in chapter and a title taken from the
    // wrong question shows up.
    Execute(QStringLiteral("UPDATE Settings1 SET Chapter = 'All'"));
    frmMain* w = printTestResults(true);
    ASSERT_TRUE(w);

    const QList<PrintRecord> drawn = DrawnStrings();
    const QList<PrintRecord> heads = titles(drawn);
    // Three question pages at least, plus the summary, so that more than one page break is tested.
    ASSERT_GE(heads.size(), 4);
    const int questionPages = heads.size() - 1;
    // The number of the last question met so far; it runs on across pages.
    int number = 0;
    for (int i = 0; i < drawn.size(); ++i) {
        const PrintRecord& record = drawn[i];
        if (record.x == 300 && record.y == 730) {
            EXPECT_EQ(record.text, text::FormatWhole(record.page)) << "page numbers run from 1";
        }
        // The summary page is left out, as its title is the user's name and no question follows
        // it.
        if (record.x == 50 && record.y == 20 && record.page <= questionPages) {
            // The title is the chapter of the question that begins the page.
            ASSERT_LT(i + 3, drawn.size());
            // Title, footer and page number are drawn first, so the page's first question is three
            // entries after the title. The assertion above keeps this index inside the list.
            const QString firstQuestion = drawn[i + 3].text;
            // That question has not been counted yet when the title is met, hence the + 1. It also
            // shows that the page begins with a new question and not with the rest of an old one.
            EXPECT_TRUE(firstQuestion.startsWith(QString::number(number + 1) + QStringLiteral(") ")));
            // A generated question ends with its chapter, as in "Generated question 7 of Trauma",
            // so its text can be held against the title. The bank's own questions do not name
            // theirs.
            if (firstQuestion.contains(QStringLiteral("Generated"))) {
                EXPECT_TRUE(firstQuestion.endsWith(record.text)) << firstQuestion.toStdString();
            }
        }
        // Picks out the first line of each question: body texts with a number or letter before the
        // bracket, minus the four choices. The summary has no wrap width and the titles lie above
        // 50, so neither is counted.
        if (record.x == 50 && record.wrap == 468 && record.text.contains(QStringLiteral(") ")) && record.y >= 50
            && !record.text.startsWith(QStringLiteral("A) ")) && !record.text.startsWith(QStringLiteral("B) "))
            && !record.text.startsWith(QStringLiteral("C) ")) && !record.text.startsWith(QStringLiteral("D) "))) {
            // The counter goes up here, once per question, so a skipped or repeated number fails
            // at the place where it occurs.
            EXPECT_EQ(record.text.section(QStringLiteral(") "), 0, 0), QString::number(++number));
            EXPECT_LT(record.y, 730) << "a question begins only where its lines fit";
        }
    }
    // Four questions from the bank and thirty generated ones. The total also catches a loop that
    // recognised no question at all.
    EXPECT_EQ(number, 34);
    EXPECT_EQ(heads.last().page, questionPages + 1);
    EXPECT_EQ(w->txtP->Text(), text::FormatWhole(questionPages + 1));
}

TEST_F(SessionReportTest, ACancelledDialogPrintsNothing)
{
    // Compared as a difference, because earlier tests in the same process may have finished jobs
    // of their own.
    const int before = PrintJobs::FinishedCount();
    frmMain* w = printTestResults(true, false);
    ASSERT_TRUE(w);
    EXPECT_EQ(PrintJobs::FinishedCount(), before);
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("5")) << "the window's own drill stays loaded";
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("0"));
    // Still empty, where a completed report with questions leaves its count, so the cancelled one
    // stopped before that.
    EXPECT_EQ(w->txtN->Text(), QString());
}

TEST_F(SessionReportTest, StatisticsPrintTitlesEveryPageWithTheFilter)
{
    struct Case {
        const char* chapter;
        QStringList questions;
    };
    const Case cases[] = {
        {"O'Brien's Signs", {"1) Which sign shows peritoneal irritation?"}},   // a quote is only text
        {"All", {"1) What comes first in the primary survey?", "2) When is suction used?",
                 "3) How is an airway kept open during transport?", "4) Which sign shows peritoneal irritation?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        frmContents* hub = OpenHub();
        // The chapter chosen on the hub is the filter here, in place of the stored session's
        // chapter used by the other report.
        Choose(hub, QString::fromUtf8(c.chapter));
        QueuePdf();
        hub->cmdReport2->Push();
        ASSERT_TRUE(frmMain::exists());
        frmMain* w = frmMain::instance();

        const QList<PrintRecord> drawn = DrawnStrings();
        QStringList questionLines;
        for (const PrintRecord& record : drawn) {
            // Takes numbered lines and passes over the choices, which begin with a letter, and the
            // page number, which has no bracket. The bracket test comes first, so the first
            // character is never read from an empty text.
            if (record.text.contains(QStringLiteral(") ")) && record.text.at(0).isDigit())
                questionLines << record.text;
        }
        EXPECT_EQ(questionLines, c.questions);
        const QList<PrintRecord> heads = titles(drawn);
        ASSERT_EQ(heads.size(), 2);
        // Unlike the test results, this report titles its question page with the filter itself:
        // "All" stays "All" although the first question belongs to Trauma.
        EXPECT_EQ(heads[0].text, QString::fromUtf8(c.chapter));
        EXPECT_EQ(heads[1].text, QStringLiteral("Report For User: Dana Reyes"));
        // The statistics text takes the place of the session summary, at the same height of 150,
        // and ends the job.
        EXPECT_EQ(drawn.last().text, hub->staCount->Text());
        EXPECT_EQ(drawn.last().y, 150);
        EXPECT_EQ(w->txtP->Text(), QStringLiteral("2"));
        // The window's own drill, the hub's chapter it opened on, stays loaded.
        const bool wholeBank = QString::fromUtf8(c.chapter) == QStringLiteral("All");
        // The expected count comes from the bank itself. The chapter is bound as a parameter, so
        // the quote in its name needs no doubling.
        EXPECT_EQ(w->txtCount->Text(),
                  Value(wholeBank ? QStringLiteral("SELECT COUNT(*) AS n FROM Questions")
                                  : QStringLiteral("SELECT COUNT(*) AS n FROM Questions WHERE Chapter = ?"),
                        QStringLiteral("n"), wholeBank ? QVariantList() : QVariantList{QString::fromUtf8(c.chapter)}));
        // The next case opens a new hub and looks up the one main window again. Closing alone
        // leaves the deletions pending, so they are carried out here; otherwise the lookup could
        // find the window of this case.
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
