#pragma once
// The last session as the settings row keeps it, read back into the main window.

#include <QString>

#include <memory>
#include <optional>

class Database;

class frmMain;

namespace sessions {

// The columns resuming takes from the settings row, as stored. The question left at is kept twice:
// by its number (Total, what the hub and the printed report show) and by the ID of its row, which
// no merge, rename, renumbering or deletion of other questions changes. A session stored before the
// ID was kept has none.
struct StoredSession {
    QString correct, incorrect, score, count, total, chapter, questionId;
};

// The settings row's column that keeps the ID of the question left at: the row has always had it,
// and nothing else uses it.
inline constexpr const char* kQuestionLeftAtColumn = "Call";

// The ID of the bank question the window shows; empty when what it shows is no row of Questions
// (a saved session's copy, an empty set).
QString ShownQuestionId(frmMain& w);

// Stands the window's set, position and marks on the question the session was left at: found by
// its ID; when that question was deleted since, on the question that followed it (the set is in
// table order), or the last one; a session without an ID seeks its number in `column` as ever.
// Nothing found: the first question.
void StandOnQuestionLeft(frmMain& w, const StoredSession& session, const QString& column);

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
