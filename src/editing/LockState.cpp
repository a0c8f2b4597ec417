#include "editing/LockState.h"

#include "data/Text.h"
#include "mainwindow/frmMain.h"

namespace editing {

bool InState(const frmMain& w, const QString& state)
{
    return text::SameText(w.lblState->Text(), state);
}

void SetState(frmMain& w, const QString& state)
{
    w.lblState->SetText(state);
}

void SetQuestionFieldsEditable(frmMain& w, bool editable)
{
    for (MagicSpellerTA* area : {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes})
        area->SetReadOnly(!editable);
    for (TextField* field : {w.txtAnswer, w.txtLevel})
        field->SetReadOnly(!editable);
}

void ApplyCopyRule(frmMain& w)
{
    // The notes field never hides by itself; it shows while its panel is open.
    const bool notesShown = w.txtNotes->Visible() && w.grpNotes->Visible();
    if (notesShown)
        w.cmdCopy->SetVisible(InState(w, kUnlocked));
}

void EditEntryStep(frmMain& w)
{
    if (InState(w, kUnlocked)) {
        w.LockStuff();
    } else if (InState(w, kNewQuestion)) {
        for (PushButton* button : {w.cmdFirst, w.cmdNext, w.cmdPrevious, w.cmdLast, w.cmdExit})
            button->SetEnabled(false);
        w.cmdSave->SetVisible(true);
        w.cmdSave->SetEnabled(true);
        w.cmdSave2->SetVisible(false);
    }
}

}  // namespace editing
