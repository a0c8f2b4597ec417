// The statistics of the chapter filter: the summary in staCount, the wrongly answered questions
// in List2 and the counts in the hidden fields. Every push recomputes all of it from the bank.

#include "contents/frmContents.h"

#include "contents/HubTexts.h"
#include "contents/StatisticsSummary.h"
#include "data/Text.h"
#include "framework/YieldPacer.h"
#include "questions/QuestionQueries.h"
#include "shell/BankWrites.h"

#include <QPointer>

namespace {

// The chapter filter as a condition on Questions: none for the whole bank, else the chapter's
// name compared upper-cased, always as a bound value.
struct Scope {
    QString andClause;
    QVariantList params;
};

Scope scopeOf(const QString& filter)
{
    if (text::SameText(filter, hub::kWholeBank))
        return {};
    return {QStringLiteral(" AND UPPER(Chapter) = ?"), {text::Upper(filter)}};
}

int countRows(Database& db, const QString& where, const Scope& scope)
{
    auto set = db.SQLSelect(QStringLiteral("SELECT COUNT(*) AS n FROM Questions WHERE ") + where + scope.andClause,
                            scope.params);
    return int(set->Field(QStringLiteral("n")).IntegerValue());
}

// Counts that could not be read show nothing rather than another chapter's figures or zeros. While
// the hub opens, the opening says why and ends the program.
bool statisticsNotRead(frmContents& hub, const bank::ReadCheck& reads, bool opening)
{
    if (!reads.Failed())
        return false;
    for (TextField* count : {hub.txtCC, hub.txtXX, hub.txtTC, hub.txtN, hub.txtUn})
        count->SetText(QString());
    hub.staCount->SetText(QString());
    return opening || reads.Told(QStringLiteral("The statistics could not be read."));
}

}  // namespace

void frmContents::cmdGet_Action()
{
    QPointer<frmContents> self(this);

    const QString filter = txtK->Text();
    const Scope scope = scopeOf(filter);
    hub::ChapterCounts counts;
    counts.wholeBank = scope.params.isEmpty();
    const bank::ReadCheck reads(*QRVL2D);

    auto bank = QRVL2D->SQLSelect(QStringLiteral("SELECT COUNT(*) AS n FROM Questions"));
    counts.bank = int(bank->Field(QStringLiteral("n")).IntegerValue());
    GR = QRVL2D->SQLSelect(questions::SelectQuestionsWhere(QStringLiteral("ID"), QStringLiteral("UPPER(Chapter) = ?"),
                                                           QStringLiteral("ORDER BY ID")),
                           {text::Upper(filter)});
    counts.chapter = GR->RecordCount();

    List2->DeleteAllRows();
    // Every further read would wait for the same lock again.
    if (statisticsNotRead(*this, reads, opening_))
        return;
    txtN->SetText(QString());
    auto incorrect = QRVL2D->SQLSelect(questions::SelectQuestionsWhere(QStringLiteral("ID, Question"),
                                                                       QStringLiteral("UPPER(X) = 'X'") + scope.andClause,
                                                                       QStringLiteral("ORDER BY ID")),
                                       scope.params);
    rs = incorrect;
    // Each question and an empty separator row. The rows go into the list a frame's worth at a
    // time, each batch followed by a yield.
    YieldPacer pacer;
    QStringList rows;
    for (incorrect->MoveFirst(); !incorrect->EOF(); incorrect->MoveNext()) {
        rows << incorrect->Field(QStringLiteral("Question")).StringValue() << QString();
        ++counts.incorrect;
        if (!pacer.Due())
            continue;
        List2->AddRows(rows);
        rows.clear();
        pacer.Yield();
        // A closed hub has nothing left to write to.
        if (!self || IsClosed())
            return;
    }
    List2->AddRows(rows);

    counts.unanswered = countRows(*QRVL2D, QStringLiteral("UPPER(Remember) = 'R'"), scope);
    counts.answered = countRows(*QRVL2D, QStringLiteral("UPPER(Remember) = 'X'"), scope);
    counts.chapterText = txtChapter->Text();
    if (statisticsNotRead(*this, reads, opening_))
        return;

    txtCC->SetText(hub::CountText(counts.answered));
    txtXX->SetText(counts.AnsweredPercent());
    txtTC->SetText(hub::CountText(counts.Correct()));
    txtN->SetText(hub::CountText(counts.incorrect));
    txtUn->SetText(hub::CountText(counts.unanswered));
    staCount->SetText(hub::ComposeSummary(counts));
}
