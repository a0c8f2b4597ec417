#pragma once
// The counts behind the hub's statistics and the summary text composed from them.

#include <QString>

namespace hub {

struct ChapterCounts {
    bool wholeBank = true;     // the filter is "All"
    QString chapterText;       // what the summary calls the chapter (the visible chapter field)
    int bank = 0;              // questions in the whole bank
    int chapter = 0;           // questions of the chapter filter
    int incorrect = 0;         // in scope, with the Question Memory set
    int unanswered = 0;        // in scope, Remember "R"
    int answered = 0;          // in scope, Remember "X"

    // Answered minus incorrect: the two come from different markers and may disagree, so this
    // can fall below 0; it is shown as it is.
    int Correct() const { return answered - incorrect; }
    // 100 - (incorrect / answered x 100), rounded; empty when nothing was answered.
    QString AnsweredPercent() const;
};

// Whole numbers as the summary writes them.
QString CountText(int n);

// The text of the statistics label, carriage returns for line breaks.
QString ComposeSummary(const ChapterCounts& counts);

}  // namespace hub
