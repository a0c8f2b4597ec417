#pragma once
// A group of radio buttons (those of one container) as the keyboard meets it, by the platform's
// convention for an exclusive group: the group is one stop in the Tab chain, entered at its
// chosen button (the first on screen when none is chosen), and the arrow keys move among its
// buttons without leaving it. The arrows move the focus only and Space chooses: choosing raises
// the button's Action, which may do much (answer a question), so looking around never chooses.

#include <QList>

class RadioButton;

namespace radiogroup {

// The buttons of the member's group, the member among them, in tab order.
QList<RadioButton*> Members(const RadioButton& member);

// Leaves Tab one button of the group to stop at: the focused one, else the chosen one, else the
// first on screen that can take the focus. The others still take the focus by a click or an
// arrow key.
void UpdateTabStop(const RadioButton& member);

// Where an arrow key moves the focus from the member, in the buttons' order on screen (rows top
// to bottom, each left to right): the next (Down, Right) or previous (Up, Left) shown and
// enabled button; the member itself at either end.
RadioButton* Neighbour(const RadioButton& member, bool forward);

}  // namespace radiogroup
