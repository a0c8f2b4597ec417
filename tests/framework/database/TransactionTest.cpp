// Bulk changes land all or not at all; a single change commits at once.

#include "BankFixture.h"

namespace {

// A bulk change as the program writes one: every step must succeed or the scope rolls everything back.
bool clearMemoriesThen(const std::shared_ptr<Database>& db, const QString& lastStep)
{
    Transaction transaction(db);
    if (!db->SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X', Remember = 'X'")))
        return false;
    EXPECT_TRUE(db->Commit());  // inside a scope this leaves the decision to the scope
    if (!db->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = ''")))
        return false;
    if (!db->SQLExecute(lastStep))
        return false;
    return transaction.Commit();
}

TEST_F(BankFixture, BulkChangeInterruptedByAnErrorLeavesTheBankUnchanged)
{
    EXPECT_FALSE(clearMemoriesThen(db, QStringLiteral("UPDATE NoSuchTable SET X = ''")));
    EXPECT_TRUE(db->Error());
    EXPECT_TRUE(db->ErrorMessage().contains(QStringLiteral("NoSuchTable")));  // the cause survives the rollback
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Questions WHERE X = 'X' OR Remember = 'X'")), QStringLiteral("0"));
    EXPECT_EQ(storedText(QStringLiteral("SELECT Line FROM Chapters WHERE Chapter = 'Airway'")), QStringLiteral("80"));

    EXPECT_TRUE(clearMemoriesThen(db, QStringLiteral("UPDATE Mark SET XX = ''")));
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Questions WHERE X = 'X' AND Remember = 'X'")), QStringLiteral("4"));
    EXPECT_EQ(storedText(QStringLiteral("SELECT Line FROM Chapters WHERE Chapter = 'Airway'")), QString());
}

TEST_F(BankFixture, InnerScopeRollsBackOnlyItsOwnPart)
{
    {
        Transaction outer(db);
        ASSERT_TRUE(outer.IsActive());
        EXPECT_TRUE(db->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '1'")));
        {
            Transaction inner(db);
            ASSERT_TRUE(inner.IsActive());
            EXPECT_TRUE(db->SQLExecute(QStringLiteral("UPDATE Questions SET X = 'X'")));
        }  // no Commit: the inner part goes
        EXPECT_TRUE(db->InTransaction());
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Chapters WHERE Line = '1'")), QStringLiteral("2"));
    EXPECT_EQ(storedText(QStringLiteral("SELECT count(*) FROM Questions WHERE X = 'X'")), QStringLiteral("0"));
}

TEST_F(BankFixture, ExplicitTransactionCommitsOrRollsBack)
{
    ASSERT_TRUE(db->BeginTransaction());
    EXPECT_FALSE(db->BeginTransaction());  // one at a time
    EXPECT_TRUE(db->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '7'")));
    EXPECT_EQ(storedText(QStringLiteral("SELECT Line FROM Chapters WHERE Chapter = 'Airway'")), QStringLiteral("80"));
    ASSERT_TRUE(db->Commit());
    EXPECT_EQ(storedText(QStringLiteral("SELECT Line FROM Chapters WHERE Chapter = 'Airway'")), QStringLiteral("7"));

    ASSERT_TRUE(db->BeginTransaction());
    EXPECT_TRUE(db->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '8'")));
    ASSERT_TRUE(db->Rollback());
    EXPECT_EQ(storedText(QStringLiteral("SELECT Line FROM Chapters WHERE Chapter = 'Airway'")), QStringLiteral("7"));

    // Without a transaction each statement has committed itself; Commit has nothing to do.
    EXPECT_TRUE(db->SQLExecute(QStringLiteral("UPDATE Chapters SET Line = '9'")));
    EXPECT_EQ(storedText(QStringLiteral("SELECT Line FROM Chapters WHERE Chapter = 'Airway'")), QStringLiteral("9"));
    EXPECT_TRUE(db->Commit());
}

}  // namespace
