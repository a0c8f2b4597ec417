#pragma once
// Looks at the bank file from outside the program.

#include <QString>

namespace trial {

// "ok", or what SQLite's integrity check finds wrong, over a connection of its own (which, like
// the next start of the program, first rolls back what a crash left half written).
QString IntegrityCheck(const QString& path);

// Answers half of the bank's questions, one in four of those wrongly, as on a bank drilled a
// while: the hub's statistics then list wrong answers (yielding as they fill the list), and the
// drills of mistakes have questions. False when the bank could not be written.
bool MarkDrilled(const QString& path);

// Copies every question of the bank `copies` times into its last chapter (on the sample bank the
// review of all categories), numbered on after the chapter's own, with a position mark for twice
// as many questions as the bank then holds: on that chapter and on the whole bank the commands
// that walk their questions (the statistics, prints, the saved session, a drill's opening) work
// over many frames, as on a user's grown bank. False when the bank could not be written.
bool GrowLastChapter(const QString& path, int copies);

// Whether this process still has the file, or its journal, open.
bool OpenInThisProcess(const QString& path);

}  // namespace trial
