/*
 * Walks an in-memory copy of a select's rows and writes changes back to the table by rowid. A
 * DatabaseField holds a weak link to its set and a column number, so its reads and writes go
 * through value() and setValue() to whichever row is current at that moment. Values set wait in
 * m_pending, where reads see them first, until Update() sends them; a move or Close() drops them.
 * After DeleteRecord() the set stands between rows until the next move: m_pos names the row that
 * followed, but no row is current.
 */
#include "framework/database/RecordSet.h"

#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/Statement.h"

#include <QStringList>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace {

// 0xRRGGBB as the bank stores colours; decimal text and "&h"/"#" hex text are read too.
QColor colorFromValue(const QVariant& value)
{
    // Stays negative for NULL, blobs and text that is no number, which then read as black. The
    // text "&hFF8000" gives 16744448, and so red 255, green 128, blue 0.
    qint64 rgb = -1;
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::LongLong:
        rgb = value.toLongLong();
        break;
    case QMetaType::Double:
        if (std::isfinite(value.toDouble()))
            rgb = qint64(value.toDouble());
        break;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        if (text.startsWith(QLatin1String("&h"), Qt::CaseInsensitive))
            rgb = text.mid(2).toLongLong(&ok, 16);
        else if (text.startsWith(u'#'))
            rgb = text.mid(1).toLongLong(&ok, 16);
        else
            rgb = text.toLongLong(&ok);
        if (!ok)
            rgb = -1;
        break;
    }
    default:
        break;
    }
    if (rgb < 0)
        return QColor(Qt::black);
    rgb &= 0xFFFFFF;
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

}  // namespace

// ---- DatabaseField

QVariant DatabaseField::Value() const
{
    // A field may outlive its set: reads then give an invalid value, and writes do nothing.
    const auto set = m_set.lock();
    return set ? set->value(m_column) : QVariant();
}

QString DatabaseField::Name() const
{
    const auto set = m_set.lock();
    if (!set || m_column < 0 || m_column >= set->FieldCount())
        return QString();
    return set->m_columns[size_t(m_column)].name;
}

bool DatabaseField::IsNull() const
{
    return !Value().isValid();
}

QString DatabaseField::StringValue() const
{
    const QVariant v = Value();
    // NULL reads as an empty string here, so only IsNull() tells the two apart.
    if (!v.isValid())
        return QStringLiteral("");
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

qint64 DatabaseField::IntegerValue() const
{
    const QVariant v = Value();
    switch (v.typeId()) {
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::Double:
        // The fraction is cut off, so 2.9 gives 2; infinity and NaN, which have no integer form,
        // give 0.
        return std::isfinite(v.toDouble()) ? qint64(v.toDouble()) : 0;
    default: {
        const QString text = StringValue();
        bool ok = false;
        // Text that is one whole number is parsed as a 64-bit integer, so long numbers keep all
        // their digits; text::Val takes the rest.
        const qint64 whole = text.trimmed().toLongLong(&ok);
        return ok ? whole : qint64(text::Val(text));
    }
    }
}

double DatabaseField::DoubleValue() const
{
    const QVariant v = Value();
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double)
        return v.toDouble();
    return text::Val(StringValue());
}

QColor DatabaseField::ColorValue() const
{
    return colorFromValue(Value());
}

void DatabaseField::SetValue(const QVariant& value)
{
    if (const auto set = m_set.lock())
        set->setValue(m_column, value);
}

void DatabaseField::SetStringValue(const QString& value)
{
    // A null QString is written as empty text, not as NULL.
    SetValue(value.isNull() ? QStringLiteral("") : value);
}

void DatabaseField::SetIntegerValue(qint64 value)
{
    SetValue(qlonglong(value));
}

void DatabaseField::SetDoubleValue(double value)
{
    SetValue(value);
}

void DatabaseField::SetColorValue(const QColor& value)
{
    // Alpha is dropped, and an invalid colour is stored as 0, which reads back as black.
    SetValue(qlonglong(value.isValid() ? (value.red() << 16) | (value.green() << 8) | value.blue() : 0));
}

// ---- RecordSet

RecordSet::RecordSet(std::shared_ptr<Database> db, Snapshot snapshot)
    : m_db(std::move(db))
    , m_table(std::move(snapshot.table))
    , m_hasRowIds(snapshot.hasRowIds)
    , m_columns(std::move(snapshot.columns))
    , m_rows(std::move(snapshot.rows))
{
}

std::shared_ptr<RecordSet> RecordSet::Empty()
{
    return std::make_shared<RecordSet>(nullptr, Snapshot());
}

std::shared_ptr<RecordSet> RecordSet::Copy() const
{
    // Position, unsaved values and error text are copied too, and the connection is shared. Fields
    // taken from this set stay with it; the copy hands out fields of its own.
    return std::make_shared<RecordSet>(*this);
}

bool RecordSet::EOF() const
{
    return m_rows.empty() || m_pos >= RecordCount();
}

bool RecordSet::BOF() const
{
    return m_rows.empty() || m_pos < 0;
}

void RecordSet::leaveRow()
{
    m_pending.clear();
    m_betweenRows = false;
}

void RecordSet::MoveFirst()
{
    leaveRow();
    m_pos = 0;
}

// With rows A, B and C, deleting B leaves m_pos at 1, where C now is. MoveNext() then only ends
// the state between rows and so stands on C; stepping as well would skip it.
void RecordSet::MoveNext()
{
    // Between rows (after a delete) the next row is the one m_pos already names.
    if (!m_betweenRows && m_pos < RecordCount())
        ++m_pos;
    leaveRow();
}

void RecordSet::MovePrevious()
{
    // No test for standing between rows is needed: the row before a deleted one is always at m_pos
    // - 1. The lowest position is -1, before the first row.
    if (m_pos > -1)
        --m_pos;
    leaveRow();
}

void RecordSet::MoveLast()
{
    leaveRow();
    m_pos = RecordCount() - 1;
}

void RecordSet::MoveTo(int rowNumber)
{
    leaveRow();
    // With five rows, 9 ends at position 5 (EOF) and 0 at -1 (BOF).
    m_pos = std::clamp(rowNumber - 1, -1, RecordCount());
}

DatabaseField RecordSet::Field(const QString& name)
{
    // Handlers look fields up by name on every row, so the names are folded once.
    if (m_fieldIndex.isEmpty()) {
        for (size_t i = m_columns.size(); i-- > 0;)
            m_fieldIndex.insert(m_columns[i].name.toCaseFolded(), int(i));  // the first of equal names wins
    }
    // An unknown name gives a field with column -1: it reads as an invalid value, and setting it
    // fails with an error.
    return DatabaseField(weak_from_this(), m_fieldIndex.value(name.toCaseFolded(), -1));
}

DatabaseField RecordSet::IdxField(int index)
{
    return DatabaseField(weak_from_this(), index >= 1 && index <= FieldCount() ? index - 1 : -1);
}

qint64 RecordSet::RowID() const
{
    return onRow() && m_hasRowIds ? m_rows[size_t(m_pos)].rowId : 0;
}

QVariant RecordSet::value(int column) const
{
    if (!onRow() || column < 0 || column >= FieldCount())
        return QVariant();
    // A value set but not yet written hides the stored one, so a handler reads back what it has
    // just set.
    const auto pending = m_pending.find(column);
    if (pending != m_pending.end())
        return pending->second;
    return m_rows[size_t(m_pos)].values.Value(column);
}

void RecordSet::setValue(int column, const QVariant& value)
{
    if (column < 0 || column >= FieldCount()) {
        failed(QStringLiteral("The record set has no such field."));
        return;
    }
    if (!onRow()) {
        failed(QStringLiteral("There is no current row to change."));
        return;
    }
    // Only remembered here; setting the same field again replaces the earlier value, and no SQL
    // runs before Update().
    m_pending[column] = value;
}

// Always returns false, so that callers can record the error and return in one statement. An error
// the connection already carries is kept, as it is the earlier cause.
bool RecordSet::failed(const QString& message, int code)
{
    m_errorMessage = message;
    // The connection carries the reason too, so whoever tells the user finds it in one place.
    if (m_db && !m_db->Error())
        m_db->fail(code, message);
    return false;
}

void RecordSet::Edit()
{
    m_errorMessage.clear();
    m_pending.clear();
}

// Builds one UPDATE from the pending values, runs it by rowid and reads the written columns back.
// Whenever it fails, the pending values stay, so the caller can correct them and try again or drop
// them with Edit().
bool RecordSet::Update()
{
    m_errorMessage.clear();
    if (!onRow())
        return failed(QStringLiteral("There is no current row to update."));
    // Tested before IsEditable(), so Update() with nothing set succeeds even on a read-only set.
    if (m_pending.empty())
        return true;
    if (!IsEditable())
        return failed(QStringLiteral("The rows of this record set are not rows of one table."));

    QStringList assignments;
    QStringList origins;
    QVariantList values;
    // The map runs in column order, so when two fields come from the same table column, the one
    // further left in the select is written, whichever was set last.
    for (const auto& [column, value] : m_pending) {
        const QString& origin = m_columns[size_t(column)].origin;
        if (origin.isEmpty())
            return failed(QStringLiteral("The field %1 is not a column of %2.").arg(m_columns[size_t(column)].name, m_table));
        if (origins.contains(origin, Qt::CaseInsensitive))
            continue;  // the same table column selected twice: the first set wins
        assignments << sqlite::QuoteIdentifier(origin) + QStringLiteral(" = ?");
        origins << origin;
        values << value;
    }
    Row& row = m_rows[size_t(m_pos)];
    // The rowid goes last, to match the last placeholder: two fields give SET "A" = ?, "B" = ?
    // WHERE rowid = ?. The values before it keep the same indexes as `origins`, which the loop
    // after the UPDATE relies on.
    values << qlonglong(row.rowId);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                            .arg(sqlite::QuoteIdentifier(m_table), assignments.join(QStringLiteral(", ")));
    if (!m_db->SQLExecute(sql, values))
        return failed(m_db->ErrorMessage());
    // A statement that ran but matched no row means the row was deleted or given another rowid
    // since the select.
    if (m_db->Changes() == 0)
        return failed(QStringLiteral("The row is no longer in the table."), SQLITE_NOTFOUND);

    // A new value of the INTEGER PRIMARY KEY moves the row to that rowid.
    const QString alias = m_db->tableInfo(m_table).rowIdAlias;
    // Has to come before refreshColumns(), which looks the row up by row.rowId: under the old
    // number it would find nothing.
    for (int i = 0; i < origins.size(); ++i) {
        if (!alias.isEmpty() && origins.at(i).compare(alias, Qt::CaseInsensitive) == 0)
            row.rowId = values.at(i).toLongLong();
    }
    m_pending.clear();
    refreshColumns(origins);
    return true;
}

// Reads the written columns back, so the row shows what the table now holds (type conversions included).
void RecordSet::refreshColumns(const QStringList& origins)
{
    QStringList quoted;
    for (const QString& origin : origins)
        quoted << sqlite::QuoteIdentifier(origin);
    Row& row = m_rows[size_t(m_pos)];
    const auto stored = m_db->SQLSelect(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                            .arg(quoted.join(QStringLiteral(", ")), sqlite::QuoteIdentifier(m_table)),
                                        {qlonglong(row.rowId)});
    if (stored->EOF())
        return;
    const Row& fresh = stored->m_rows.front();
    // Goes through the set's columns rather than `origins`, so that a table column selected twice
    // is renewed in both places.
    for (size_t c = 0; c < m_columns.size(); ++c) {
        const int i = int(origins.indexOf(m_columns[c].origin));
        if (!m_columns[c].origin.isEmpty() && i >= 0)
            row.values.SetValue(int(c), fresh.values.Value(i));
    }
}

bool RecordSet::DeleteRecord()
{
    m_errorMessage.clear();
    if (!onRow())
        return failed(QStringLiteral("There is no current row to delete."));
    if (!IsEditable())
        return failed(QStringLiteral("The rows of this record set are not rows of one table."));
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(sqlite::QuoteIdentifier(m_table));
    if (!m_db->SQLExecute(sql, {qlonglong(m_rows[size_t(m_pos)].rowId)}))
        return failed(m_db->ErrorMessage());
    // Done only once the DELETE has run without error, so a failed one leaves the set unchanged. A
    // row that was already gone from the table leaves the set too.
    m_rows.erase(m_rows.begin() + m_pos);
    m_pending.clear();
    m_betweenRows = true;
    return true;
}

// Changes the stored values, not m_pending: a value set on the current row but not yet written
// still hides the noted one, and Update() will still write it.
void RecordSet::NoteWrite(const QString& table, qint64 rowId, const QString& column, const QVariant& value)
{
    if (!m_hasRowIds || m_table.compare(table, Qt::CaseInsensitive) != 0)
        return;
    for (Row& row : m_rows) {
        if (row.rowId != rowId)
            continue;
        for (size_t c = 0; c < m_columns.size(); ++c) {
            if (m_columns[c].origin.compare(column, Qt::CaseInsensitive) == 0)
                row.values.SetValue(int(c), value);
        }
        return;
    }
}

// Columns and connection stay, so fields keep their names while their values read as invalid, and
// the set is at BOF and EOF at once.
void RecordSet::Close()
{
    m_rows.clear();
    m_pending.clear();
    m_pos = 0;
    m_betweenRows = false;
}
