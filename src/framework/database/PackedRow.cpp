/*
 * Packs one row's values into a single heap block and reads them back by column. FromStatement()
 * and FromValues() describe each value as a Piece, and pack() lays the pieces out in the block;
 * Value() finds a cell through the offset table and builds a QVariant from its bytes. The block is
 * not edited in place: SetValue() unpacks the row and packs a new one. A row without columns has
 * no block, so Count() has to be checked before the offset helpers, which read the block without
 * testing for null.
 */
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
        // `bytes` now points into this same object, so a piece is filled where it lies, in a
        // vector already at its full size: copied or moved afterwards, it would still point at the
        // old place.
        bytes = number;
        size = sizeof value;
    }
    void setBytes(int bytesType, QByteArray value)
    {
        type = bytesType;
        // The piece holds the array itself, so that `bytes` stays valid until pack() has copied
        // it, even when the caller passed a temporary.
        owned = std::move(value);
        bytes = owned.constData();
        size = quint32(owned.size());
    }
};

namespace {

constexpr size_t kPackedCountSize = sizeof(quint16);
constexpr size_t kPackedWidthSize = 1;

// Size of everything before the values. Three columns with 2-byte offsets take 2 + 1 + 4 * 2 + 3 =
// 14 bytes: there is one offset more than columns, for the end of the last value.
size_t packedHeaderSize(size_t count, size_t width)
{
    return kPackedCountSize + kPackedWidthSize + (count + 1) * width + count;
}

}  // namespace

PackedRow::PackedRow(const PackedRow& other)
{
    *this = other;
}

PackedRow& PackedRow::operator=(const PackedRow& other)
{
    if (this == &other)
        return *this;
    if (!other.m_data) {
        m_data.reset();
        return *this;
    }
    const size_t size = other.blockSize();
    // Filled before m_data is replaced, so a failed allocation leaves this row as it was.
    std::unique_ptr<char[]> copy(new char[size]);
    std::memcpy(copy.get(), other.m_data.get(), size);
    m_data = std::move(copy);
    return *this;
}

PackedRow PackedRow::pack(const std::vector<Piece>& pieces)
{
    PackedRow row;
    const size_t count = pieces.size();
    if (count == 0)
        return row;
    size_t bytes = 0;
    for (const Piece& piece : pieces)
        bytes += piece.size;
    // The limit covers header and values together, since offsets count from the start of the
    // block. Two columns have an 11-byte narrow header: 65524 bytes of values end at 65535 and
    // still fit, while one byte more makes the offsets 4 bytes wide and the header 17.
    const size_t width = packedHeaderSize(count, sizeof(quint16)) + bytes <= 0xFFFF ? sizeof(quint16) : sizeof(quint32);
    const size_t header = packedHeaderSize(count, width);
    row.m_data.reset(new char[header + bytes]);
    char* out = row.m_data.get();
    const quint16 count16 = quint16(count);
    std::memcpy(out, &count16, sizeof count16);
    out[kPackedCountSize] = char(width);
    char* offsets = out + kPackedCountSize + kPackedWidthSize;
    char* types = offsets + (count + 1) * width;
    quint32 offset = quint32(header);
    auto putOffset = [&](size_t i) {
        if (width == sizeof(quint16)) {
            const quint16 narrow = quint16(offset);
            std::memcpy(offsets + i * width, &narrow, width);
        } else {
            std::memcpy(offsets + i * width, &offset, width);
        }
    };
    // For the integer 7, the text abc and a NULL, the offsets come out as 14, 22, 25 and 25. The
    // NULL takes no bytes, and only its type byte tells it from an empty text.
    for (size_t i = 0; i < count; ++i) {
        putOffset(i);
        types[i] = char(pieces[i].type);
        if (pieces[i].size > 0)
            std::memcpy(out + offset, pieces[i].bytes, pieces[i].size);
        offset += pieces[i].size;
    }
    // The end of the last value: cell() needs it for that value's size, and blockSize() for the
    // length of the block.
    putOffset(count);
    return row;
}

PackedRow PackedRow::FromStatement(sqlite3_stmt* stmt, int first, int count)
{
    // Reused from row to row: a select packs thousands of rows.
    static thread_local std::vector<Piece> pieces;
    // assign() resets each piece, so no type or size of the row before remains; a count of zero or
    // less gives an empty row.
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
            // Asked after sqlite3_column_text, which may convert the value to UTF-8: the length
            // has to be that of the converted bytes.
            piece.size = quint32(sqlite3_column_bytes(stmt, column));
            break;
        case SQLITE_BLOB:
            piece.type = SQLITE_BLOB;
            // SQLite gives a null pointer for an empty blob; the size is then 0 and pack() copies
            // nothing.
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
    if (!m_data)
        return 0;
    quint16 count = 0;
    std::memcpy(&count, m_data.get(), sizeof count);
    return int(count);
}

quint32 PackedRow::offsetWidth() const
{
    return quint32(static_cast<unsigned char>(m_data[kPackedCountSize]));
}

quint32 PackedRow::offset(int index) const
{
    const quint32 width = offsetWidth();
    const char* at = m_data.get() + kPackedCountSize + kPackedWidthSize + size_t(index) * width;
    if (width == sizeof(quint16)) {
        quint16 narrow = 0;
        std::memcpy(&narrow, at, sizeof narrow);
        return narrow;
    }
    quint32 wide = 0;
    std::memcpy(&wide, at, sizeof wide);
    return wide;
}

size_t PackedRow::blockSize() const
{
    return m_data ? size_t(offset(Count())) : 0;
}

PackedRow::Cell PackedRow::cell(int column) const
{
    const quint32 start = offset(column);
    const quint32 end = offset(column + 1);
    const char* types = m_data.get() + kPackedCountSize + kPackedWidthSize + size_t(Count() + 1) * offsetWidth();
    return Cell{start, end - start, int(static_cast<unsigned char>(types[column]))};
}

QVariant PackedRow::Value(int column) const
{
    if (column < 0 || column >= Count())
        return QVariant();
    const Cell c = cell(column);
    const char* bytes = m_data.get() + c.offset;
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
