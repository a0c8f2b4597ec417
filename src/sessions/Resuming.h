#pragma once
// "Resume Test" of the hub.

class frmMain;

namespace sessions {

// "Resume Test" pressed while the main window holds a drill: the question is asked there; "No"
// leaves the drill as it was; "Yes" reads the last session the hub shows, ends the drill as "Exit"
// does (the drill is stored in its place, with its high score) and a fresh main window resumes the
// session read. Typing not stored yet refuses, as every command that would show other rows does.
void ResumeOverDrill(frmMain& w);

}  // namespace sessions
