#pragma once
// Framework use only: held input keeps the user's rhythm where a widget times a gesture by the
// clock. Qt's text areas and fields time their triple click from the double-click before it, for
// the double-click time; held input comes in one burst, and a click the user gave a second after
// a double-click would make a triple click of pieces given apart. So a held piece given more than
// the double-click time after a double-click delivered a moment ago waits, the loop running without
// the user's input, until that time has gone by since the double-click: it meets the gesture's
// timer run out, as after the user's pause. A pause is at most the double-click time.

namespace rhythm {

// A double-click the window system stamped `stamp` has been delivered.
void DoubleClicked(unsigned long stamp);
// Before a held piece stamped `stamp` is delivered.
void PauseAsTheUserDid(unsigned long stamp);

}  // namespace rhythm
