#pragma once
// The five answer modes. The settings row stores the mode's text and the main window mirrors it
// in txtOption; every test of the mode compares that text without regard to case, so a stored
// text in other capitals acts as its mode and any other text as none of them.

#include <QString>

class frmMain;

namespace answering {

inline const QString kUseAnswerButton = QStringLiteral("Use Answer Button");
inline const QString kBypassAnswerButton = QStringLiteral("Bypass Answer Button");
inline const QString kTurboAnswer = QStringLiteral("Turbo-Answer");
inline const QString kDontTell = QStringLiteral("Don't Tell Me How I'm Doing");
inline const QString kShowOnlyCorrectAnswer = QStringLiteral("Show Only Correct Answer");

enum class AnswerMode { UseAnswerButton, BypassAnswerButton, TurboAnswer, DontTell, ShowOnlyCorrectAnswer, None };

AnswerMode ModeOf(const QString& text);
QString TextOf(AnswerMode mode);   // empty for None

// Shows the menu items and controls a mode offers: each of the four modes with an Options item
// of its own hides that item, "Answer" is shown only for "Use Answer Button", and "Cheat"
// takes the score box's place only for "Don't Tell Me How I'm Doing". The choice, the verdict
// and the counters stay as they are.
void ShowModeControls(frmMain& w, AnswerMode mode);

}  // namespace answering
