#pragma once
// The statements by which the main window reads the bank: the question sets of a chapter or of
// the whole bank, the position marks, the chapter list and the settings row. The chapter name
// always travels as a bound value, so a name with quotes or SQL in it selects only itself.

#include <QString>

#include <memory>

class Database;
class RecordSet;

namespace questions {

inline const QString kWholeBank = QStringLiteral("All");

// The Remember of a question that has never been answered.
inline const QString kNotYetAnswered = QStringLiteral("R");

// The filter "All" (in any capitals) stands for the whole bank.
bool IsWholeBank(const QString& filter);

// Each gives a usable set, empty when there is no connection or the statement fails.
// "SELECT <columns> FROM Questions WHERE <condition> <rest>" (rest: ORDER BY, LIMIT), the condition
// tested in a subquery of IDs first: over Chapter, X and Remember alone it reads only the bank's
// chapter index, and only the questions that meet it are read whole. The same rows in the same order.
QString SelectQuestionsWhere(const QString& columns, const QString& condition, const QString& rest);

std::shared_ptr<RecordSet> SelectWholeBank(const std::shared_ptr<Database>& db);
// The number of questions in the bank; 0 when there is no connection or the statement fails.
qint64 CountWholeBank(const std::shared_ptr<Database>& db);
std::shared_ptr<RecordSet> SelectChapter(const std::shared_ptr<Database>& db, const QString& chapter);
// The chapter named by the filter, or the whole bank for "All".
std::shared_ptr<RecordSet> SelectFilter(const std::shared_ptr<Database>& db, const QString& filter);
// The marks of positions 1 to `positions`, no further than the table goes.
std::shared_ptr<RecordSet> SelectMarks(const std::shared_ptr<Database>& db, qint64 positions);
std::shared_ptr<RecordSet> SelectChapterList(const std::shared_ptr<Database>& db);
// The first Chapters row, in table order, of that name in any case; no row when none carries it.
std::shared_ptr<RecordSet> SelectChapterRow(const std::shared_ptr<Database>& db, const QString& chapter);
std::shared_ptr<RecordSet> SelectSettings(const std::shared_ptr<Database>& db);

}  // namespace questions
