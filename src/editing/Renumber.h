#pragma once
// Renumbering a question set: its rows get the numbers 1 to n in the order the set delivers
// them, written as decimal text through the window's mirror field of the column (txtQNUM or
// txtCall), so the field counts up as the pass goes.

#include <QString>

class frmMain;
class RecordSet;
class TextField;

namespace editing {

// One pass over the whole set, from its first row. The rows land together or not at all: the
// pass runs in one transaction on the window's connection (inside an open one, as a part of
// it) and stops at the first row that cannot be written. False when it was undone so.
bool RenumberRows(frmMain& w, RecordSet& set, TextField* mirror, const QString& column);

// After a renumbering the set is reloaded and shown from its first question, with the
// position, the mark cursor and the progress bar in line with it.
void ShowFromFirstQuestion(frmMain& w);

}  // namespace editing
