#include "framework/database/StoredValue.h"

#include <QColor>
#include <sqlite3.h>

namespace storedvalue {

int StorageClass(const QVariant& value)
{
    if (!value.isValid())
        return SQLITE_NULL;
    switch (value.typeId()) {
    case QMetaType::Nullptr:
        return SQLITE_NULL;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::QColor:
        return SQLITE_INTEGER;
    case QMetaType::Double:
    case QMetaType::Float:
        return SQLITE_FLOAT;
    case QMetaType::QByteArray:
        return SQLITE_BLOB;
    default:
        return SQLITE_TEXT;
    }
}

qint64 Integer(const QVariant& value)
{
    if (value.typeId() != QMetaType::QColor)
        return value.toLongLong();
    const QColor c = value.value<QColor>();
    return c.isValid() ? (c.red() << 16) | (c.green() << 8) | c.blue() : 0;
}

}  // namespace storedvalue
