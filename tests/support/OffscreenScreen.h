#pragma once
// The screen of the offscreen platform for tests and tools. Qt's own is 800 x 600, smaller than
// the program's windows, which would then open fitted to it; here it is a 1920 x 1080 desktop,
// or the size QV_TEST_SCREEN gives ("1366x768").

#include <QSize>

// Call before the application object is made. A platform other than plain "offscreen" (a real X
// server, or offscreen with a configuration of its own) is left as it is.
void UseOffscreenScreen();

// The size asked for: QV_TEST_SCREEN, or 1920 x 1080.
QSize OffscreenScreenSize();
