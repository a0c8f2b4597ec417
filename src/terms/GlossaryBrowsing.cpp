// Browsing the glossary: choosing a term in the list, searching, reading an entry aloud, the
// labels that follow the fields as the user types, and leaving.

#include "terms/frmTerms.h"

#include "data/Text.h"
#include "framework/media/Speech.h"
#include "framework/platform/Platform.h"
#include "terms/TermQueries.h"
#include "terms/frmVocab.h"

void frmTerms::showSelection(std::shared_ptr<RecordSet> selection)
{
    rs = std::move(selection);
    UpDateDisplay();
    rowOnShow_ = !rs->EOF();
}

void frmTerms::List1_Change()
{
    // Nothing chosen, or a choice the list made itself while Delete removed a row.
    if (List1->ListIndex() < 0 || removingRow_)
        return;
    if (!connectBank())
        return;
    cmdDelete->SetEnabled(true);
    txtK->SetText(List1->Text());
    showSelection(terms::SelectByTerm(*QRVL2D, txtK->Text()));
}

void frmTerms::txtSearch_KeyUp(const QString&)
{
    if (!QRVL2D)
        return;
    showSelection(terms::SelectMatching(*QRVL2D, txtSearch->Text()));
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
    lblTerm->SetText(txtTerm->Text());
}

void frmTerms::txtDef_KeyUp(const QString&)
{
    lblDef->SetText(txtDef->Text());
    setEditButtons(false, true, false);
}

// The blank stops whatever is being spoken; the entry then queues behind it.
void frmTerms::cmdRead_Action()
{
    Speech::Speak(QStringLiteral(" "), true);
    Speech::Speak(txtTerm->Text() + QStringLiteral(" !"));
    Speech::Speak(txtDef->Text() + QStringLiteral(" ."));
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
    txtDef->SetSelText(Platform::ClipboardText());
}

// Speech goes on after the window has gone.
void frmTerms::cmdExit_Action()
{
    Close();
}
