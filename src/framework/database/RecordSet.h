#pragma once
// The rows a select returned, copied out at select time, so no read lock outlives the select and other
// connections may write while a window walks its set. Rows are kept packed as SQLite gave them; a
// field becomes a QVariant when it is read. Each row remembers its table row (rowid), which
// is what Edit/Update and DeleteRecord write to.
//
// Which table and rowid: SQLite reports for every result column the table column it comes from. When
// every such column comes from one table, that is the set's table. The rowid is taken from the table's
// INTEGER PRIMARY KEY column (ID in every bank table) when the select returns it; otherwise, for a plain
// single-table select without grouping, DISTINCT, compound parts or aggregates, "rowid" is added as a
// hidden first column. A set whose rows cannot be tied to table rows is read-only: Update and
// DeleteRecord fail with an error and change nothing.

#include "framework/database/PackedRow.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

// <cstdio> defines EOF as a macro, which would swallow RecordSet::EOF(); nothing here needs the macro.
#undef EOF

class Database;
class RecordSet;

// One column of the current row. Reads and writes go to the row that is current when they are made.
// Past the end, or for a column the set does not have, reads give empty values.
class DatabaseField {
public:
    QString Name() const;
    QVariant Value() const;
    bool IsNull() const;
    QString StringValue() const;
    qint64 IntegerValue() const;  // the number the text begins with, 0 when none
    double DoubleValue() const;
    QColor ColorValue() const;    // from 0xRRGGBB; empty or unreadable reads as black

    // Changes the current row's value in the set; Update() writes it to the bank.
    void SetValue(const QVariant& value);
    void SetStringValue(const QString& value);
    void SetIntegerValue(qint64 value);
    void SetDoubleValue(double value);
    void SetColorValue(const QColor& value);  // stored as the integer 0xRRGGBB

private:
    friend class RecordSet;
    DatabaseField(std::weak_ptr<RecordSet> set, int column) : m_set(std::move(set)), m_column(column) {}

    std::weak_ptr<RecordSet> m_set;
    int m_column = -1;
};

class RecordSet : public std::enable_shared_from_this<RecordSet> {
public:
    struct Column {
        QString name;      // as the select names it (alias included)
        QString origin;    // the table column it comes from; empty for an expression or another table
    };
    struct Row {
        qint64 rowId = 0;
        PackedRow values;
    };
    // What a select produced; filled by Database.
    struct Snapshot {
        QString table;     // the one table every row comes from, or empty
        bool hasRowIds = false;
        std::vector<Column> columns;
        std::vector<Row> rows;
    };

    RecordSet(std::shared_ptr<Database> db, Snapshot snapshot);
    static std::shared_ptr<RecordSet> Empty();  // no rows, no columns, no connection
    // A set of its own holding the rows as they are now, standing where this one stands: for a
    // command that walks the rows while it yields, so that nothing run meanwhile moves its walk or
    // changes what it reads.
    std::shared_ptr<RecordSet> Copy() const;

    // Position: a fresh set stands on its first row. BOF is before the first row, EOF after the last;
    // an empty set is both.
    bool EOF() const;
    bool BOF() const;
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    // Stands on the row of that 1-based number at once (RowNumber's inverse); a number below 1
    // stands before the first row, one past the count after the last.
    void MoveTo(int rowNumber);

    int RecordCount() const { return int(m_rows.size()); }
    // The 1-based number of the row the set stands on (after a delete, of the row that followed
    // the deleted one); 0 when it stands on none.
    int RowNumber() const { return EOF() || BOF() ? 0 : m_pos + 1; }
    int FieldCount() const { return int(m_columns.size()); }
    DatabaseField Field(const QString& name);  // name matched without regard to case
    DatabaseField IdxField(int index);         // 1 = the first column, as the original framework counts

    QString TableName() const { return m_table; }
    bool IsEditable() const { return m_hasRowIds && !m_table.isEmpty() && m_db; }
    qint64 RowID() const;                      // of the current row; 0 when not on a row

    // Edit() starts a change of the current row; field sets collect the new values; Update() writes only
    // the fields that were set, by rowid, and reads them back into the row. Moving to another row drops
    // changes not yet written.
    void Edit();
    [[nodiscard]] bool Update();
    // Deletes the current row from its table and from the set. The set then stands between the rows
    // around it, so MoveNext reaches the row after the deleted one and MovePrevious the row before.
    [[nodiscard]] bool DeleteRecord();
    void Close();  // drops every row

    // Takes in a value that was written to a table row past this set (by a statement or another set),
    // so that the set keeps holding what the table holds and a later Update does not write the old value
    // back. Does nothing when the set holds no row of that table with that rowid.
    void NoteWrite(const QString& table, qint64 rowId, const QString& column, const QVariant& value);

    bool Error() const { return !m_errorMessage.isEmpty(); }  // the last Update/DeleteRecord/field set failed
    QString ErrorMessage() const { return m_errorMessage; }
    // The select that made this set failed: it holds no rows, but it is no empty table. Its
    // connection's FailedReadReason() says why.
    bool ReadFailed() const { return m_readFailed; }

private:
    friend class Database;
    friend class DatabaseField;
    bool onRow() const { return !m_betweenRows && m_pos >= 0 && m_pos < RecordCount(); }
    void leaveRow();
    QVariant value(int column) const;
    void setValue(int column, const QVariant& value);
    bool failed(const QString& message, int code = 21 /* SQLITE_MISUSE */);
    void refreshColumns(const QStringList& origins);

    std::shared_ptr<Database> m_db;
    QString m_table;
    bool m_hasRowIds = false;
    std::vector<Column> m_columns;
    QHash<QString, int> m_fieldIndex;  // case-folded name -> column, built on first use
    std::vector<Row> m_rows;
    int m_pos = 0;
    bool m_betweenRows = false;     // after DeleteRecord: m_pos is the row that followed the deleted one
    std::map<int, QVariant> m_pending;  // column -> value set since the last Update
    QString m_errorMessage;
    bool m_readFailed = false;
};
