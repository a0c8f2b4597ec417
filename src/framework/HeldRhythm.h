#pragma once
// Framework use only: held input keeps the user's rhythm where a widget times a gesture by the
// clock. Qt's text fields and areas start a timer at a double-click, for the double-click time,
// and take a press at the same spot while it runs for a triple click. Held input comes in one
// burst: a click the user gave a second after the double-click would find that timer still
// running and select the whole line or paragraph. So a held piece the user gave more than the
// double-click time after a double-click meets that gesture timer run out, as after the user's
// pause; nothing waits for it.

#include <QObject>

namespace rhythm {

// A double-click the window system stamped `stamp` has been delivered to `receiver`.
void DoubleClicked(QObject* receiver, unsigned long stamp);
// Before a held piece stamped `stamp` is delivered.
void EndGesturesTheUserOutwaited(unsigned long stamp);

}  // namespace rhythm
