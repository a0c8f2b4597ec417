#pragma once
// The main window's choice button for a letter, in either case; none for any other text.

#include "data/Text.h"
#include "mainwindow/frmMain.h"

#include <utility>

inline RadioButton* ChoiceOf(frmMain* w, const QString& letter)
{
    const std::pair<const char*, RadioButton*> choices[] = {{"A", w->optA}, {"B", w->optB}, {"C", w->optC}, {"D", w->optD}};
    for (const auto& [name, choice] : choices) {
        if (text::SameText(letter, QString::fromLatin1(name)))
            return choice;
    }
    return nullptr;
}
