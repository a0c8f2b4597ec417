#include "mainwindow/DrillInProgress.h"

#include "framework/Application.h"

#include <QPointer>

namespace mainwindow {

bool EndDrillBeforeQuitting()
{
    if (!frmMain::exists())
        return true;
    // The window's own "Exit", so the program is left exactly as the window is; a disabled
    // "Exit" (typing pending) still runs, and refuses with the typing message.
    const QPointer<frmMain> open = frmMain::instance();
    open->cmdExit->Push();
    return !open || open->IsClosed();
}

bool QuitEndingTheDrill()
{
    if (!EndDrillBeforeQuitting())
        return false;
    Application::Quit(0);
    return true;
}

}  // namespace mainwindow
