#pragma once
// "Resume Test" of the hub.

class frmMain;

namespace sessions {

// "Resume Test" pressed while the main window holds a drill: the question is asked there; "No"
// leaves the drill as it was; "Yes" ends it as "Exit" does (so it becomes the last session) and a
// fresh main window resumes the last session. Typing not stored yet refuses, as every command
// that would show other rows does.
void ResumeOverDrill(frmMain& w);

}  // namespace sessions
