// Browsing the glossary: choosing a term in the list, searching, reading an entry aloud, the
// labels that follow the fields as the user types, and leaving.

#include "terms/frmTerms.h"

#include "terms/TermQueries.h"
#include "terms/frmVocab.h"

void frmTerms::List1_Change()
{
    // Nothing chosen, or a choice the list made itself while Delete removed a row.
    if (List1->ListIndex() < 0 || entries().removingRow())
        return;
    if (!entries().connectBank())
        return;
    cmdDelete->SetEnabled(true);
    entries().showChosen();
}

void frmTerms::txtSearch_KeyUp(const QString&)
{
    if (!QRVL2D)
        return;
    const QString pattern = txtSearch->Text();
    entries().showFound([&pattern](Database& db) { return terms::SelectMatching(db, pattern); });
    lblSearch->SetText(QStringLiteral("Click To Clear"));
}

bool frmTerms::lblSearch_MouseDown(int, int)
{
    txtSearch->SetText(QString());
    lblSearch->SetText(QStringLiteral("Search"));
    return false;
}

void frmTerms::txtTerm_KeyUp(const QString&)
{
    entries().nameTyped();
}

void frmTerms::txtDef_KeyUp(const QString&)
{
    entries().textTyped();
}

// A paste by the contextual menu, a drop or an undo changes the entry as a key does.
void frmTerms::txtTerm_TextEdited()
{
    entries().nameTyped();
}

void frmTerms::txtDef_TextEdited()
{
    entries().textTyped();
}

void frmTerms::cmdRead_Action()
{
    entries().readAloud();
}

bool frmTerms::GroupBox1_KeyDown(const QString&)
{
    return false;
}

// The vocabulary test builder opens over the glossary, which stays open behind it.
void frmTerms::cmdCreate_Action()
{
    frmVocab::instance()->Show();
}

// Never reached: the button is never shown.
void frmTerms::PushButton1_Action()
{
    txtDef->Paste();
}

// Speech goes on after the window has gone.
void frmTerms::cmdExit_Action()
{
    Close();
}
