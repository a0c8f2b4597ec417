#pragma once
// The last session as the settings row keeps it, read back into the main window.

#include <QString>

#include <memory>
#include <optional>

class Database;

class frmMain;

namespace sessions {

// The columns resuming takes from the settings row, as stored.
struct StoredSession {
    QString correct, incorrect, score, count, total, chapter;
};

// The last session over the window's connection; the row is selected into rs2. A row that could
// not be read is told: nothing then.
std::optional<StoredSession> ReadLastSession(frmMain& w);

// Copies the session into the score panel, and Total and Chapter into txtQNUMLook and
// txtChapterLook.
void TakeSession(frmMain& w, const StoredSession& session);

// Whether "Resume Test" has a chapter to go back to: the whole bank, or a chapter the Chapters table
// still holds. A stored chapter that was deleted is said, and so is a bank that could not be read:
// false then.
bool SessionChapterHeld(const std::shared_ptr<Database>& db);

}  // namespace sessions
