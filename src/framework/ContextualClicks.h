#pragma once
// A contextual click (the secondary button, or the primary one with Meta) is never a click: no
// control acts on it as on a click (no button presses, no list selects, no MouseDown runs), and
// it goes no further than the control it lands on. The contextual menu it asks for reaches the
// control as an event of its own, so text fields and areas still offer theirs. On a window's
// background it reaches the window's MouseDown, which can ask IsContextualClick(). Framework use
// only.

class QMouseEvent;

namespace contextual {

bool IsContextualClick(const QMouseEvent* event);
// Keeps contextual clicks from the controls of every window; the first window installs it.
void KeepFromControls();

}  // namespace contextual
