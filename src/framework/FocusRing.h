#pragma once
// A ring drawn inside a widget while it has the keyboard focus, for widgets whose own look shows
// none: a text area without a border, a default button (the platform's style draws a default
// button as it draws a focused one) and a radio button (the style's mark is a faint outline).

class QWidget;

namespace focusring {

// Gives the widget its ring, or takes it away; giving it twice gives one ring.
void Show(QWidget* target, bool on);

}  // namespace focusring
