#pragma once
// The checks that the program takes a click whole: a mouse release reaches only a widget its press
// reached, and no button stays drawn down once the trial's hand is up. Either failure ends the
// session (SessionOutcome.h). The watch is a filter on the application, which sees the input the
// command gate delivers, not what it holds or drops.

namespace trial {

// Installs the watch; once, before the program starts.
void WatchInput();

// Between two inputs: a button still drawn down with no button or key held, no command working
// and no dialog or popup over its window ends the session.
void CheckNoButtonLeftDown();

}  // namespace trial
