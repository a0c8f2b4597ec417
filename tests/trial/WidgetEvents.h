#pragma once
// The trial's watches see each event as it reaches a widget: after the command gate, which
// delivers it, and before the widget.

#include <functional>

class QEvent;
class QWidget;

namespace trial {

// Installs a filter on the application that shows `see` every event a widget gets; it never
// stops an event.
void WatchWidgetEvents(std::function<void(QWidget*, QEvent*)> see);

}  // namespace trial
