#pragma once
// What the teaching-text editor and the media window keep of the main window. They have no
// connection of their own and store everything through the main window's fields, its set and
// its "Update" button, so they live no longer than the main window they were opened from.

class Window;
class frmMain;

namespace editing {

// The main window that is open, or nullptr once it has closed: asking frmMain::instance()
// then would build a fresh main window behind the user's back.
frmMain* OpenMainWindow();

// Closes the editing window when the main window that is open now goes away.
void CloseWithMainWindow(Window& editor);

}  // namespace editing
