#pragma once
// The last session as the settings row keeps it, read back into the main window.

class frmMain;

namespace sessions {

// Selects the settings row into rs2 and copies, as stored, Correct, Incorrect, Score and Count
// into the score panel and Total and Chapter into txtQNUMLook and txtChapterLook. A row that
// could not be read is told and nothing is copied: false then.
bool TakeLastSession(frmMain& w);

}  // namespace sessions
