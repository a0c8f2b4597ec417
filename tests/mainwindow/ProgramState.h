#pragma once
// The state two runs of the program are compared on, as lines: the bank's rows read back over
// the test's own connection, the question shown, every named field, check box, radio button and
// list of the windows on screen, each window's focus, the dropped-down menu, the windows open,
// the messages shown and what was given to speech.

#include <QStringList>

namespace program_state {

QStringList Now();

// The lines of one that the other lacks, each marked with the run it came from.
QStringList Differences(const QStringList& held, const QStringList& idle, const char* heldName, const char* idleName);

}  // namespace program_state
