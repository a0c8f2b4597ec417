#pragma once
// A ring drawn inside a widget while it has the keyboard focus, for widgets whose own look shows
// none: a text area without a border, and a default button (the platform's style draws a
// default button as it draws a focused one).

class QWidget;

namespace focusring {

// Gives the widget its ring, or takes it away; giving it twice gives one ring.
void Show(QWidget* target, bool on);

}  // namespace focusring
