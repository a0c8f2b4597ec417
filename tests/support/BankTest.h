#pragma once
// The base of tests that read or change the test's bank over a connection of their own,
// the way a second program would see it.

#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "support/TestBank.h"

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

    static void Execute(const QString& sql, const QVariantList& params = {})
    {
        auto db = Bank();
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->SQLExecute(sql, params)) << db->ErrorMessage().toStdString();
    }

    // One value of the first row the statement selects.
    static QString Value(const QString& sql, const QString& column, const QVariantList& params = {})
    {
        auto db = Bank();
        return db ? db->SQLSelect(sql, params)->Field(column).StringValue() : QString();
    }

    // The values of one column, in the order the statement gives them.
    static QStringList Column(const QString& sql, const QString& column, const QVariantList& params = {})
    {
        QStringList values;
        auto db = Bank();
        if (!db)
            return values;
        auto set = db->SQLSelect(sql, params);
        for (set->MoveFirst(); !set->EOF(); set->MoveNext())
            values << set->Field(column).StringValue();
        return values;
    }
};
