#pragma once
// One row of a record set, kept as SQLite gave it: a small table of the columns' places and types,
// then the bytes (UTF-8 text, blobs, 8-byte numbers) in one block. A whole bank held this way takes
// about what its file takes, and text becomes a QString only when a field is read.

#include <QByteArray>
#include <QVariant>
#include <QVector>

#include <vector>

struct sqlite3_stmt;

class PackedRow {
public:
    PackedRow() = default;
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
    static size_t headerSize(quint32 count);
    Cell cell(int column) const;

    // The column count (quint32); where each value begins, and where the last one ends (quint32 each);
    // each value's SQLite type (a byte each); then the values' bytes. A question row's table takes
    // about a third of what a fixed cell per column would.
    QByteArray m_data;
};
