#pragma once
// Framework use only: the window system reports which window the user activated outside its
// input queue, at once. An activation that comes while input the user gave before it waits takes
// its place among that input (framework/HeldPieces.h): the keys typed before it still go to, and
// are matched against the shortcuts of, the window that was active when they were typed. Here it
// is made, in its turn, as the window system would have made it then.

#include <QtGlobal>
#include <qnamespace.h>

class QWindow;

namespace activations {

// Tells Qt the window system activated `window` (none, where `ofAWindow` is false: it left every
// window inactive): not a window that closed since, nor one a box shown since blocks (the window
// system put the box in front after it); while a popup is up, once it has closed.
void Make(QWindow* window, bool ofAWindow, Qt::FocusReason reason);
// Whether the activation Qt hears of now is one Make tells it: it goes straight through.
bool Making();
// A piece of input has been given: an activation that waited for a popup is made once it closed.
void AfterInput();

}  // namespace activations
