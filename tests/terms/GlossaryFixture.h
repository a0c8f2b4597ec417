#pragma once
// A fresh copy of the small glossary bank for every test, the glossary window opened on it, the
// user's ways of choosing and typing, and reads of the bank over a connection of the test's own.

#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "support/BankTest.h"
#include "support/ListRows.h"
#include "support/TestBank.h"
#include "support/TestResponder.h"
#include "terms/frmTerms.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

// Texts in failure messages, as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class GlossaryTest : public BankTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("terms_bank")).isEmpty()); }

public:
    // The stored terms sorted as the list shows them.
    static QStringList SortedFixtureTerms()
    {
        return {"50% rule", "Apgar score", "apnea", "Croup", "croup", "O'Brien sign", "Tourniquet"};
    }

    static frmTerms* OpenGlossary()
    {
        frmTerms* w = frmTerms::instance();
        w->Show();
        QCoreApplication::processEvents();
        return w;
    }

    // A click on the first list row that reads term.
    static void Choose(frmTerms* w, const QString& term) { ChooseRow(w->List1, term); }

    // Keys typed at the end of a field as the user types them, each raising its key events.
    static void Type(Control* field, const QString& keys)
    {
        QTest::keyClick(field->widget(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(field->widget(), keys);
    }

    // A search as the user types it into an emptied search field.
    static void Search(frmTerms* w, const QString& text)
    {
        w->txtSearch->SetText(QString());
        Type(w->txtSearch, text);
    }

    // The four display fields: term field, definition field, term label, definition label.
    static QStringList Display(frmTerms* w)
    {
        return {w->txtTerm->Text(), w->txtDef->Text(), w->lblTerm->Text(), w->lblDef->Text()};
    }
    static QStringList DisplayOf(const QString& term, const QString& definition)
    {
        return {term, definition, term, definition};
    }

    // New, Update, Delete: which are enabled.
    static std::vector<bool> EditButtons(frmTerms* w)
    {
        return {w->cmdNew->Enabled(), w->cmdSave->Enabled(), w->cmdDelete->Enabled()};
    }

    // Every glossary row as "ID|terms|def|chapter", in table order, as a second program reads it.
    static QStringList StoredRows()
    {
        return SelectedRows(QStringLiteral("SELECT ID, terms, def, chapter FROM Terms ORDER BY ID"));
    }
};
