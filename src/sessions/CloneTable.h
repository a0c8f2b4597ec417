#pragma once
// Table Clone: the Saved Sessions. A Saved Session is the rows that share one Bookmark number,
// one row per question of the saved question set, in its order. Rows come in table order
// (the order they were written); the number always travels as a bound value.

#include "editing/StoreQuestion.h"

#include <QString>

#include <memory>

class Database;
class RecordSet;
class frmMain;

namespace sessions {

inline const QString kCloneTable = QStringLiteral("Clone");

// Every row of every Saved Session, with the columns the saved-session list shows; an empty set
// without a connection.
std::shared_ptr<RecordSet> SelectListedColumns(const std::shared_ptr<Database>& db);
// The last row in table order, with its Bookmark: none when the table is empty.
std::shared_ptr<RecordSet> SelectLastClone(const std::shared_ptr<Database>& db);
// The rows of one Saved Session, matched as upper-cased text ("3" is not "03").
std::shared_ptr<RecordSet> SelectSession(const std::shared_ptr<Database>& db, const QString& bookmark);
// Each deletes all of it or nothing; false when the bank refused.
bool DeleteSession(const std::shared_ptr<Database>& db, const QString& bookmark);
bool DeleteAllSessions(const std::shared_ptr<Database>& db);

// The columns a saved row is written from: the shown question's mirror fields and the
// session-wide values (opening date and time, counters, number, last position).
editing::ColumnFields SavedRowColumns(const frmMain& w);

}  // namespace sessions
