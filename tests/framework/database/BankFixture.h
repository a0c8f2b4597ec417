#pragma once
// The database tests' starting point: the small fixture bank, one connection the test works through and a
// second one that reads back what really reached the file.

#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "support/TestBank.h"

#include <gtest/gtest.h>

class BankFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = InstallFixtureBank(QStringLiteral("database"));
        ASSERT_FALSE(path.isEmpty());
        db = Database::Connect(path);
        other = Database::Connect(path);
        ASSERT_TRUE(db && other);
    }

    // The first column of the first row, as the second connection reads it.
    QString storedText(const QString& sql, const QVariantList& params = {})
    {
        return other->SQLSelect(sql, params)->IdxField(1).StringValue();
    }

    QString path;
    std::shared_ptr<Database> db;
    std::shared_ptr<Database> other;
};
