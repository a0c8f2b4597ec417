#pragma once
// The shown position: the counter txtSet, the question set rs standing on the shown row, and
// the mark cursor wq standing on the Mark row of the counter's number.
//
// A set can hold more questions than Mark has rows. The cursor then stands on the last mark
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

// Stands the mark cursor on the mark of a position: the Mark row of that number, at once. A
// position past the table stands on its last row (the window keeps those marks itself), one
// below 1 on its first.
void MarksTo(frmMain& w, qint64 position);

// The 1-based number of the first row from row `from` to row `to` (both included) whose column
// reads as the text given, ignoring case ("7" does not find "07"); 0 when none does. One pass
// over the rows in memory, without yielding. The set is left on the row found, else where it stood.
qint64 RowWithText(RecordSet& set, const QString& column, const QString& value, qint64 from, qint64 to);

// The place of the first row of the question set whose column reads as the text given; 0 when
// no row has it. The set is left on that row, or past its last row when none has it.
qint64 SeekRow(frmMain& w, const QString& column, const QString& value);

// Whether the progress bar follows the position.
enum class ProgressFollows { No, Yes };

// Stands the counter txtSet and the mark cursor (and the progress bar, when asked) on the
// place of the row the set stands on; place 0 (nothing found) stands the set on its first row
// rather than past its last.
void StandOn(frmMain& w, qint64 place, ProgressFollows progress = ProgressFollows::No);

// Finds a question again in a freshly loaded set and brings the counter txtSet and the mark
// cursor (and the progress bar, when asked) into step with it, so that moving on from there
// counts, marks and stops at the right places. A question not found stands on the first one
// rather than past the last.
void SeekQuestion(frmMain& w, const QString& column, const QString& value,
                  ProgressFollows progress = ProgressFollows::No);

}  // namespace questions
