#pragma once
// What a user does on a real X server, through the X server itself (xdotool): find a window by
// its title, press a key in it, click a point of it or its window manager's close box. Each call
// blocks and may run on a thread of its own while the program's thread sits in a dialog's loop.

#include <optional>
#include <string>

namespace xsession {

struct Geometry {
    int x = 0;   // the client area on screen
    int y = 0;
    int width = 0;
    int height = 0;
};

// Waits for what it asks of the X server up to the test's patience (support/Patience.h).
// The id of the visible window whose title is `title`, once it shows.
std::optional<std::string> WindowTitled(const std::string& title);
// Whether the window is still on screen (mapped and viewable).
bool OnScreen(const std::string& id);
// Waits for the window to leave the screen; true when it did.
bool LeavesScreen(const std::string& id);
std::optional<Geometry> GeometryOf(const std::string& id);

// The window made active by the window manager, then a key (xdotool's name: "Escape") in it.
void KeyIn(const std::string& id, const std::string& key);
// A left click at a point of the client area, counted from its top-left (negative: from its
// right or bottom edge).
void ClickIn(const std::string& id, int x, int y);
// A left click on the window manager's close box in the title bar over the window.
void ClickCloseBox(const std::string& id);
// A left click in the middle of the window manager's title bar over the window.
void ClickTitleBar(const std::string& id);
// The window dragged by the middle of its title bar `dx`, `dy` across the screen: the window
// manager moves it.
void DragTitleBar(const std::string& id, int dx, int dy);
// Waits for the X server's focus to be in the window; true when it is.
bool WaitFocused(const std::string& id);
// A left click at a point of the screen.
void ClickAt(int x, int y);
// Half a click, and the pointer moved with the button down, for a drag: the left button pressed at
// a point of the screen, the pointer moved there, the button let up where the pointer stands.
void PressAt(int x, int y);
void MoveTo(int x, int y);
void Release();
// Characters typed, and a key (xdotool's name: "ctrl+u"), to the window that has the focus.
void Type(const std::string& text);
void Key(const std::string& key);

}  // namespace xsession
