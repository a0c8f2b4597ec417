#pragma once
// How a value given to the database is stored, the one rule behind both bound parameters and
// rows made from values: whole numbers, booleans and colours (as 0xRRGGBB, invalid as 0) are
// integers, floating point numbers are reals, byte arrays are blobs, nothing and null are NULL,
// and everything else is its text, a null QString included (the bank stores empty text, never
// NULL, for an empty field).

#include <QVariant>

namespace storedvalue {

// SQLite's storage class for the value: SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_BLOB
// or SQLITE_TEXT.
int StorageClass(const QVariant& value);

// The integer an SQLITE_INTEGER value stores.
qint64 Integer(const QVariant& value);

}  // namespace storedvalue
