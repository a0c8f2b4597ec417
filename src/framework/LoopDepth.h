#pragma once
// Framework use only: whether a handler is still running below the event pass in progress
// (inside Application::Yield).

namespace loop {

bool Yielding();
// Whether the pass in progress is a yield's own, not that of a box's loop opened inside it: such a
// pass takes no user input from the window system's queue.
bool InAYieldsOwnPass();

}  // namespace loop
