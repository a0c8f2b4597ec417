#pragma once
// The session counters of the score box and the score. Counters are whole numbers kept as
// decimal text: a text is read as the number it begins with (empty reads 0), fraction dropped.

#include <QString>

class TextField;
class frmMain;

namespace answering {

qint64 CounterValue(const QString& text);
void CountOneMore(TextField* counter);

// The whole percentage of right answers, computed as the program always has: 100 divided by
// the number of answers first, then multiplied by the right ones, the fraction dropped. So
// 2 of 3 give 66 and 97 of 97 give 99. Without any answer the score is 0.
qint64 Score(qint64 correct, qint64 incorrect);

// One more question counted as answered, and the score recomputed from the two counters.
void CountAnswered(frmMain& w);

}  // namespace answering
