#pragma once
// Putting a new question set in the main window. Loaders that start the set afresh show its
// first question at position 1; the reloads after editing keep the position, because the
// editor walks back to it itself.

#include <QString>

#include <memory>

class frmMain;
class RecordSet;

namespace questions {

// The loaded set goes back to its first row, the position to 1 and the mark cursor to its
// first row, and the first question is shown.
void ShowFirstQuestion(frmMain& w);

// The set takes the place of the loaded one (a missing set counts as a set without rows) and
// is shown from its first question. With an emptyMessage, a set without rows says so, empties
// the marks, shows the hub and closes the window. False when the window was closed.
bool ReplaceQuestionSet(frmMain& w, std::shared_ptr<RecordSet> set, const QString& emptyMessage = QString());

// The set takes the place of the loaded one and its first row is shown; the position counter
// and the mark cursor keep their values.
void ReloadKeepingPosition(frmMain& w, std::shared_ptr<RecordSet> set);

// The 1-based number of the row the set stands on; 0 when it stands on none.
qint64 RowNumber(RecordSet& set);

}  // namespace questions
