#pragma once
// Measures taken on whole processes: the resident memory of a bench process that opened the main
// window, and the time from starting a program until its first window is shown.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace processes {

// VmRSS of this process, in megabytes.
double ResidentMegabytes();

// Runs a program to its end and returns the number it printed after `key` ("resident 123"), or a
// negative number when it printed none.
double RunForFigure(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                    const QString& key);

// Starts the program with QV_QUIT_WHEN_SHOWN set and returns the milliseconds from its start until
// its first window was shown and painted; negative when it did not say so.
double StartToShown(const QString& program, QProcessEnvironment environment);

}  // namespace processes
