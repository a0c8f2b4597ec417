#pragma once
// Work a window does not need in order to appear, run as soon as it has appeared.

#include <functional>

class Window;

namespace Platform {

// Runs `work` once from the event loop, right after the window has first been put on the screen
// and painted; never when the window is gone by then.
void RunAfterFirstShown(Window* window, std::function<void()> work);

}  // namespace Platform
