#pragma once
// One session of the program under random input, in a process of its own: the program starts as
// it starts for a user (the splash, on the bank the driver installed under the session's HOME),
// dialogs are answered at random, speech is only recorded, no web page opens. Random input comes
// every few milliseconds, also while a command works, and some of it from inside a command's
// yield. The session ends when the program quits or `seconds` have passed, and says how in its
// exit status (SessionOutcome.h).

#include <QtGlobal>

namespace trial {

int RunSession(int& argc, char** argv, quint64 seed, int seconds);

}  // namespace trial
