#pragma once
// The clipboard pasted into a text by a menu rather than by a key: the "Paste" of the contextual
// menu a right-click on the text brings up, or the Edit menu's "Paste" on the window's menu bar,
// each clicked where it shows, as the user does.

class Control;
class Window;

namespace pastebymenu {

// Right-clicks the control and clicks "Paste" in the contextual menu that comes up; the paste
// goes where the caret or the selection stands. False, with a failure, when no menu came up or it
// offered no enabled "Paste".
bool FromTheContextMenu(Control* control);

// Chooses Edit > Paste on the window's menu bar: into the text that has the focus.
void FromTheEditMenu(Window* window);

}  // namespace pastebymenu
