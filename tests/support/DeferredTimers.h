#pragma once

// Lets the event loop run until every short single-shot timer of the open windows has fired
// (the deferred work of a handler: clearing a choice, showing a first hit, a report after
// opening). Waits on the timers themselves, not on a guessed delay, so a loaded machine only
// makes the test slower. False when some timer is still waiting after the test's patience.
bool RunDeferredTimers(int longestPeriodMs = 1000);
