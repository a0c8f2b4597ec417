#pragma once
// Every window of the program opened as the user opens it, one after the other, on the bank in
// place; and the main window's panels, shown one at a time. The render tool draws what it
// visits, the layout tests measure it.

#include <QString>
#include <functional>

class Window;
class frmMain;

namespace tour {

// Opens each window in turn (the hub stays open throughout), hands it to visit, and closes it
// again. The main window is visited with the first chapter of the list loaded.
void VisitWindows(const std::function<void(const QString& name, Window* window)>& visit);

// Launches the main window afresh for each of its panels, shows the panel as its command does
// and hands the window to visit.
void VisitMainPanels(const std::function<void(const QString& name, frmMain* window)>& visit);

// The main window launched from the hub: on the first chapter of its list by "Load Chapter",
// or on the whole bank by "Load All Chapters".
frmMain* LaunchMainWindow(bool wholeBank = false);
// Leaves the main window by File > "Exit", back to the hub.
void LeaveMainWindow();

}  // namespace tour
