#pragma once
// The edit state of the main window is the text of its status-bar label lblState: "Locked"
// while it drills, "Unlocked" while its question fields take typing, "New" while a question is
// being added. The label is the only record of it, so every reader asks the label, ignoring case.

#include <QString>

class frmMain;

namespace editing {

inline const QString kLocked = QStringLiteral("Locked");
inline const QString kUnlocked = QStringLiteral("Unlocked");
inline const QString kNewQuestion = QStringLiteral("New");

bool InState(const frmMain& w, const QString& state);
void SetState(frmMain& w, const QString& state);

// The eight fields a question is edited in become editable or read-only together.
void SetQuestionFieldsEditable(frmMain& w, bool editable);

// "Copy" of the notes panel is offered while the notes show and the questions are unlocked;
// with the panel closed it is left as it is.
void ApplyCopyRule(frmMain& w);

// What a key typed into a question field does to the buttons, before the field takes it.
void EditEntryStep(frmMain& w);

}  // namespace editing
