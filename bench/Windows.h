#pragma once
// Drives the program's windows as a user does: clicks on the controls' widgets, a click on a row of
// a list, and the wait until what the user waits for is on the screen.

#include <functional>

class Control;
class ListBox;
class frmContents;
class frmMain;

namespace drive {

void Click(Control* control);
// Scrolls the row into view and clicks it.
void ClickRow(ListBox* list, int row);
// Scrolls the row into view and double-clicks it.
void DoubleClickRow(ListBox* list, int row);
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
