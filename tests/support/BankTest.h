#pragma once
// The base of tests that read the test's bank over a connection of their own, the way a second
// program would see it. A change a test makes while the program holds the bank is made as the
// program's own store (another program's write makes the bank written over for the run); before
// that, over the test's own connection.

#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "framework/database/RunBank.h"
#include "support/TestBank.h"

#include <QMap>
#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>

#include <memory>

class BankTest : public ::testing::Test {
public:
    static std::shared_ptr<Database> Bank()
    {
        auto db = Database::Connect(BankPath());
        EXPECT_TRUE(db) << "the test bank cannot be opened";
        return db;
    }

    // The connection a test changes the bank with: the program's own while it holds the bank.
    static std::shared_ptr<Database> Writer()
    {
        const auto held = runbank::Held();
        return held ? held->OnSameOpenFile() : Bank();
    }

    static void Execute(const QString& sql, const QVariantList& params = {})
    {
        auto db = Writer();
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->SQLExecute(sql, params)) << db->ErrorMessage().toStdString();
    }

    // What the statement selects over the test's own connection; nothing when the bank cannot
    // be opened.
    static std::shared_ptr<RecordSet> Select(const QString& sql, const QVariantList& params = {})
    {
        auto db = Bank();
        return db ? db->SQLSelect(sql, params) : RecordSet::Empty();
    }

    // One value of the first row the statement selects.
    static QString Value(const QString& sql, const QString& column, const QVariantList& params = {})
    {
        return Select(sql, params)->Field(column).StringValue();
    }

    // The values of one column, in the order the statement gives them.
    static QStringList Column(const QString& sql, const QString& column, const QVariantList& params = {})
    {
        return ColumnOf(*Select(sql, params), column);
    }

    // One column of the bank's settings row.
    static QString Setting(const char* column)
    {
        return Value(QStringLiteral("SELECT * FROM Settings1"), QString::fromLatin1(column));
    }

    // Every row the statement selects, its values joined by '|', in the order given.
    static QStringList SelectedRows(const QString& sql, const QVariantList& params = {})
    {
        QStringList rows;
        auto set = Select(sql, params);
        for (set->MoveFirst(); !set->EOF(); set->MoveNext())
            rows << Values(*set).join(QLatin1Char('|'));
        return rows;
    }

    // The first row the statement selects, each value under its column's name.
    static QMap<QString, QString> NamedRow(const QString& sql, const QVariantList& params = {})
    {
        QMap<QString, QString> row;
        auto set = Select(sql, params);
        for (int i = 1; i <= set->FieldCount(); ++i)
            row.insert(set->IdxField(i).Name(), set->IdxField(i).StringValue());
        return row;
    }

    // The values of the row a set stands on, in column order.
    static QStringList Values(RecordSet& set)
    {
        QStringList values;
        for (int i = 1; i <= set.FieldCount(); ++i)
            values << set.IdxField(i).StringValue();
        return values;
    }

    // One column of every row of a set (a window's question set), in its order; the set is
    // left on its first row.
    static QStringList ColumnOf(RecordSet& set, const QString& column)
    {
        QStringList values;
        for (set.MoveFirst(); !set.EOF(); set.MoveNext())
            values << set.Field(column).StringValue();
        set.MoveFirst();
        return values;
    }
};
