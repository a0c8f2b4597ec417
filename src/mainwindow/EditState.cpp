#include "mainwindow/EditState.h"

#include "data/Text.h"
#include "framework/Keys.h"
#include "shell/BankWrites.h"

#include <QPointer>

#include <array>

namespace mainwindow {
namespace {

// What is said of typing not stored: a question being added, or an edit of the shown one.
struct TypingWords {
    QString notStoredYet;   // a command refused while it waits: how to keep it, or give it up
    QString cannotStore;    // the same on a bank that takes no more writes, before the reason
    QString lockToGiveUp;   // ... and after it
    QString giveUp;         // asked before locking gives it up
    QString keepBy;         // ... and how No keeps it where it can be stored
    QString cannotKeep;     // ... or, on a bank that takes no more writes, before the reason
    QString keepOnScreen;   // ... and after it
};

const TypingWords kNewQuestion{
    QStringLiteral("The new question has not been saved yet.  Press Save to store it, or lock the questions to give "
                   "it up."),
    QStringLiteral("The new question cannot be saved: "),
    QStringLiteral(".  Lock the questions to give it up."),
    QStringLiteral("Do you want to give up the new question you typed?"),
    QStringLiteral("It has not been saved yet, and what you typed will be lost.  Press No, then Save, to keep it."),
    QStringLiteral("It cannot be saved: "),
    QStringLiteral(".  Press No to keep it on screen."),
};

const TypingWords kEditedQuestion{
    QStringLiteral("The changes to this question have not been stored yet.  Press Update to store them, or lock the "
                   "questions to give them up."),
    QStringLiteral("The changes to this question cannot be stored: "),
    QStringLiteral(".  Lock the questions to give them up."),
    QStringLiteral("Do you want to give up your changes to this question?"),
    QStringLiteral("They have not been stored yet, and what you typed will be lost.  Press No, then Update, to keep "
                   "them."),
    QStringLiteral("They cannot be stored: "),
    QStringLiteral(".  Press No to keep them on screen."),
};

const TypingWords& typingWords(const frmMain& w)
{
    return InState(w, EditState::New) ? kNewQuestion : kEditedQuestion;
}

// On a bank that takes no more writes, Save and Update cannot keep the typing: nothing advises
// them, and the typing stays on screen only for as long as the user wants to read or copy it.
QString typingNotStored(const frmMain& w)
{
    const TypingWords& words = typingWords(w);
    const QString why = bank::WhyNothingIsStored(w.QRVL2D.get());
    return why.isEmpty() ? words.notStoredYet : words.cannotStore + why + words.lockToGiveUp;
}

QString giveUpQuestion(const frmMain& w)
{
    const TypingWords& words = typingWords(w);
    const QString why = bank::WhyNothingIsStored(w.QRVL2D.get());
    return words.giveUp + text::CR + text::CR
        + (why.isEmpty() ? words.keepBy : words.cannotKeep + why + words.keepOnScreen);
}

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

// The eight fields a question is edited in: its text areas and its one-line fields.
std::array<MagicSpellerTA*, 6> questionAreas(const frmMain& w)
{
    return {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes};
}

std::array<TextField*, 2> questionLines(const frmMain& w)
{
    return {w.txtAnswer, w.txtLevel};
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
    for (MagicSpellerTA* area : questionAreas(w))
        area->SetReadOnly(!editable);
    for (TextField* field : questionLines(w))
        field->SetReadOnly(!editable);
}

void FollowTheUsersEdits(frmMain& w)
{
    const auto changed = [&w] { FieldsChanged(w); };
    for (MagicSpellerTA* area : questionAreas(w))
        area->TextEdited = changed;
    for (TextField* field : questionLines(w))
        field->TextEdited = changed;
    w.txtLevel->TextEdited = [&w] {
        FieldsChanged(w);
        w.txtLevel_TextEdited();
    };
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
        const bool agreed = w.AskYesNo(giveUpQuestion(w), DefaultAnswer::No) == Window::Reply::Yes;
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
    Dialogs::MsgBox(typingNotStored(w));
    return true;
}

bool RefusedWhileTyping(frmMain& w)
{
    if (!w.typingPending)
        return false;
    Dialogs::MsgBox(typingNotStored(w));
    return true;
}

}  // namespace mainwindow
