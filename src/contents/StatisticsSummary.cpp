/*
 * Turns counts gathered elsewhere into the text of the hub's statistics label. ComposeSummary
 * appends its lines from top to bottom, taking the derived figures from the ChapterCounts it is
 * given; nothing is stored or read from the bank.
 */
#include "contents/StatisticsSummary.h"

#include "data/Text.h"

namespace hub {

QString CountText(int n)
{
    return text::FormatWhole(n);
}

QString ChapterCounts::AnsweredPercent() const
{
    if (answered == 0)
        return QString();
    // With 3 incorrect of 12 answered the wrong share is 25, so "75" is returned. The check above
    // keeps a zero out of the division.
    const double wrongShare = (double(incorrect) / double(answered)) * 100.0;
    return text::FormatWhole(100.0 - wrongShare);
}

QString ComposeSummary(const ChapterCounts& c)
{
    const QString& CR = text::CR;
    const QString size = CountText(c.wholeBank ? c.bank : c.chapter);
    QString s = c.chapterText + QStringLiteral(" has ") + size
        + (size == QStringLiteral("1") ? QStringLiteral(" question.") : QStringLiteral(" questions.")) + CR + CR;

    // With 10 answered and none incorrect, no correct count is written; the total below still
    // shows 10.
    if (c.incorrect == 0) {
        s += QStringLiteral("You have not answered any question incorrectly in chapter ") + c.chapterText
            + QStringLiteral(".") + CR + CR;
    } else if (c.wholeBank) {
        // The whole bank's wording has always been spelt this way.
        s += CountText(c.incorrect) + QStringLiteral("  Incorectly Answered Questions.") + CR;
        s += CountText(c.Correct()) + QStringLiteral("  Correctly Answered Questions.") + CR + CR;
    } else {
        s += CountText(c.incorrect) + QStringLiteral("  Incorrectly Answered Questions.") + CR;
        s += CountText(c.Correct()) + QStringLiteral("  Correctly Answered Questions.") + CR;
    }

    s += QString(36, QLatin1Char('-')) + CR;
    s += CountText(c.answered) + QStringLiteral("  Total Questions Answered.") + CR + CR;
    s += CountText(c.unanswered) + QStringLiteral(" Unanswered Questions.") + CR + CR;
    // Without this check an empty percentage would leave a bare "%" line.
    if (c.answered != 0)
        s += c.AnsweredPercent() + QStringLiteral("%  From All Questions Answered") + CR + CR;
    s += QStringLiteral("There are ") + CountText(c.bank) + QStringLiteral(" Questions in Quorvel Tamsique Version 2.0")
        + CR + CR;
    return s;
}

}  // namespace hub
