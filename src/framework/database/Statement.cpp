#include "framework/database/Statement.h"

#include "framework/database/StoredValue.h"

#include <sqlite3.h>

#include <utility>

namespace sqlite {

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement::Statement(Statement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr))
{
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_stmt = std::exchange(other.m_stmt, nullptr);
    }
    return *this;
}

int Statement::Prepare(sqlite3* db, const QByteArray& sql, QByteArray* tail)
{
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    const char* rest = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_stmt, &rest);
    if (tail)
        *tail = (rc == SQLITE_OK && rest) ? QByteArray(rest, int(sql.constData() + sql.size() - rest)) : QByteArray();
    return rc;
}

static int bindOne(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    switch (storedvalue::StorageClass(value)) {
    case SQLITE_NULL:
        return sqlite3_bind_null(stmt, index);
    case SQLITE_INTEGER:
        return sqlite3_bind_int64(stmt, index, storedvalue::Integer(value));
    case SQLITE_FLOAT:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case SQLITE_BLOB: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray utf8 = value.toString().toUtf8();
        return sqlite3_bind_text64(stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    }
}

bool Statement::Bind(const QVariantList& params, QString* error)
{
    const int expected = m_stmt ? sqlite3_bind_parameter_count(m_stmt) : 0;
    if (expected != params.size()) {
        *error = QStringLiteral("The statement takes %1 parameter(s) but %2 were given.").arg(expected).arg(params.size());
        return false;
    }
    for (int i = 0; i < params.size(); ++i) {
        const int rc = bindOne(m_stmt, i + 1, params.at(i));
        if (rc != SQLITE_OK) {
            *error = QString::fromUtf8(sqlite3_errstr(rc));
            return false;
        }
    }
    return true;
}

int Statement::Step()
{
    return sqlite3_step(m_stmt);
}

void Statement::Reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::ColumnCount() const
{
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

QString Statement::ColumnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QString Statement::ColumnTable(int column) const
{
    return QString::fromUtf8(sqlite3_column_table_name(m_stmt, column));
}

QString Statement::ColumnOrigin(int column) const
{
    return QString::fromUtf8(sqlite3_column_origin_name(m_stmt, column));
}

QVariant Statement::Value(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(m_stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, column);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, column));
        return QByteArray(data, sqlite3_column_bytes(m_stmt, column));
    }
    default:
        return QVariant();
    }
}

QString QuoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool ExecuteScript(sqlite3* db, const QByteArray& sql, QString* error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    *error = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

}  // namespace sqlite
