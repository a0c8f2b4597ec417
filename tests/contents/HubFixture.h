#pragma once
// A fresh copy of the hub's fixture bank for every test, the hub opened on it, and reads of the
// bank over a connection of the test's own.

#include "contents/frmContents.h"
#include "contents/HubTexts.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

inline const QString CR = QStringLiteral("\r");

class HubTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(fixture()).isEmpty()); }

    virtual QString fixture() const { return QStringLiteral("contents_bank"); }

public:
    // Opens the hub (its whole opening runs) and lets the first idle pass go by.
    frmContents* OpenHub()
    {
        frmContents* hub = frmContents::instance();
        QCoreApplication::processEvents();
        return hub;
    }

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

    // The values of one column, in table order.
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

    static QStringList Rows(const ListBox* list)
    {
        QStringList rows;
        for (int i = 0; i < list->ListCount(); ++i)
            rows << list->List(i);
        return rows;
    }

    // Chooses the list row with this text, as a click does.
    static void Choose(frmContents* hub, const QString& chapter)
    {
        const int row = Rows(hub->List1).indexOf(chapter);
        ASSERT_GE(row, 0) << chapter.toStdString();
        hub->List1->SetListIndex(row);
    }

    static QString Joined(const QStringList& lines)
    {
        QString s;
        for (const QString& line : lines)
            s += line + CR;
        return s;
    }
};
