/*
 * Checks how text is cut into words for spelling: WordsOf returns spans of start and length,
 * turned back into strings here, and WordAt finds the span at one position or returns false.
 */
#include "kits/speller/Words.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList wordsOf(const QString& text)
{
    QStringList words;
    for (const speller::WordSpan& span : speller::WordsOf(text))
        words << text.mid(span.start, span.length);
    return words;
}

}  // namespace

TEST(SpellerWords, SplitsLettersAndInnerApostrophesAndSkipsNumbers)
{
    // An apostrophe, straight or curly, counts only between letters: "Don't" stays whole, while
    // the quotes around 'quoted' and the one ending nurses' fall away. A piece with a digit is
    // dropped entirely, so "3rd" does not leave "rd". Hyphens and both kinds of line break
    // separate words.
    const struct {
        QString text;
        QStringList words;
    } cases[] = {
        {QStringLiteral("Don't move the patient's head"),
         {QStringLiteral("Don't"), QStringLiteral("move"), QStringLiteral("the"), QStringLiteral("patient's"), QStringLiteral("head")}},
        {QStringLiteral("CO2 at 98% on the 3rd check, B12 120/80"), {QStringLiteral("at"), QStringLiteral("on"), QStringLiteral("the"), QStringLiteral("check")}},
        {QStringLiteral("'quoted' and the nurses' station"),
         {QStringLiteral("quoted"), QStringLiteral("and"), QStringLiteral("the"), QStringLiteral("nurses"), QStringLiteral("station")}},
        {QStringLiteral("well-known\rline\u2029rock\u2019n\u2019roll"),
         {QStringLiteral("well"), QStringLiteral("known"), QStringLiteral("line"), QStringLiteral("rock\u2019n\u2019roll")}},
        {QStringLiteral("naïve café"), {QStringLiteral("naïve"), QStringLiteral("café")}},
        {QStringLiteral("  -- 42 ''"), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordsOf(c.text), c.words) << c.text.toStdString();
}

TEST(SpellerWords, WordAtFindsTheWordUnderOrJustBeforeTheCaret)
{
    const QString text = QStringLiteral("teh cat 3rd");
    speller::WordSpan span;
    ASSERT_TRUE(speller::WordAt(text, 1, &span));
    EXPECT_EQ(text.mid(span.start, span.length), QStringLiteral("teh"));
    ASSERT_TRUE(speller::WordAt(text, 3, &span));   // the caret right after "teh"
    EXPECT_EQ(text.mid(span.start, span.length), QStringLiteral("teh"));
    // Position 9 lies between "3" and "r"; the letters after it do not count as a word of their
    // own.
    EXPECT_FALSE(speller::WordAt(text, 9, &span));  // inside "3rd"
}
