#pragma once
// One prepared SQLite statement, owned and finalised by this object. Internal to the database layer:
// windows talk to Database and RecordSet, never to sqlite3 directly.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite {

class Statement {
public:
    Statement() = default;
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Compiles the first statement of sql (UTF-8). tail receives what follows it.
    // Returns the SQLite result code; on success the object may still be empty when sql held
    // only blanks or comments.
    int Prepare(sqlite3* db, const QByteArray& sql, QByteArray* tail = nullptr);

    bool IsEmpty() const { return m_stmt == nullptr; }
    sqlite3_stmt* Handle() const { return m_stmt; }

    // Binds params to the statement's parameters in order. Fails (with a reason) when the counts differ.
    bool Bind(const QVariantList& params, QString* error);
    int Step();
    // Makes the statement ready to run again with new bindings.
    void Reset();

    int ColumnCount() const;
    QString ColumnName(int column) const;
    QString ColumnTable(int column) const;   // table a result column is read from; empty for an expression
    QString ColumnOrigin(int column) const;  // that table's column name, whatever alias the select gave it
    QVariant Value(int column) const;        // NULL -> invalid QVariant, INTEGER -> qlonglong, REAL -> double,
                                              // TEXT -> QString, BLOB -> QByteArray

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// "name" with embedded quotes doubled, for table and column names that the program (not the user) supplies.
QString QuoteIdentifier(const QString& name);

// Runs every statement of sql without parameters; false with a message on the first failure.
bool ExecuteScript(sqlite3* db, const QByteArray& sql, QString* error);

}  // namespace sqlite
