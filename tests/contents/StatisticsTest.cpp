// The statistics of the chapter filter: summary text, wrongly answered questions and counts.

#include "HubFixture.h"
#include "support/InputAtYield.h"

#include <QPointer>
#include <QTimer>

namespace {

// Checks the figures the hub works out when cmdGet is pushed: it walks the questions that match
// the filter in txtK, lists the wrongly answered ones in List2 and writes the counts and a
// summary. The summary takes its name from txtChapter, so tests that push the button set both
// fields first. The walk yields to the event loop on its way, and the last two tests use that to
// click another chapter or close the hub in the middle of it.
const QString kRule = QString(36, QLatin1Char('-'));
// The bank's total is the same under every filter: Airway 4, Trauma 2, Cardiology 1 and the
// chapter with the SQL-like name 1 make 8.
const QString kBankLine = QStringLiteral("There are 8 Questions in Quorvel Tamsique Version 2.0");

struct StatisticsCase {
    const char* label;
    QString filter;
    QString chapterText;
    // Blank lines count too: the whole bank's summary has one between the correct count and the
    // rule, while a chapter with wrong answers has none there.
    QStringList summary;   // line by line, "" for an empty line
    QStringList incorrectQuestions;
    // Kept as text because they are compared with text fields. The last one is empty, not "0",
    // when nothing was answered, since there is then nothing to take a percentage of.
    QString n, un, cc, tc, xx;
};

class Statistics : public HubTest {};

TEST_F(Statistics, SummaryListAndCountsForEachKindOfFilter)
{
    const QString q1 = QStringLiteral("Which airway adjunct fits an unconscious patient?");
    const QString q5 = QStringLiteral("What does the primary survey look for?");
    const QString q8 = QStringLiteral("Does this chapter stay apart?");
    // Pasted between quotes into a statement, this name would make the condition true for every
    // row and count 8 questions. Its case expects 1.
    const QString injection = QStringLiteral("x' OR '1'='1");

    // In each case the correct answers are those answered less those wrong, and the percentage is
    // correct over answered, rounded. For the whole bank 5 - 3 = 2 and 2 of 5 is 40%; for Airway 3
    // - 1 = 2 and 2 of 3 is 67%. With nothing answered the summary leaves out both the correct
    // count and the percentage line.
    const StatisticsCase cases[] = {
        {"whole bank", QStringLiteral("All"), QStringLiteral("All"),
         {QStringLiteral("All has 8 questions."), QString(),
          QStringLiteral("3  Incorectly Answered Questions."),
          QStringLiteral("2  Correctly Answered Questions."), QString(),
          kRule,
          QStringLiteral("5  Total Questions Answered."), QString(),
          QStringLiteral("3 Unanswered Questions."), QString(),
          QStringLiteral("40%  From All Questions Answered"), QString(),
          kBankLine, QString()},
         {q1, q5, q8}, "3", "3", "5", "2", "40"},
        {"whole bank in capitals", QStringLiteral("ALL"), QStringLiteral("ALL"),
         {QStringLiteral("ALL has 8 questions."), QString(),
          QStringLiteral("3  Incorectly Answered Questions."),
          QStringLiteral("2  Correctly Answered Questions."), QString(),
          kRule,
          QStringLiteral("5  Total Questions Answered."), QString(),
          QStringLiteral("3 Unanswered Questions."), QString(),
          QStringLiteral("40%  From All Questions Answered"), QString(),
          kBankLine, QString()},
         {q1, q5, q8}, "3", "3", "5", "2", "40"},
        {"chapter, 3 answered and 1 wrong: 67%", QStringLiteral("Airway"), QStringLiteral("Airway"),
         {QStringLiteral("Airway has 4 questions."), QString(),
          QStringLiteral("1  Incorrectly Answered Questions."),
          QStringLiteral("2  Correctly Answered Questions."),
          kRule,
          QStringLiteral("3  Total Questions Answered."), QString(),
          QStringLiteral("1 Unanswered Questions."), QString(),
          QStringLiteral("67%  From All Questions Answered"), QString(),
          kBankLine, QString()},
         {q1}, "1", "1", "3", "2", "67"},
        {"chapter and marks in any case", QStringLiteral("tRAUMA"), QStringLiteral("Trauma"),
         {QStringLiteral("Trauma has 2 questions."), QString(),
          QStringLiteral("1  Incorrectly Answered Questions."),
          QStringLiteral("0  Correctly Answered Questions."),
          kRule,
          QStringLiteral("1  Total Questions Answered."), QString(),
          QStringLiteral("1 Unanswered Questions."), QString(),
          QStringLiteral("0%  From All Questions Answered"), QString(),
          kBankLine, QString()},
         {q5}, "1", "1", "1", "0", "0"},
        {"one question, nothing answered", QStringLiteral("Cardiology"), QStringLiteral("Cardiology"),
         {QStringLiteral("Cardiology has 1 question."), QString(),
          QStringLiteral("You have not answered any question incorrectly in chapter Cardiology."), QString(),
          kRule,
          QStringLiteral("0  Total Questions Answered."), QString(),
          QStringLiteral("1 Unanswered Questions."), QString(),
          kBankLine, QString()},
         {}, "0", "1", "0", "0", ""},
        {"a name that looks like SQL is only a name", injection, injection,
         {injection + QStringLiteral(" has 1 question."), QString(),
          QStringLiteral("1  Incorrectly Answered Questions."),
          QStringLiteral("0  Correctly Answered Questions."),
          kRule,
          QStringLiteral("1  Total Questions Answered."), QString(),
          QStringLiteral("0 Unanswered Questions."), QString(),
          QStringLiteral("0%  From All Questions Answered"), QString(),
          kBankLine, QString()},
         {q8}, "1", "0", "1", "0", "0"},
        {"chapter without questions", QStringLiteral("Empty Chapter"), QStringLiteral("Empty Chapter"),
         {QStringLiteral("Empty Chapter has 0 questions."), QString(),
          QStringLiteral("You have not answered any question incorrectly in chapter Empty Chapter."), QString(),
          kRule,
          QStringLiteral("0  Total Questions Answered."), QString(),
          QStringLiteral("0 Unanswered Questions."), QString(),
          kBankLine, QString()},
         {}, "0", "0", "0", "0", ""},
        {"empty filter counts nothing but the bank", QString(), QString(),
         {QStringLiteral(" has 0 questions."), QString(),
          QStringLiteral("You have not answered any question incorrectly in chapter ."), QString(),
          kRule,
          QStringLiteral("0  Total Questions Answered."), QString(),
          QStringLiteral("0 Unanswered Questions."), QString(),
          kBankLine, QString()},
         {}, "0", "0", "0", "0", ""},
    };

    // One hub serves all cases, so rows or counts left over from the case before would show up as
    // a failure in the next.
    frmContents* hub = OpenHub();
    for (const StatisticsCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The fields are filled directly, without a choice in the chapter list, which allows
        // filters such as "ALL" or an empty one that need not be a row there.
        hub->txtK->SetText(c.filter);
        hub->txtChapter->SetText(c.chapterText);
        // Twice: nothing carries over from one push to the next.
        for (int push = 0; push < 2; ++push) {
            hub->cmdGet->Push();
            EXPECT_EQ(hub->staCount->Text(), Joined(c.summary));
            QStringList expectedRows;
            for (const QString& question : c.incorrectQuestions)
                expectedRows << question << QString();
            // Each question takes two rows, its text and a blank one. The whole bank gives 6 rows,
            // and the second push would make them 12 if the list were not cleared first.
            EXPECT_EQ(RowsOf(hub->List2), expectedRows);
            EXPECT_EQ(hub->txtN->Text(), c.n);
            EXPECT_EQ(hub->txtUn->Text(), c.un);
            EXPECT_EQ(hub->txtCC->Text(), c.cc);
            EXPECT_EQ(hub->txtTC->Text(), c.tc);
            EXPECT_EQ(hub->txtXX->Text(), c.xx);
        }
        // The push leaves the filter and the chapter text as they were.
        EXPECT_EQ(hub->txtK->Text(), c.filter);
        EXPECT_EQ(hub->txtChapter->Text(), c.chapterText);
    }
}

TEST_F(Statistics, SummaryNamesTheChapterFieldNotTheFilter)
{
    frmContents* hub = OpenHub();
    hub->txtK->SetText(QStringLiteral("Cardiology"));
    // No question belongs to a chapter of this name, so the 1 in the summary must come from the
    // filter and only the name from this field.
    hub->txtChapter->SetText(QStringLiteral("Heart"));
    hub->cmdGet->Push();
    EXPECT_TRUE(hub->staCount->Text().startsWith(QStringLiteral("Heart has 1 question.") + CR));
    EXPECT_TRUE(hub->staCount->Text().contains(QStringLiteral("incorrectly in chapter Heart.")));
}

TEST_F(Statistics, CorrectCountMayFallBelowZeroAndIsShownAsComputed)
{
    // Markers reset while the Question Memory stays: two wrong answers, none marked answered.
    Execute(QStringLiteral("UPDATE Questions SET X = 'X', Remember = 'R' WHERE Chapter = 'Airway' AND ID <= 2"));
    Execute(QStringLiteral("UPDATE Questions SET Remember = 'R' WHERE Chapter = 'Airway'"));
    // Has to follow the update of the whole chapter, which would overwrite this mark.
    Execute(QStringLiteral("UPDATE Questions SET Remember = 'X' WHERE ID = 3"));
    // No push follows: the figures are worked out as the hub opens, so the marks must be in the
    // bank by now.
    frmContents* hub = OpenHub();   // the last session's chapter is Airway
    EXPECT_EQ(hub->txtN->Text(), QStringLiteral("2"));
    EXPECT_EQ(hub->txtCC->Text(), QStringLiteral("1"));
    // One question is marked answered and two are marked wrong, so 1 - 2 = -1, and -1 of 1 gives
    // the -100 below. Neither is raised to zero.
    EXPECT_EQ(hub->txtTC->Text(), QStringLiteral("-1"));
    EXPECT_EQ(hub->txtXX->Text(), QStringLiteral("-100"));
    EXPECT_TRUE(hub->staCount->Text().contains(QStringLiteral("-1  Correctly Answered Questions.") + CR));
    EXPECT_TRUE(hub->staCount->Text().contains(QStringLiteral("-100%  From All Questions Answered") + CR));
}

TEST_F(Statistics, AnotherChoiceDuringTheWalkWaitsForItAndDoesNotMixChapters)
{
    frmContents* hub = OpenHub();
    hub->txtK->SetText(QStringLiteral("All"));
    hub->txtChapter->SetText(QStringLiteral("All"));
    // While the whole bank's walk yields after its first row, the user clicks Trauma.
    int rowsWhenClicked = -1;
    {
        // Set up before the push, because the push returns only when the walk has ended. The
        // braces end the helper's life before the events are run further down.
        const InputAtYield input([hub, &rowsWhenClicked] {
            rowsWhenClicked = hub->List2->ListCount();
            ClickRow(hub->List1, QStringLiteral("Trauma"));
        });
        hub->cmdGet->Push();
        // If the walk never yielded, no click was made and the checks below would say nothing
        // about mixing.
        ASSERT_TRUE(input.Sent());
    }
    // Two rows are one question and its blank row; the finished walk over the whole bank would
    // have given 6.
    EXPECT_EQ(rowsWhenClicked, 2);   // the click came in the middle of the walk
    QCoreApplication::processEvents();   // the click, once the walk is over

    // Only Trauma's one wrong question may be left. Rows from the interrupted view of the whole
    // bank, such as Airway's question, would make the list longer.
    EXPECT_EQ(RowsOf(hub->List2), (QStringList{QStringLiteral("What does the primary survey look for?"), QString()}));
    EXPECT_EQ(hub->txtN->Text(), QStringLiteral("1"));
    EXPECT_TRUE(hub->staCount->Text().startsWith(QStringLiteral("Trauma has 2 questions.")));
    // The click also replaced the filter, so it went through as a full choice once the walk was
    // over.
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("Trauma"));
}

TEST_F(Statistics, WalkStopsWhenTheHubIsClosedUnderIt)
{
    // Becomes null by itself if the hub is deleted, so the test can ask whether it still exists
    // without touching freed memory.
    QPointer<frmContents> hub = OpenHub();
    hub->txtK->SetText(QStringLiteral("All"));
    // A text that no summary contains, so that any later write to the field would be noticed.
    hub->staCount->SetText(QStringLiteral("before"));
    // Due at once, but it cannot fire before events are handled, which first happens when the walk
    // yields inside the push. With the hub as its context, the timer is dropped if the hub goes
    // first.
    QTimer::singleShot(0, hub, [hub] { hub->Close(); });
    hub->cmdGet->Push();

    ASSERT_TRUE(hub);   // closed, not yet destroyed: the handler that yielded still holds it
    EXPECT_TRUE(hub->IsClosed());
    // The summary is written after the walk, so a walk that stopped early must leave the field
    // alone.
    EXPECT_EQ(hub->staCount->Text(), QStringLiteral("before"));
    EXPECT_EQ(RowsOf(hub->List2).size(), 2);   // the walk wrote its first row and stopped
}

}  // namespace
