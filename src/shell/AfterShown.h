#pragma once
// Work a window does not need in order to appear, run as soon as it has appeared.

#include <functional>

class QObject;
class QWidget;

namespace shell {

// Runs `work` once from the event loop, right after the top-level widget has first been put on
// the screen and painted; never when `context` is gone by then.
void RunAfterFirstShown(QWidget* topLevel, QObject* context, std::function<void()> work);

}  // namespace shell
