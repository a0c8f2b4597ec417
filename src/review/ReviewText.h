#pragma once
// One entry of the review text: a question with its correct answer and teaching text, in the
// numbered, unnumbered or all-answers layout. A carriage return is a line break.

#include <QString>

namespace review {

enum class EntryLayout { Numbered, Unnumbered, AllAnswers };

// The texts of one question as the main window shows them.
struct QuestionTexts {
    QString number;     // the entry number, as text
    QString question;
    QString a, b, c, d;
    QString answer;     // the correct letter
    QString teach;
};

QString Entry(EntryLayout layout, const QuestionTexts& q);

}  // namespace review
