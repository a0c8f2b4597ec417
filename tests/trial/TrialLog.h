#pragma once
// What a trial session did, one line each, on standard output: the seconds since the session
// began, then the line. Inputs read "input N: ...", so the driver counts them and a failure can be
// followed back to the input that led to it; the last line reads "RESULT ...".

#include <QString>

namespace trial {

void StartLogClock();
void Log(const QString& line);
// Logs "input N: what" with the next input number.
void LogInput(const QString& what);

}  // namespace trial
