// The edit lock of the main window: the state label and the Questions menu lock and unlock the
// question fields, and a key typed into one of them blocks moving and leaving until the edit is
// stored (LockStuff), which gives them back (UnlockStuff). Locking over typing not stored asks
// before giving it up. Nothing here writes the bank, but typing is offered only where it can be
// kept: on a bank that takes no more writes, unlocking is refused.

#include "mainwindow/EditState.h"
#include "questions/QuestionQueries.h"
#include "shell/BankWrites.h"

using namespace mainwindow;

namespace {

const QString kWholeBankRefused = QStringLiteral(
    "You can not unlock the questions when displaying all the questions in the database.  "
    "Please select a single chapter to edit add or delete questions.");

// Questions are added, changed and deleted one chapter at a time.
bool refusedForWholeBank(const frmMain& w)
{
    if (!questions::IsWholeBank(w.txtK->Text()))
        return false;
    Dialogs::MsgBox(kWholeBankRefused);
    return true;
}

}  // namespace

bool frmMain::lblState_MouseDown(int, int)
{
    if (refusedForWholeBank(*this))
        return false;
    if (InState(*this, EditState::Locked)) {
        if (!bank::RefusedBeforeStoring(QRVL2D.get()))
            UnlockStep(*this);
    } else if (InState(*this, EditState::Unlocked) && GiveUpTypingIfAgreed(*this)) {
        LockStep(*this);
    }
    // While a question is being added the label does nothing.
    return false;
}

bool frmMain::_QuestionsUnlockQuestions_Action()
{
    if (refusedForWholeBank(*this) || bank::RefusedBeforeStoring(QRVL2D.get()) || !GiveUpTypingIfAgreed(*this))
        return false;
    UnlockStep(*this);
    return false;
}

bool frmMain::_QuestionsLockQuestions_Action()
{
    if (GiveUpTypingIfAgreed(*this))
        LockStep(*this);
    return false;
}

void frmMain::LockStuff()
{
    cmdNew->SetEnabled(false);
    cmdSave->SetVisible(false);
    cmdDelete->SetEnabled(false);
    cmdSave2->SetVisible(true);
    cmdSave2->SetEnabled(true);
    for (PushButton* button : {cmdExit, cmdFirst, cmdPrevious})
        button->SetEnabled(false);
    cmdNext->SetVisible(false);
    cmdLast->SetEnabled(false);
}

// ">Next>" stays hidden: the stores that want it back show it themselves. The typing is stored.
void frmMain::UnlockStuff()
{
    typingPending = false;
    cmdNew->SetEnabled(true);
    cmdSave->SetVisible(false);
    cmdSave->SetEnabled(false);
    cmdDelete->SetEnabled(true);
    cmdSave2->SetVisible(true);
    cmdSave2->SetEnabled(true);
    for (PushButton* button : {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdExit})
        button->SetEnabled(true);
}

// ---- Every key typed into a question field runs the edit-entry step and reaches the field.

bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(const QString& key)
{
    EditEntryStep(*this, key);
    return false;
}

bool frmMain::txtA_MagicSpellerTA_KeyDown(const QString& key)
{
    EditEntryStep(*this, key);
    return false;
}

bool frmMain::txtB_MagicSpellerTA_KeyDown(const QString& key)
{
    EditEntryStep(*this, key);
    return false;
}

bool frmMain::txtC_MagicSpellerTA_KeyDown(const QString& key)
{
    EditEntryStep(*this, key);
    return false;
}

bool frmMain::txtD_MagicSpellerTA_KeyDown(const QString& key)
{
    EditEntryStep(*this, key);
    return false;
}

bool frmMain::txtNotes_MagicSpellerTA_KeyDown(const QString& key)
{
    EditEntryStep(*this, key);
    return false;
}
