/*
 * Gathers the questions of a session report and draws its pages. LoadQuestionMemory puts the rows
 * into the main window as its question set, and PrintQuestionPages then walks that set, so loading
 * comes first. The page number left in nextPage_ tells PrintSummaryPage whether pages came before
 * it, so the summary is printed last, by the same SessionReport. The summary text is put together
 * apart from the printing, from the hub's fields and a total such as ChapterTotal gives.
 */
#include "sessions/SessionReport.h"

#include "contents/frmContents.h"
#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "framework/printing/PrinterGraphics.h"
#include "mainwindow/EditState.h"
#include "mainwindow/frmMain.h"
#include "printing/FlowingPrint.h"
#include "printing/PrintWalk.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"

namespace sessions {
namespace {

const QColor kTitleColor(255, 0, 0);
const QColor kTextColor(51, 51, 51);
const QColor kSummaryColor(0, 0, 0);
constexpr int kSummarySize = 12;
constexpr QPoint kSummaryPosition{50, 150};
const QString kUserTitle = QStringLiteral("Report For User: ");

// Without a database the result is an empty set, not null. The whole bank drops the chapter
// condition but keeps the one on X.
std::shared_ptr<RecordSet> selectQuestionMemory(const std::shared_ptr<Database>& db, const QString& filter)
{
    if (!db)
        return RecordSet::Empty();
    if (questions::IsWholeBank(filter))
        return db->SQLSelect(questions::SelectQuestionsWhere(QStringLiteral("*"), QStringLiteral("UPPER(X) = 'X'"),
                                                             QStringLiteral("ORDER BY ID")));
    // Both sides are upper-cased, so the chapter matches in either case; it is bound as a
    // parameter, so an apostrophe in its name needs no escaping.
    return db->SQLSelect(questions::SelectQuestionsWhere(QStringLiteral("*"),
                                                         QStringLiteral("UPPER(X) = 'X' AND UPPER(Chapter) = ?"),
                                                         QStringLiteral("ORDER BY ID")),
                         {text::Upper(filter)});
}

// The text of the walk's correct choice; a letter other than A to D leaves the field as it was.
void takeCorrectChoice(frmMain& w, const printing::SetWalk& walk)
{
    // The text goes into a field of the window itself, where questionLines picks it up, so this
    // has to run before the lines of the same question are built.
    const int correct = printing::CorrectChoice(walk.Shown(w.txtAnswer));
    if (correct >= 0)
        w.txtSnoop2->SetText(printing::ChoiceText(walk, correct));
}

}  // namespace

bool LoadQuestionMemory(frmMain& w, const QString& chapter)
{
    // The typing check stands first: when it refuses, the query is not run and the window keeps
    // its set.
    if (mainwindow::RefusedWhileTyping(w) || !questions::TakeSetIfRead(w, selectQuestionMemory(w.QRVL2D, chapter)))
        return false;
    questions::ShowFirstQuestion(w);
    return true;
}

double ChapterTotal(frmMain& w, const QString& chapter)
{
    if (!w.QRVL2D)
        return 0;
    if (questions::IsWholeBank(chapter))
        return double(questions::CountWholeBank(w.QRVL2D));
    // COUNT(*) gives one row even when nothing matches, so a chapter without questions reads as 0.
    return double(w.QRVL2D
                      ->SQLSelect(QStringLiteral("SELECT COUNT(*) AS n FROM Questions WHERE UPPER(Chapter) = ?"),
                                  {text::Upper(chapter)})
                      ->Field(QStringLiteral("n"))
                      .IntegerValue());
}

QString SessionSummary(const frmMain& w, const frmContents& hub, double chapterTotal)
{
    // With 12 correct, 3 incorrect and a chapter total of 50, 15 count as answered and 35 as not
    // answered.
    const double answered = text::Val(hub.txtIncorrect->Text()) + text::Val(hub.txtCorrect->Text());
    // The number beside each text is how many carriage returns follow it: 1 ends the line, 2 also
    // leave an empty line that sets off a group.
    const std::pair<QString, int> rows[] = {
        {QStringLiteral("Chapter Name: ") + hub.txtChapterLook->Text(), 2},
        {QStringLiteral("Date Of Access:  ") + hub.txtDate->Text(), 1},
        {QStringLiteral("Time Of Access: ") + hub.txtTime2->Text(), 1},
        {QStringLiteral("Time Duration:  ") + hub.txtTime->Text(), 2},
        {QStringLiteral("Number Of Questions Answered Correctly: ") + hub.txtCorrect->Text(), 1},
        {QStringLiteral("Number Of Questions Answered Incorrectly:  ") + hub.txtIncorrect->Text(), 2},
        {QStringLiteral("Total Number Of Questions Answered:  ") + text::FormatWhole(answered), 1},
        {QStringLiteral("Total Number Of Questions Not Answered:  ") + text::FormatWhole(chapterTotal - answered), 2},
        {QStringLiteral("Score:  ") + hub.txtScore->Text(), 1},
        {QStringLiteral("Last Question Answered:  ") + hub.txtCount->Text(), 2},
        {hub.txtChapterLook->Text() + QStringLiteral(" Has A Total Of ") + text::FormatWhole(chapterTotal)
             + QStringLiteral(" Questions."),
         1},
        {QStringLiteral("Total Number Of Incorrectly Answered Questions Since Last Reset: ") + hub.txtN->Text(), 2},
        {QStringLiteral("Total Number Of Questions In Application:") + w.txtSqlCall->Text(), 1},
    };
    QString summary;
    for (const auto& [line, breaks] : rows)
        summary += line + text::CR.repeated(breaks);
    return summary;
}

SessionReport::SessionReport(frmMain& main, frmContents& hub, Title title, const QString& chapter)
    : main_(&main)
    , hub_(&hub)
    , title_(title)
    , chapter_(chapter)
{
}

// The page number is taken from txtP, so that field must hold the new page's number before this is
// called.
void SessionReport::drawPageHead(PrinterGraphics& g, const QString& title) const
{
    // Leaves the body's size and colour in effect for the lines that follow.
    printing::DrawPageHead(g, {title, printing::kTitlePosition, printing::kFootLinePosition.x(), main_->txtP->Text(),
                               kTitleColor, kTextColor});
}

// Nearly everything is read through the walk, but the correct choice's text comes from txtSnoop2
// as takeCorrectChoice left it.
QList<printing::PrintItem> SessionReport::questionLines(const printing::SetWalk& walk) const
{
    const frmMain& w = *main_;
    return {
        {printing::QuestionLine(walk), 1},
        {printing::ChoiceLine(walk, 0)},
        {printing::ChoiceLine(walk, 1)},
        {printing::ChoiceLine(walk, 2)},
        {printing::ChoiceLine(walk, 3), 1},
        {QStringLiteral("You Selected--> ") + walk.Shown(w.txtSnoop), 1},
        {QStringLiteral("The Correct Answer--> ") + walk.Shown(w.txtAnswer) + QStringLiteral("  -  ")
             + w.txtSnoop2->Text(),
         1},
        {QStringLiteral("Notes: ") + walk.Shown(w.txtNotes), 2},
    };
}

bool SessionReport::PrintQuestionPages(PrinterGraphics& g)
{
    printing::SetWalk walk(*main_, g);
    // The question pages do not read the hub, but the summary page after them does, so the walk
    // depends on it too.
    walk.Needs(hub_);
    // The title is worked out as each page begins, so under QuestionChapter it follows the row the
    // walk is on.
    printing::NumberedPages pages(walk, [&](bool) {
        drawPageHead(g, title_ == Title::Filter ? chapter_ : walk.Shown(main_->txtChapter));
    });
    return walk.EachRow([&] {
        takeCorrectChoice(*main_, walk);
        pages.NextQuestion();
        // A question that would leave less than the reserve of text lines below its question
        // line begins a new page with all its lines.
        const QString questionLine = printing::QuestionLine(walk);
        // The question line is measured wrapped: if it takes two lines of height 12, the space
        // asked for is 24 plus 12 times the reserve.
        pages.BreakUnlessFits(g.StringHeight(questionLine, printing::kWrapWidth)
                              + printing::kItemReserve * g.TextHeight());
        pages.DrawBlock(questionLines(walk));
        // Noted after the block is drawn, so a page begun for this question is counted. A set
        // without rows leaves it 0.
        nextPage_ = pages.NextPage();
    });
}

void SessionReport::PrintSummaryPage(PrinterGraphics& g, const QString& summary)
{
    // After three question pages nextPage_ is 4: a new page is begun and headed 4. At 0 the
    // summary goes on the page already open, as page 1.
    if (nextPage_ > 0)
        g.NextPage();
    main_->txtP->SetText(text::FormatWhole(nextPage_ > 0 ? nextPage_ : 1));
    drawPageHead(g, kUserTitle + hub_->txtUser->Text());
    // Size and colour are set after the head, which would otherwise leave the body's in effect.
    g.SetTextSize(kSummarySize);
    g.SetForeColor(kSummaryColor);
    g.DrawString(summary, kSummaryPosition.x(), kSummaryPosition.y());
}

}  // namespace sessions
