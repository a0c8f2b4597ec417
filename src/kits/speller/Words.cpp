/*
 * Splits a text into the words to be checked, in text order, and finds the one at a caret
 * position. WordAt relies on WordsOf, so both see the same boundaries.
 */
#include "kits/speller/Words.h"

namespace speller {

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

}  // namespace

QList<WordSpan> WordsOf(const QString& text)
{
    QList<WordSpan> words;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        if (!isWordCharacter(text.at(i))) {
            ++i;
            continue;
        }
        const int start = i;
        bool hasDigit = false;
        while (i < n) {
            const QChar c = text.at(i);
            if (isWordCharacter(c)) {
                hasDigit = hasDigit || c.isDigit();
                ++i;
            } else if (isApostrophe(c) && i + 1 < n && isWordCharacter(text.at(i + 1))) {
                ++i;   // inside the word: "don't"
            } else {
                break;
            }
        }
        // The run is read to its end before it is dropped, so "3rd" does not leave "rd" behind.
        if (!hasDigit)
            words.append({start, i - start});
    }
    return words;
}

bool WordAt(const QString& text, int position, WordSpan* span)
{
    for (const WordSpan& word : WordsOf(text)) {
        // Both ends count: in "ab cd" position 2 gives "ab" and 3 gives "cd".
        if (position >= word.start && position <= word.end()) {
            *span = word;
            return true;
        }
        if (word.start > position)
            break;
    }
    return false;
}

}  // namespace speller
