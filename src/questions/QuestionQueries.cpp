/*
 * Builds the SELECT statements for questions, marks, chapters and settings, and runs them through
 * one local helper that gives an empty set when there is no connection. Values reach the database
 * as bound parameters, while column lists and conditions are joined into the text and so must come
 * from code. Chapter lookups upper-case both sides, which makes them ignore case.
 */
#include "questions/QuestionQueries.h"

#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"

namespace questions {
namespace {

// Every column of a question row, in the order the bank defines them.
const QString kQuestionColumns = QStringLiteral(
    "ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, Elephant, Snoop, "
    "Photo, D_Strip1, Video, Teach, Remember, XX");

std::shared_ptr<RecordSet> select(const std::shared_ptr<Database>& db, const QString& sql,
                                  const QVariantList& params = {})
{
    return db ? db->SQLSelect(sql, params) : RecordSet::Empty();
}

}  // namespace

bool IsWholeBank(const QString& filter)
{
    return text::SameText(filter, kWholeBank);
}

// The rest goes after the closing bracket because the order of a subquery does not bind the outer
// statement. With "*", "UPPER(Chapter) = ?" and "ORDER BY ID", the inner SELECT picks the IDs and
// the outer one reads and sorts those rows.
QString SelectQuestionsWhere(const QString& columns, const QString& condition, const QString& rest)
{
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Questions WHERE ID IN (SELECT ID FROM Questions WHERE ")
        + condition + QStringLiteral(") ") + rest;
}

std::shared_ptr<RecordSet> SelectWholeBank(const std::shared_ptr<Database>& db)
{
    return select(db, QStringLiteral("SELECT ") + kQuestionColumns + QStringLiteral(" FROM Questions ORDER BY ID"));
}

qint64 CountWholeBank(const std::shared_ptr<Database>& db)
{
    return select(db, QStringLiteral("SELECT COUNT(*) AS n FROM Questions"))->Field(QStringLiteral("n")).IntegerValue();
}

std::shared_ptr<RecordSet> SelectChapter(const std::shared_ptr<Database>& db, const QString& chapter)
{
    return select(db, SelectQuestionsWhere(QStringLiteral("*"), QStringLiteral("UPPER(Chapter) = ?"),
                                           QStringLiteral("ORDER BY ID")),
                  {text::Upper(chapter)});
}

std::shared_ptr<RecordSet> SelectFilter(const std::shared_ptr<Database>& db, const QString& filter)
{
    return IsWholeBank(filter) ? SelectWholeBank(db) : SelectChapter(db, filter);
}

// Ordering by ID makes row n the mark of position n, which MarksTo relies on. SQLite takes a
// negative LIMIT as no limit.
std::shared_ptr<RecordSet> SelectMarks(const std::shared_ptr<Database>& db, qint64 positions)
{
    return select(db, QStringLiteral("SELECT ID, Key, XX FROM Mark ORDER BY ID LIMIT ?"), {positions});
}

std::shared_ptr<RecordSet> SelectChapterList(const std::shared_ptr<Database>& db)
{
    return select(db, QStringLiteral("SELECT ID, Chapter, Line FROM Chapters ORDER BY ID"));
}

std::shared_ptr<RecordSet> SelectChapterRow(const std::shared_ptr<Database>& db, const QString& chapter)
{
    // When several rows share the name, the one with the lowest ID is taken.
    return select(db, QStringLiteral("SELECT ID, Chapter, Line FROM Chapters WHERE UPPER(Chapter) = ? ORDER BY ID LIMIT 1"),
                  {text::Upper(chapter)});
}

std::shared_ptr<RecordSet> SelectSettings(const std::shared_ptr<Database>& db)
{
    return select(db, QStringLiteral("SELECT * FROM Settings1 ORDER BY ID LIMIT 1"));
}

}  // namespace questions
