#pragma once
// Leaving the main window stores its drill as the last session (and, through "Exit", a better
// score as the high score of the chapter drilled).

class frmMain;

namespace sessions {

// Ends the drill in progress as "Exit" ends it, before a launch from the hub takes the main
// window's place: the session stored, a better score kept as the high score of the chapter drilled,
// the window closed, the hub's last-session panel refreshed; the hub keeps the chapter it had
// chosen for the launch. A window that holds no drill is closed storing nothing. False when the
// window stays open with its drill: typing not stored yet, or a session the bank refused (the user
// was told either way) unless the bank is damaged, when no later try could store it.
bool EndDrillForLaunch(frmMain& w);

}  // namespace sessions
