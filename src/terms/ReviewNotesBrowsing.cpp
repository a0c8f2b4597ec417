// Browsing the review notes: choosing a note in the list, the copies that follow the fields as
// the user types, reading a note aloud, pasting into its text, and leaving.

#include "terms/frmReview.h"

#include "contents/frmContents.h"
#include "framework/media/Speech.h"
#include "framework/platform/Platform.h"
#include "terms/ReviewNotesQueries.h"

void frmReview::showSelection(std::shared_ptr<RecordSet> selection)
{
    rs = std::move(selection);
    UpDateDisplay();
    rowOnShow_ = !rs->EOF();
}

void frmReview::List1_Change()
{
    // Nothing chosen, or a choice the list made itself while Delete removed an entry.
    if (List1->ListIndex() < 0 || removingEntry_)
        return;
    cmdDelete->SetEnabled(true);
    if (!connectBank())
        return;
    txtK->SetText(List1->Text());
    showSelection(reviewnotes::SelectByChapter(*QRVL2D, txtK->Text()));
}

void frmReview::txtDef_KeyUp(const QString&)
{
    lblDef->SetText(txtDef->Text());
    setEditButtons(false, true, false);
}

void frmReview::txtTerm_KeyUp(const QString&)
{
    lblTerm->SetText(txtTerm->Text());
}

bool frmReview::GroupBox1_KeyDown(const QString&)
{
    return false;
}

// A read-only text takes no paste: the lock is what keeps a note from changing.
void frmReview::PushButton1_Action()
{
    if (!txtDef->ReadOnly())
        txtDef->SetSelText(Platform::ClipboardText());
}

// The blank stops whatever is being spoken; the note then queues behind it.
void frmReview::cmdRead_Action()
{
    Speech::Speak(QStringLiteral(" "), true);
    Speech::Speak(txtTerm->Text() + QStringLiteral(" !"));
    Speech::Speak(txtDef->Text() + QStringLiteral(" ."));
}

// Unsaved edits go without a question.
void frmReview::cmdExit_Action()
{
    Speech::Speak(QStringLiteral(" "), true);
    Close();
    frmContents::instance()->Show();
}
