#pragma once
// A fresh copy of the hub's fixture bank for every test, the hub opened on it, and reads of the
// bank over a connection of the test's own.

#include "contents/frmContents.h"
#include "contents/HubTexts.h"
#include "support/BankTest.h"
#include "support/ListRows.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

inline const QString CR = QStringLiteral("\r");

class HubTest : public BankTest {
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

    // Chooses the list row with this text, as a click does.
    static void Choose(frmContents* hub, const QString& chapter) { ChooseRow(hub->List1, chapter); }

    static QString Joined(const QStringList& lines)
    {
        QString s;
        for (const QString& line : lines)
            s += line + CR;
        return s;
    }
};
