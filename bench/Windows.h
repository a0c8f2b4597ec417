#pragma once
// Drives the program's windows as a user does: clicks on the controls' widgets, a click on a row of
// a list, and the wait until what the user waits for is on the screen.

#include <functional>
#include <vector>

class Control;
class QPoint;
class QWidget;
class ListBox;
class frmContents;
class frmMain;

namespace drive {

void Click(Control* control);
// Scrolls the row into view and clicks it.
void ClickRow(ListBox* list, int row);
// Scrolls the row into view and double-clicks it.
void DoubleClickRow(ListBox* list, int row);
// A drag with the left button across the widget, from `from` to `to` (in the widget) in `moves`
// steps, each given where the window system's input enters Qt, as a desktop gives it. Returns
// the milliseconds of each move, from its giving until it was handled and painted.
std::vector<double> Drag(QWidget* widget, QPoint from, QPoint to, int moves);
// Runs the event loop until `done` holds and what waits to be painted is painted. False when it
// did not hold within the time given.
bool Until(const std::function<bool()>& done, int timeoutMs = 600000);
// Lets every pending event, deferred deletion and paint run.
void Settle();

// The hub, opened on the bank at its place, the way the splash's launch opens it.
frmContents* Hub();
// The main window when it shows its first question, else null.
frmMain* MainOnFirstQuestion();
// Closes every window, as the program does when it quits, so the next opening starts fresh.
void CloseAll();

}  // namespace drive
