/*
 * Reads a chapter's stored score, compares it with a session's and writes the better one back.
 * KeepBetterScore selects the row once and both compares and stores through it, while the other
 * entry points select their own.
 */
#include "sessions/HighScore.h"

#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "questions/QuestionQueries.h"

namespace sessions {

namespace {

std::shared_ptr<RecordSet> selectChapterRow(Database& db, const QString& chapter)
{
    // shared_from_this needs a Database already owned by a shared_ptr.
    return questions::SelectChapterRow(db.shared_from_this(), chapter);
}

bool store(Database& db, RecordSet& row, const QString& score)
{
    row.Edit();
    row.Field(QStringLiteral("Line")).SetStringValue(text::Trim(score));
    // Commit runs only after Update succeeded.
    return row.Update() && db.Commit();
}

}  // namespace

bool BeatsHighScore(const QString& storedHighScore, const QString& sessionScore)
{
    // Compared as text, "100" would sort below "95".
    return text::Val(storedHighScore) < text::Val(sessionScore);
}

QString StoredHighScore(Database& db, const QString& chapter)
{
    return selectChapterRow(db, chapter)->Field(QStringLiteral("Line")).StringValue();
}

bool StoreHighScore(Database& db, const QString& chapter, const QString& score)
{
    const std::shared_ptr<RecordSet> row = selectChapterRow(db, chapter);
    return !row->EOF() && store(db, *row, score);
}

HighScoreOutcome KeepBetterScore(Database& db, const QString& drilledChapter, const QString& sessionScore)
{
    const std::shared_ptr<RecordSet> row = selectChapterRow(db, drilledChapter);
    // Tested before EOF, since a failed read could otherwise pass for a chapter without a row and
    // report Unchanged.
    if (db.Error())
        return HighScoreOutcome::Failed;
    if (row->EOF() || !BeatsHighScore(row->Field(QStringLiteral("Line")).StringValue(), sessionScore))
        return HighScoreOutcome::Unchanged;
    return store(db, *row, sessionScore) ? HighScoreOutcome::Raised : HighScoreOutcome::Failed;
}

}  // namespace sessions
