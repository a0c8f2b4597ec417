/*
 * Builds the text of one review entry: the question, its correct choice and its notes, in that
 * order. The layout decides whether a number leads and whether all four choices are listed before
 * the answer. Nothing is kept between calls, so entries can be joined in any order.
 */
#include "review/ReviewText.h"

#include "data/Text.h"

namespace review {

namespace {

const QString kBlank = QStringLiteral(" ");
const QString kLabelEnd = QStringLiteral(") ");

// A choice D of either phrase stands for the other three: the entry lists all four.
bool meansAllTheAbove(const QString& d)
{
    return text::SameText(d, QStringLiteral("All the above.")) ||
           text::SameText(d, QStringLiteral("All of the above."));
}

QString answerPart(const QuestionTexts& q, bool allTheAboveRule)
{
    const QString& CR = text::CR;
    // A lower-case letter counts too. Anything but A to D, an empty answer included, adds no text,
    // so the notes follow the question directly.
    const QString letter = text::Upper(q.answer);
    if (letter == QLatin1String("A"))
        return q.a + kBlank + CR + CR;
    if (letter == QLatin1String("B"))
        return q.b + kBlank + CR + CR;
    if (letter == QLatin1String("C"))
        return q.c + kBlank + CR + CR;
    if (letter != QLatin1String("D"))
        return QString();
    // With answer "d" and choice D "All of the above.", the entry gets the texts of A, B, C and D,
    // a line each.
    if (allTheAboveRule && meansAllTheAbove(q.d))
        return q.a + kBlank + CR + q.b + kBlank + CR + q.c + kBlank + CR + q.d + CR + CR;
    return q.d + kBlank + CR + CR;
}

QString teachingPart(const QuestionTexts& q)
{
    // Empty notes add no blank lines either.
    return q.teach.isEmpty() ? QString() : q.teach + text::CR + text::CR + text::CR;
}

QString allChoices(const QuestionTexts& q)
{
    const QString& CR = text::CR;
    return QStringLiteral("A) ") + q.a + kBlank + CR + QStringLiteral("B) ") + q.b + kBlank + CR +
           QStringLiteral("C) ") + q.c + kBlank + CR + QStringLiteral("D) ") + q.d + kBlank + CR + CR;
}

}  // namespace

QString Entry(EntryLayout layout, const QuestionTexts& q)
{
    const QString questionLine = q.question + kBlank + text::CR + text::CR;
    switch (layout) {
    case EntryLayout::Numbered:
        return q.number + kLabelEnd + questionLine + answerPart(q, true) + teachingPart(q);
    case EntryLayout::Unnumbered:
        return questionLine + answerPart(q, true) + teachingPart(q);
    case EntryLayout::AllAnswers:
        // The rule is off here because allChoices has just listed all four.
        return q.number + kLabelEnd + questionLine + allChoices(q) + answerPart(q, false) + teachingPart(q);
    }
    return QString();
}

}  // namespace review
