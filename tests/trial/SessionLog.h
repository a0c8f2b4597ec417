#pragma once
// What a session's log (its standard output and error together) shows after the fact.

#include <QString>
#include <QStringList>

namespace trial {

struct SessionLog {
    int inputs = 0;
    int heldInputs = 0;       // of those, sent while a command worked (inside one of its yields)
    int realDialogs = 0;      // dialogs shown for real
    int closedByClick = 0;    // of those, closed by a click on a button, checked
    int closedByKey = 0;      // closed by Return, Escape or Space, checked
    int fieldTypings = 0;     // clicks into a text field with characters typed at once
    int typingsChecked = 0;   // of those, judged where their characters went
    int typingsHeld = 0;      // sent while a command worked, not judged
    int closingDoubleClicks = 0;   // double-clicks on a button that closes its window
    int uncovered = 0;        // of those, whose second press went to a window the first uncovered
    QString result;          // the text of the RESULT line; empty when the session never wrote one
    QString lastInput;       // the last input's Describe() text
    QStringList sanitizer;   // each report's first line with the top frames of its stacks
};

SessionLog ReadSessionLog(const QString& path);

}  // namespace trial
