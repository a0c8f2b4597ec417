#pragma once
// What a session's log (its standard output and error together) shows after the fact.

#include <QString>
#include <QStringList>

namespace trial {

struct SessionLog {
    int inputs = 0;
    int realDialogs = 0;      // dialogs shown for real
    int closedByClick = 0;    // of those, closed by a click on a button, checked
    int closedByKey = 0;      // closed by Return, Escape or Space, checked
    QString result;          // the text of the RESULT line; empty when the session never wrote one
    QString lastInput;       // the last input's Describe() text
    QStringList sanitizer;   // each report's first line with the top frames of its stacks
};

SessionLog ReadSessionLog(const QString& path);

}  // namespace trial
