#pragma once
// Finding a question again in a freshly loaded question set (a resumed chapter, a loaded Saved
// Session) and bringing the position counter and the mark cursor into step with it, so that
// moving on from there counts, marks and stops at the right places.

#include <QString>
#include <QtGlobal>

class frmMain;

namespace sessions {

// Walks the question set from its first row to the first row whose column reads as the text
// given (ignoring case, so "7" does not find "07"), yielding between rows. Gives its 1-based
// place, or 0 when no row has it or another command replaced the set meanwhile. alive turns
// false when the window closed during a yield.
qint64 SeekRow(frmMain& w, const QString& column, const QString& value, bool* alive);

// Stands the set, the counter txtSet and the mark cursor on the place found; a place of 0
// (nothing found) stands on the first question rather than past the last one. False when the
// window closed meanwhile.
bool StandOn(frmMain& w, qint64 place);

}  // namespace sessions
