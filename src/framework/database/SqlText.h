#pragma once
// A light reading of SQL text: words outside string literals, quoted names and comments. Enough to tell
// what kind of statement a text holds; SQLite itself does the real parsing.

#include <QByteArray>

namespace sqltext {

// True when text holds nothing but blanks, semicolons and comments.
bool OnlyBlanksAndComments(const QByteArray& text);

// True for a single-table style "SELECT ..." without DISTINCT, grouping, compound parts, window
// functions or aggregate calls, where adding "rowid" as a first column leaves each row as it is.
// selectEnd receives the offset just after the SELECT keyword.
bool IsPlainSelect(const QByteArray& sql, int* selectEnd);

// True when the first statement of sql is CREATE, DROP or ALTER.
bool ChangesSchema(const QByteArray& sql);

// True when the first statement of sql changes rows or tables (INSERT, UPDATE, DELETE, REPLACE,
// WITH ... or CREATE, DROP, ALTER): one that runs inside a transaction as well as outside.
bool StoresRows(const QByteArray& sql);

// True when the first statement of sql is COMMIT (or END): it makes the transaction's writes last.
bool IsCommit(const QByteArray& sql);
// BEGIN, which a write that follows would need the file for.
bool IsBegin(const QByteArray& sql);
// ROLLBACK (to a savepoint or of the whole transaction) or RELEASE of a savepoint: what ends a
// transaction or part of one without making it last.
bool EndsWithoutCommit(const QByteArray& sql);

}  // namespace sqltext
