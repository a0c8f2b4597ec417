/*
 * Plays the user at an X display by running xdotool, xwininfo and xprop through the shell and
 * reading what they print. A window id found by its title is the text handed to the other calls,
 * which look up the window's place afresh and turn it into screen coordinates for the mouse.
 * Nothing is kept between calls except what the display itself holds, such as the focus and a
 * pressed button. Each call blocks its thread until its commands end.
 */
#include "desktop/XSession.h"

#include "support/Patience.h"

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

namespace xsession {
namespace {

// What the command printed; its own errors go nowhere (a window not found is an answer too).
std::string run(const std::string& command)
{
    std::string out;
    // If the pipe can't be opened the result is empty, just as for a command that prints nothing.
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        // Waits for the command to exit, so one mouse or key action is over before the next
        // starts.
        pclose(pipe);
    }
    return out;
}

void pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The window manager's frame around a window: left, right, top, bottom.
struct Extents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// sed leaves "1 1 22 1" of the line below. If the window has no such property, reading fails at
// the first number and all four stay 0.
Extents frameOf(const std::string& id)
{
    // _NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 22, 1
    std::istringstream line(run("xprop -id " + id + " _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'"));
    Extents e;
    line >> e.left >> e.right >> e.top >> e.bottom;
    return e;
}

}  // namespace

std::optional<std::string> WindowTitled(const std::string& title)
{
    // Only the pauses are counted, not the time the commands take, so the real wait can be longer.
    // One look is made even with a patience of 0.
    for (int waited = 0; waited <= patience::Ms(); waited += 100) {
        std::istringstream ids(run("xdotool search --onlyvisible --name '^" + title + "$'"));
        std::string id;
        if (ids >> id)
            return id;
        pause(100);
    }
    return std::nullopt;
}

bool OnScreen(const std::string& id)
{
    // A window that no longer exists prints no such state, so it counts as off the screen too.
    return run("xwininfo -id " + id).find("IsViewable") != std::string::npos;
}

bool LeavesScreen(const std::string& id)
{
    for (int waited = 0; waited <= patience::Ms(); waited += 50) {
        if (!OnScreen(id))
            return true;
        pause(50);
    }
    return false;
}

std::optional<Geometry> GeometryOf(const std::string& id)
{
    Geometry g;
    bool found = false;
    std::istringstream lines(run("xwininfo -id " + id));
    for (std::string line; std::getline(lines, line);) {
        const auto value = [&line] { return std::stoi(line.substr(line.find(':') + 1)); };
        // This line also marks the window as found; without it the caller gets nullopt.
        if (line.find("Absolute upper-left X") != std::string::npos)
            g.x = value(), found = true;
        else if (line.find("Absolute upper-left Y") != std::string::npos)
            g.y = value();
        else if (line.find("Width:") != std::string::npos)
            g.width = value();
        else if (line.find("Height:") != std::string::npos)
            g.height = value();
    }
    return found ? std::optional<Geometry>(g) : std::nullopt;
}

void KeyIn(const std::string& id, const std::string& key)
{
    run("xdotool windowactivate --sync " + id);
    run("xdotool key --clearmodifiers " + key);
}

void ClickIn(const std::string& id, int x, int y)
{
    const std::optional<Geometry> g = GeometryOf(id);
    if (!g)
        return;
    // Negative offsets count from the right or bottom edge: with g->x 100 and width 300, x = -10
    // clicks at 390.
    ClickAt(g->x + (x < 0 ? g->width + x : x), g->y + (y < 0 ? g->height + y : y));
}

void ClickCloseBox(const std::string& id)
{
    const std::optional<Geometry> g = GeometryOf(id);
    if (!g)
        return;
    // The close box is the title bar's last button, at its right end.
    const Extents frame = frameOf(id);
    // With x 100, y 50, width 300, right 1 and top 22, this clicks at 388, 39.
    ClickAt(g->x + g->width + frame.right - frame.top / 2 - 2, g->y - frame.top / 2);
}

void ClickTitleBar(const std::string& id)
{
    const std::optional<Geometry> g = GeometryOf(id);
    if (!g)
        return;
    ClickAt(g->x + g->width / 2, g->y - frameOf(id).top / 2);
}

void DragTitleBar(const std::string& id, int dx, int dy)
{
    const std::optional<Geometry> g = GeometryOf(id);
    if (!g)
        return;
    const int x = g->x + g->width / 2;
    const int y = g->y - frameOf(id).top / 2;
    PressAt(x, y);
    constexpr int kSteps = 4;
    for (int step = 1; step <= kSteps; ++step) {
        pause(30);
        // Multiplying before dividing makes the last step land exactly on dx, dy: a dx of 10 goes
        // 2, 5, 7, 10.
        MoveTo(x + dx * step / kSteps, y + dy * step / kSteps);
    }
    pause(30);
    Release();
}

bool WaitFocused(const std::string& id)
{
    for (int waited = 0; waited <= patience::Ms(); waited += 50) {
        std::istringstream focused(run("xdotool getwindowfocus"));
        std::string now;
        // Ids are compared as text, so id must be written as xdotool prints it, as WindowTitled
        // returns it.
        if (focused >> now && now == id)
            return true;
        pause(50);
    }
    return false;
}

void ClickAt(int x, int y)
{
    run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

void PressAt(int x, int y)
{
    // The button stays down until Release.
    run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " mousedown 1");
}

void MoveTo(int x, int y)
{
    run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
}

void Release()
{
    run("xdotool mouseup 1");
}

void Type(const std::string& text)
{
    run("xdotool type --delay 30 '" + text + "'");
}

void Key(const std::string& key)
{
    // Goes to whichever window has the focus, whereas KeyIn activates its window first.
    run("xdotool key " + key);
}

}  // namespace xsession
