#pragma once
// The event loop and the program-wide state the windows share: quitting, yielding,
// the front window and the wait cursor. There are no worker threads: every handler
// runs to completion on this one loop, and one command at a time (see CommandGate.h).

#include <QString>
#include <functional>

class Window;

class Application {
public:
    // Sets up the Qt application once (fonts, quitting rules); safe to call again.
    static void Initialize(int& argc, char** argv);

    static int Run();                    // runs the event loop until Quit
    static void Quit(int status = 0);    // closes every window without asking and ends the loop
    static bool QuitRequested();
    static int QuitStatus();
    static void ResetQuitState();        // for tests that quit more than once

    // Runs the events that are waiting, then returns. Painting and repeating timers go on; user
    // input and single timers that come meanwhile wait until the running command has returned.
    static void Yield();
    // Test support: runs at the start of every yield, so a test can send input that arrives while
    // a command is working.
    static void SetYieldHook(std::function<void()> hook);

    // The window the user works in: the active one, else the one most recently shown.
    static Window* FrontWindow();
    static void BringToFront(Window* window);
    static void Forget(Window* window);

    static void SetWaitCursor(bool on);

    // Whether the mouse press being handled is a contextual (secondary) click.
    static bool IsContextualClick();
    static void SetContextualClick(bool contextual);

    // Runs when Quit is called, before the windows close; the shell hooks its own cleanup here.
    static void OnQuit(std::function<void()> hook);
};
