#pragma once
// The five answer modes. The settings row stores the mode's text and the main window mirrors it
// in txtOption; every test of the mode compares that text without regard to case, so a stored
// text in other capitals acts as its mode and any other text as none of them.

#include <QString>

namespace answering {

inline const QString kUseAnswerButton = QStringLiteral("Use Answer Button");
inline const QString kBypassAnswerButton = QStringLiteral("Bypass Answer Button");
inline const QString kTurboAnswer = QStringLiteral("Turbo-Answer");
inline const QString kDontTell = QStringLiteral("Don't Tell Me How I'm Doing");
inline const QString kShowOnlyCorrectAnswer = QStringLiteral("Show Only Correct Answer");

enum class AnswerMode { UseAnswerButton, BypassAnswerButton, TurboAnswer, DontTell, ShowOnlyCorrectAnswer, None };

AnswerMode ModeOf(const QString& text);
QString TextOf(AnswerMode mode);   // empty for None

}  // namespace answering
