#pragma once
// What a session's log (its standard output and error together) shows after the fact.

#include <QString>
#include <QStringList>

namespace trial {

struct SessionLog {
    int inputs = 0;
    QString result;          // the text of the RESULT line; empty when the session never wrote one
    QString lastInput;       // the last input's Describe() text
    QStringList sanitizer;   // each report's first line with the top frames of its stacks
};

SessionLog ReadSessionLog(const QString& path);

}  // namespace trial
