#pragma once
// The program shows windows and nothing else: without a display it ends at once with one line
// that says so, instead of Qt's advice about platform plugins and reinstalling.

namespace shell {

// What the program says, on standard error, when it finds no display.
extern const char* const kNoGraphicalSession;

// Lives while the application object is made. Without a display named in the environment it ends
// the program (status 1) before Qt tries one; a display named but unreachable ends it the same way
// once Qt gives up on it.
class GraphicalSessionGuard {
public:
    GraphicalSessionGuard();
    ~GraphicalSessionGuard();
    GraphicalSessionGuard(const GraphicalSessionGuard&) = delete;
    GraphicalSessionGuard& operator=(const GraphicalSessionGuard&) = delete;
};

}  // namespace shell
