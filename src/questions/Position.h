#pragma once
// The shown position: the counter txtSet, the question set rs standing on the shown row, and
// the mark cursor wq walked in step with them over the Mark rows.
//
// A set can hold more questions than Mark has rows. The cursor then stays on the last mark
// row for every position past it (the window keeps those marks itself, see
// frmMain::ShowPositionMark), and neither the set nor the cursor is ever moved off its rows.

#include <QtGlobal>

#include <memory>

class frmMain;
class RecordSet;

namespace questions {

qint64 Position(const frmMain& w);          // txtSet as a number; empty reads 0
void SetPosition(frmMain& w, qint64 position);
qint64 SetSize(const frmMain& w);           // rows of the loaded set

// The loaded set; a window without one is given an empty set, so every caller has rows to test.
RecordSet& QuestionSet(frmMain& w);

// Moves of the question set that never leave its rows (an empty set stays as it is).
void SetToNextRow(RecordSet& set);
void SetToPreviousRow(RecordSet& set);

// Moves of the mark cursor.
void MarksToFirst(frmMain& w);
void MarksToNext(frmMain& w);                          // stays on the last mark row
void MarksToPrevious(frmMain& w, qint64 positionLeft); // stays while the position left had no row
// Walks the cursor one row at a time, yielding between rows, until it stands on the mark of
// this position or on the last mark row before it. False when the window was closed meanwhile.
bool WalkMarksTo(frmMain& w, qint64 position);

}  // namespace questions
