/*
 * Keeps the counters in their text fields: each step parses the text, computes and writes decimal
 * text back.
 */
#include "answering/Scoring.h"

#include "data/Text.h"
#include "framework/TextControls.h"
#include "mainwindow/frmMain.h"

#include <cmath>

namespace answering {

qint64 CounterValue(const QString& text)
{
    return qint64(std::trunc(text::Val(text)));
}

void CountOneMore(TextField* counter)
{
    counter->SetText(QString::number(CounterValue(counter->Text()) + 1));
}

qint64 Score(qint64 correct, qint64 incorrect)
{
    const qint64 answered = correct + incorrect;
    if (answered == 0)
        return 0;
    // Two roundings, in this order: the quotient, then the product.
    const double share = 100.0 / double(answered);
    // For 97 of 97 the product lands just under 100 and is cut to 99; multiplying first would give
    // 100.
    const double percent = share * double(correct);
    return qint64(std::trunc(percent));
}

// The right or wrong counter must already be raised, or the score lags one answer behind.
void CountAnswered(frmMain& w)
{
    CountOneMore(w.txtCount1);
    w.txtScore->SetText(QString::number(Score(CounterValue(w.txtCorrect->Text()), CounterValue(w.txtIncorrect->Text()))));
}

}  // namespace answering
