#include "mainwindow/EditState.h"

#include "data/Text.h"
#include "framework/Keys.h"

#include <QPointer>

namespace mainwindow {
namespace {

const QString kNotSavedYet = QStringLiteral(
    "The new question has not been saved yet.  Press Save to store it, or lock the questions to give it up.");
const QString kNotUpdatedYet = QStringLiteral(
    "The changes to this question have not been stored yet.  Press Update to store them, or lock the questions to "
    "give them up.");
const QString kGiveUpNew = QStringLiteral("Do you want to give up the new question you typed?") + text::CR + text::CR
                           + QStringLiteral("It has not been saved yet, and what you typed will be lost.  "
                                            "Press No, then Save, to keep it.");
const QString kGiveUpChanges = QStringLiteral("Do you want to give up your changes to this question?") + text::CR
                               + text::CR
                               + QStringLiteral("They have not been stored yet, and what you typed will be lost.  "
                                                "Press No, then Update, to keep them.");

QString labelText(EditState state)
{
    switch (state) {
    case EditState::Unlocked:
        return QStringLiteral("Unlocked");
    case EditState::New:
        return QStringLiteral("New");
    case EditState::Locked:
        break;
    }
    return QStringLiteral("Locked");
}

void setToolsVisible(frmMain& w, bool visible)
{
    for (PushButton* tool : {w.cmdTeach, w.cmdSpell, w.cmdImage})
        tool->SetVisible(visible);
}

}  // namespace

void SetState(frmMain& w, EditState state)
{
    w.editState = state;
    w.typingPending = false;
    w.lblState->SetText(labelText(state));
    OfferLockMenuItem(w);
}

void OfferLockMenuItem(frmMain& w)
{
    const bool locked = InState(w, EditState::Locked);
    w.QuestionsUnlockQuestions()->SetVisible(locked);
    w.QuestionsLockQuestions()->SetVisible(!locked);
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
        w.cmdCopy->SetVisible(InState(w, EditState::Unlocked));
}

bool ChangesText(const QString& key)
{
    if (key.isEmpty())
        return false;
    if (key.size() > 1 || key.at(0).unicode() >= 0x20)
        return true;   // a character, or Delete
    // Control characters: only these edit (the keypad's Enter reads as Return; Ctrl+C copies).
    for (const QString& editing : {keys::Return, keys::Backspace, QString(QChar(22)) /* Ctrl+V */,
                                   QString(QChar(24)) /* Ctrl+X */, QString(QChar(25)) /* Ctrl+Y */,
                                   QString(QChar(26)) /* Ctrl+Z */}) {
        if (key == editing)
            return true;
    }
    return false;
}

void EditEntryStep(frmMain& w, const QString& key)
{
    if (ChangesText(key))
        FieldsChanged(w);
}

void FieldsChanged(frmMain& w)
{
    if (InState(w, EditState::Unlocked)) {
        w.LockStuff();
        w.typingPending = true;
    } else if (InState(w, EditState::New)) {
        w.typingPending = true;
        for (PushButton* button : {w.cmdFirst, w.cmdNext, w.cmdPrevious, w.cmdLast, w.cmdExit})
            button->SetEnabled(false);
        w.cmdSave->SetVisible(true);
        w.cmdSave->SetEnabled(true);
        w.cmdSave2->SetVisible(false);
    }
}

void UnlockStep(frmMain& w)
{
    SetQuestionFieldsEditable(w, true);
    setToolsVisible(w, true);
    w.txtAnswer->SetVisible(true);
    w.cmdSave->SetEnabled(false);
    w.cmdSave2->SetVisible(false);
    w.cmdDelete->SetEnabled(true);
    w.cmdNew->SetEnabled(true);
    SetState(w, EditState::Unlocked);
    ApplyCopyRule(w);
}

// Leaves the correct letter as it is.
void LockStep(frmMain& w)
{
    SetQuestionFieldsEditable(w, false);
    w.cmdSave->SetEnabled(false);
    w.cmdSave2->SetVisible(false);
    w.cmdDelete->SetEnabled(false);
    w.cmdNew->SetEnabled(false);
    SetState(w, EditState::Locked);
    setToolsVisible(w, false);
    ApplyCopyRule(w);
}

void EndAdd(frmMain& w)
{
    if (!InState(w, EditState::New))
        return;
    UnlockStep(w);
    for (PushButton* button : {w.cmdFirst, w.cmdPrevious, w.cmdNext, w.cmdLast, w.cmdExit})
        button->SetEnabled(true);
    w.cmdNext->SetVisible(true);
    if (w.cmdCopy->Visible())
        w.cmdCopy->SetEnabled(true);
}

void GiveUpTyping(frmMain& w)
{
    if (InState(w, EditState::New)) {
        w.UpdateDisplay();   // ends the add
        return;
    }
    if (!w.typingPending)
        return;
    // The stored question again, and the moves and "Exit" the edit had blocked.
    w.typingPending = false;
    w.UpdateDisplay();
    w.UnlockStuff();
    w.cmdNext->SetVisible(true);
}

bool GiveUpTypingIfAgreed(frmMain& w)
{
    if (w.typingPending) {
        const QPointer<frmMain> alive(&w);
        const bool agreed = w.AskYesNo(InState(w, EditState::New) ? kGiveUpNew : kGiveUpChanges, DefaultAnswer::No) == Window::Reply::Yes;
        if (!agreed || !alive || w.IsClosed())
            return false;
    }
    GiveUpTyping(w);
    return true;
}

bool RefusedWhileAdding(frmMain& w)
{
    if (!InState(w, EditState::New))
        return false;
    Dialogs::MsgBox(kNotSavedYet);
    return true;
}

bool RefusedWhileTyping(frmMain& w)
{
    if (!w.typingPending)
        return false;
    Dialogs::MsgBox(InState(w, EditState::New) ? kNotSavedYet : kNotUpdatedYet);
    return true;
}

}  // namespace mainwindow
