#pragma once
// What the teaching-text editor and the media window keep of the main window. Each serves the
// question the main window showed when it was opened for it, and writes that row by its ID
// whatever the main window shows meanwhile. They write on the main window's connection, so they
// live no longer than the main window they were opened from.

#include <QString>

#include <memory>

class Database;
class Window;
class frmMain;

namespace editing {

// A row of the bank an editing window serves: the question (or, while a saved session is shown,
// its session row) by table and ID. An unset row serves nothing.
struct ServedRow {
    std::weak_ptr<Database> bank;
    QString table;
    qint64 id = 0;

    bool IsSet() const { return id != 0; }
};

// The main window that is open, or nullptr once it has closed: asking frmMain::instance()
// then would build a fresh main window behind the user's back.
frmMain* OpenMainWindow();

// Closes the editing window when the main window that is open now goes away.
void CloseWithMainWindow(Window& editor);

// The stored question the main window shows now; unset while it shows none (an empty set, a new
// question being entered, whose fields belong to no row yet).
ServedRow ShownRow(frmMain& main);

// Whether the main window shows that row now, so its fields mirror it.
bool Shows(frmMain& main, const ServedRow& row);

// On a bank that takes no more writes, says so in one line before anything is asked; true then.
bool RefusedBeforeStoring(const ServedRow& row);

// Writes the text into one column of the row and commits, then brings the main window's question
// sets in step, so moving back to the row shows the text and "Update" does not write the old one
// back. On failure the user is told `sentence` and why, nothing changes, and the result is false.
bool StoreText(const ServedRow& row, const QString& column, const QString& text, const QString& sentence);

}  // namespace editing
