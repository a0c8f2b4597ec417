#pragma once
// Writing the main window's question fields into the bank. The window writes the row its
// question set stands on (or inserts a new one), never a row looked up by key; afterwards it
// reloads the chapter of its filter and finds the question again by the text of its number.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <utility>
#include <vector>

class Control;
class DatabaseRecord;
class PushButton;
class frmMain;

namespace mainwindow {
class ShownRow;
}

namespace editing {

// Columns and the fields they are stored from, in the order they are written.
using ColumnFields = std::vector<std::pair<QString, const Control*>>;

ColumnFields NewRowColumns(const frmMain& w);       // "Save": the twelve columns of a new row
ColumnFields ShownRowColumns(const frmMain& w);     // "Update" and "Update Database"
ColumnFields FontPanelColumns(const frmMain& w);    // the font panel's hidden "Update"

// The fields' texts, trimmed.
DatabaseRecord RecordOf(const ColumnFields& columns);
// The columns' names, and their fields' texts, trimmed, as the fields would hold them with the
// row shown (for many rows of the same columns).
QStringList ColumnNames(const ColumnFields& columns);
QVariantList StoredValues(const ColumnFields& columns, const mainwindow::ShownRow& shown);

// What a write-back of the shown question differs in.
struct StoreOptions {
    bool carryNotes = true;   // the notes become those of the next new question
    bool waitCursor = true;   // shown over the pressed button while the question is found again
};

// The write-back shared by the "Update" buttons: stores the columns into the shown row and
// commits, reloads the filter's set (the whole bank for "All"), returns to the question and
// shows it, then gives moving and leaving back. Refused, with a message, while a new question
// is being entered, whose fields would otherwise overwrite the question shown before "New".
// A store the bank refuses is told and leaves the fields as typed. False when nothing was
// stored or the window closed meanwhile.
bool StoreShownQuestion(frmMain& w, const ColumnFields& columns, PushButton* pressed, StoreOptions options);

}  // namespace editing
