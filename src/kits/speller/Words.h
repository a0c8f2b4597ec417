#pragma once
// Where the words of a text lie, as the speller sees them: runs of letters that may hold an
// apostrophe between two letters ("don't", "patient's"). Numbers and words that contain a
// digit ("CO2", "3rd") are not words to check, and a hyphen or any other sign separates.

#include <QList>
#include <QString>

namespace speller {

struct WordSpan {
    int start = 0;
    int length = 0;
    int end() const { return start + length; }
};

QList<WordSpan> WordsOf(const QString& text);

// The word that covers or touches the position (a caret just after a word counts), if any.
bool WordAt(const QString& text, int position, WordSpan* span);

}  // namespace speller
