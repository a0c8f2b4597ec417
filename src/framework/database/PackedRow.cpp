#include "framework/database/PackedRow.h"

#include "framework/database/StoredValue.h"

#include <sqlite3.h>

#include <cstring>

// Offsets and numbers are copied in and out with memcpy, so the block needs no alignment.

struct PackedRow::Piece {
    int type = SQLITE_NULL;
    const char* bytes = nullptr;
    quint32 size = 0;
    char number[8] = {};
    QByteArray owned;  // text converted from a QVariant

    template <typename T>
    void setNumber(int numberType, T value)
    {
        static_assert(sizeof(T) == sizeof(number));
        type = numberType;
        std::memcpy(number, &value, sizeof value);
        bytes = number;
        size = sizeof value;
    }
    void setBytes(int bytesType, QByteArray value)
    {
        type = bytesType;
        owned = std::move(value);
        bytes = owned.constData();
        size = quint32(owned.size());
    }
};

PackedRow PackedRow::pack(const std::vector<Piece>& pieces)
{
    const quint32 count = quint32(pieces.size());
    const size_t header = headerSize(count);
    size_t total = header;
    for (const Piece& piece : pieces)
        total += piece.size;
    PackedRow row;
    row.m_data = QByteArray(qsizetype(total), Qt::Uninitialized);
    char* out = row.m_data.data();
    std::memcpy(out, &count, sizeof count);
    char* offsets = out + sizeof count;
    char* types = offsets + (count + 1) * sizeof(quint32);
    quint32 offset = quint32(header);
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::memcpy(offsets + i * sizeof offset, &offset, sizeof offset);
        types[i] = char(pieces[i].type);
        if (pieces[i].size > 0)
            std::memcpy(out + offset, pieces[i].bytes, pieces[i].size);
        offset += pieces[i].size;
    }
    std::memcpy(offsets + count * sizeof offset, &offset, sizeof offset);
    return row;
}

PackedRow PackedRow::FromStatement(sqlite3_stmt* stmt, int first, int count)
{
    // Reused from row to row: a select packs thousands of rows.
    static thread_local std::vector<Piece> pieces;
    pieces.assign(size_t(count > 0 ? count : 0), Piece());
    for (int i = 0; i < count; ++i) {
        Piece& piece = pieces[size_t(i)];
        const int column = first + i;
        switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            piece.setNumber(SQLITE_INTEGER, qint64(sqlite3_column_int64(stmt, column)));
            break;
        case SQLITE_FLOAT:
            piece.setNumber(SQLITE_FLOAT, sqlite3_column_double(stmt, column));
            break;
        case SQLITE_TEXT:
            // The pointer stays valid until the statement steps on; pack() copies it before that.
            piece.type = SQLITE_TEXT;
            piece.bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            piece.size = quint32(sqlite3_column_bytes(stmt, column));
            break;
        case SQLITE_BLOB:
            piece.type = SQLITE_BLOB;
            piece.bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
            piece.size = quint32(sqlite3_column_bytes(stmt, column));
            break;
        default:
            break;
        }
    }
    return pack(pieces);
}

PackedRow PackedRow::FromValues(const QVector<QVariant>& values)
{
    std::vector<Piece> pieces(size_t(values.size()));
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        Piece& piece = pieces[size_t(i)];
        switch (storedvalue::StorageClass(value)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            piece.setNumber(SQLITE_INTEGER, storedvalue::Integer(value));
            break;
        case SQLITE_FLOAT:
            piece.setNumber(SQLITE_FLOAT, value.toDouble());
            break;
        case SQLITE_BLOB:
            piece.setBytes(SQLITE_BLOB, value.toByteArray());
            break;
        default:
            piece.setBytes(SQLITE_TEXT, value.toString().toUtf8());
            break;
        }
    }
    return pack(pieces);
}

int PackedRow::Count() const
{
    if (m_data.size() < qsizetype(sizeof(quint32)))
        return 0;
    quint32 count = 0;
    std::memcpy(&count, m_data.constData(), sizeof count);
    return int(count);
}

size_t PackedRow::headerSize(quint32 count)
{
    return sizeof(quint32) + (count + 1) * sizeof(quint32) + count;
}

PackedRow::Cell PackedRow::cell(int column) const
{
    const char* offsets = m_data.constData() + sizeof(quint32);
    quint32 start = 0;
    quint32 end = 0;
    std::memcpy(&start, offsets + size_t(column) * sizeof start, sizeof start);
    std::memcpy(&end, offsets + size_t(column + 1) * sizeof end, sizeof end);
    const char* types = offsets + size_t(Count() + 1) * sizeof(quint32);
    return Cell{start, end - start, int(static_cast<unsigned char>(types[column]))};
}

QVariant PackedRow::Value(int column) const
{
    if (column < 0 || column >= Count())
        return QVariant();
    const Cell c = cell(column);
    const char* bytes = m_data.constData() + c.offset;
    switch (c.type) {
    case SQLITE_INTEGER: {
        qint64 value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return qlonglong(value);
    }
    case SQLITE_FLOAT: {
        double value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    case SQLITE_TEXT:
        return QString::fromUtf8(bytes, qsizetype(c.size));
    case SQLITE_BLOB:
        return QByteArray(bytes, qsizetype(c.size));
    default:
        return QVariant();
    }
}

void PackedRow::SetValue(int column, const QVariant& value)
{
    const int count = Count();
    if (column < 0 || column >= count)
        return;
    // Rare (a written field read back, a write noted from elsewhere): the row is packed anew.
    QVector<QVariant> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(i == column ? value : Value(i));
    *this = FromValues(values);
}
