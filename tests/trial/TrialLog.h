#pragma once
// What a trial session did, one line each, on standard output: the seconds since the session
// began, then the line. Inputs read "input N: ...", so the driver counts them and a failure can be
// followed back to the input that led to it; the last line reads "RESULT ...".

#include <QString>

struct DialogRequest;
struct DialogReply;

namespace trial {

// A text's first line, cut to 70 characters, its double quotes made single: for a log line.
QString FirstLine(const QString& text);

void StartLogClock();
qint64 LogClockMs();   // since StartLogClock
void Log(const QString& line);
// Logs "input N: what" with the next input number.
void LogInput(const QString& what);
// How many inputs have been logged: a check tells from it whether other input came meanwhile.
int InputsLogged();
// Logs a dialog and its answer: 'dialog yes/no "text": accepted', with the colour or the file
// (relative to the temporary folder) chosen.
void LogDialog(const DialogRequest& request, const DialogReply& reply);
// Logs a dialog shown for real input to answer: 'dialog message "text": shown for real'.
void LogRealDialog(const DialogRequest& request);
extern const QString kShownForReal;

}  // namespace trial
