#pragma once
// One row of a record set, kept as SQLite gave it: a small table of the columns' places and types,
// then the bytes (UTF-8 text, blobs, 8-byte numbers) in one block. A whole bank held this way takes
// about what its file takes, and text becomes a QString only when a field is read.

#include <QByteArray>
#include <QVariant>
#include <QVector>

#include <cstddef>
#include <memory>
#include <vector>

struct sqlite3_stmt;

class PackedRow {
public:
    PackedRow() = default;
    PackedRow(const PackedRow& other);
    PackedRow& operator=(const PackedRow& other);
    PackedRow(PackedRow&&) noexcept = default;
    PackedRow& operator=(PackedRow&&) noexcept = default;

    // The statement's current row, columns first .. first + count - 1.
    static PackedRow FromStatement(sqlite3_stmt* stmt, int first, int count);
    // Each value kept as SQLite would store it once bound: an invalid value as NULL, whole numbers as
    // INTEGER, floating point as REAL, a QByteArray as BLOB, anything else as its text.
    static PackedRow FromValues(const QVector<QVariant>& values);

    int Count() const;
    // NULL -> invalid QVariant, INTEGER -> qlonglong, REAL -> double, TEXT -> QString, BLOB -> QByteArray.
    QVariant Value(int column) const;
    void SetValue(int column, const QVariant& value);

    struct Piece;

private:
    struct Cell {
        quint32 offset;
        quint32 size;
        int type;
    };
    static PackedRow pack(const std::vector<Piece>& pieces);
    quint32 offsetWidth() const;
    quint32 offset(int index) const;
    size_t blockSize() const;
    Cell cell(int column) const;

    // One block, no larger than it must be: a bank's worth of rows is held at once. The column count
    // (quint16); the width of an offset (a byte: 2 when the whole block fits in 64 KiB, else 4); where
    // each value begins, and where the last one ends; each value's SQLite type (a byte each); then
    // the values' bytes. Null when the row has no columns.
    std::unique_ptr<char[]> m_data;
};
