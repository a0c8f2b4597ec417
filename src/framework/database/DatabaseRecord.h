#pragma once
// The column values of a new row, in the order they were given, for Database::InsertRecord.

#include <QColor>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

class DatabaseRecord {
public:
    void Column(const QString& name, const QString& value) { set(name, value); }
    void IntegerColumn(const QString& name, qint64 value) { set(name, qlonglong(value)); }
    void DoubleColumn(const QString& name, double value) { set(name, value); }
    void ColorColumn(const QString& name, const QColor& value) { set(name, value); }

    const QVector<QPair<QString, QVariant>>& Columns() const { return m_columns; }
    bool IsEmpty() const { return m_columns.isEmpty(); }

private:
    // Giving a column twice keeps its first place and the last value.
    void set(const QString& name, const QVariant& value)
    {
        for (auto& column : m_columns) {
            if (column.first.compare(name, Qt::CaseInsensitive) == 0) {
                column.second = value;
                return;
            }
        }
        m_columns.append({name, value});
    }

    QVector<QPair<QString, QVariant>> m_columns;
};
