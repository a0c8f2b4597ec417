#pragma once
// How one session of the program under the trial ends, as its process's exit status. Any
// other status, or a signal, is a crash.

#include <QString>

namespace trial {

enum SessionExit {
    RanToTheEnd = 0,         // time was up; a window was on screen
    QuitOnPurpose = 10,      // the program quit and its bank is closed
    NoWindowOnScreen = 20,   // the program ran on with no window on screen
    QuitNeverEnded = 21,     // the program asked to quit but kept running
    BankLeftOpen = 22,       // the program quit with its bank still open
    SetupFailed = 23,        // the session could not start the program
    DialogLeftOpen = 24,     // a dialog stayed open after a click or key on one of its buttons
    ButtonLeftDown = 25,     // a button stayed drawn down with no mouse button held
    ReleaseWithoutPress = 26,   // a mouse release reached a widget its press had not reached
    TypedElsewhere = 27,        // a key typed into the focused field after a click reached another widget
    SecondPressBeneath = 28,    // a double-click's second press acted on the window its first click uncovered
};

// Logs the RESULT line with `why` and ends the session's process at once with `exit`.
[[noreturn]] void EndSession(SessionExit exit, const QString& why);

}  // namespace trial
