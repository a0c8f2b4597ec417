#pragma once
// The shown position: the counter txtSet, the question set rs standing on the shown row, and
// the mark cursor wq walked in step with them over the Mark rows.
//
// A set can hold more questions than Mark has rows. The cursor then stays on the last mark
// row for every position past it (the window keeps those marks itself, see
// frmMain::ShowPositionMark), and neither the set nor the cursor is ever moved off its rows.

#include <QtGlobal>

#include <memory>

class QString;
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

// Walks the question set from its first row to the first row whose column reads as the text
// given (ignoring case, so "7" does not find "07"), yielding between rows. Gives its 1-based
// place, or 0 when no row has it or another command replaced the set meanwhile. alive turns
// false when the window closed during a yield.
qint64 SeekRow(frmMain& w, const QString& column, const QString& value, bool* alive);

// Whether the progress bar follows the position.
enum class ProgressFollows { No, Yes };

// Stands the counter txtSet and the mark cursor (and the progress bar, when asked) on the
// place of the row the set stands on; place 0 (nothing found) stands the set on its first row
// rather than past its last. False when the window closed while the cursor walked.
bool StandOn(frmMain& w, qint64 place, ProgressFollows progress = ProgressFollows::No);

// Finds a question again in a freshly loaded set and brings the counter txtSet and the mark
// cursor (and the progress bar, when asked) into step with it, so that moving on from there
// counts, marks and stops at the right places. A question not found stands on the first one
// rather than past the last. False when the window closed meanwhile.
bool SeekQuestion(frmMain& w, const QString& column, const QString& value,
                  ProgressFollows progress = ProgressFollows::No);

}  // namespace questions
