/*
 * Writes a running count into the set's rows inside one transaction and, as a separate step after
 * the caller's reload, brings the window back to the first question.
 */
#include "editing/Renumber.h"

#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "mainwindow/frmMain.h"
#include "questions/Position.h"
#include "questions/ReloadSteps.h"

namespace editing {

bool RenumberRows(frmMain& w, RecordSet& set, TextField* mirror, const QString& column)
{
    if (!w.QRVL2D)
        return false;
    // No yield between rows: another command run meanwhile would write inside the pass.
    Transaction pass(w.QRVL2D);
    qint64 number = 0;
    for (set.MoveFirst(); !set.EOF(); set.MoveNext()) {
        set.Edit();
        // Counts up before writing, so three rows get 1, 2 and 3.
        mirror->SetText(text::FormatWhole(++number));
        set.Field(column).SetStringValue(text::Trim(mirror->Text()));
        // Leaving before Commit lets the transaction undo the rows already written.
        if (!set.Update())
            return false;
    }
    return pass.Commit();
}

void ShowFromFirstQuestion(frmMain& w)
{
    questions::ShowFirstQuestion(w);
    w.ProgressBar1->SetMaximum(questions::QuestionSet(w).RecordCount());
    w.ProgressBar1->SetValue(1);
}

}  // namespace editing
