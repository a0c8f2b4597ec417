#pragma once
// The chapter high score (Chapters.Line): the best session score reached in a chapter, a whole
// percent as text, empty for none. The whole bank ("All") has a row of its own when the bank
// holds one. The score is compared with what the bank holds at that moment, never with a copy
// a window took earlier.

#include <QString>

class Database;

namespace sessions {

// The rule: a session's score becomes the high score only when it is strictly higher than the
// stored one. Both are read as numbers; an empty or non-numeric text reads 0, so a score of 0
// never becomes a high score.
bool BeatsHighScore(const QString& storedHighScore, const QString& sessionScore);

// The high score stored for a chapter (or "All"), matched without regard to case; empty when
// there is none or no such row.
QString StoredHighScore(Database& db, const QString& chapter);

// Stores `score`, trimmed, as the high score of `chapter`. False when no row has that name or
// the bank refused the write (db.Error() then says why).
bool StoreHighScore(Database& db, const QString& chapter, const QString& score);

enum class HighScoreOutcome { Unchanged, Raised, Failed };

// Raises the high score of the chapter drilled to the session's score when the rule says so,
// reading the stored score afresh on `db`. A chapter without a row keeps no high score.
HighScoreOutcome KeepBetterScore(Database& db, const QString& drilledChapter, const QString& sessionScore);

}  // namespace sessions
