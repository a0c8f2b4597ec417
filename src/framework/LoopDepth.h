#pragma once
// Framework use only: whether a handler is still running below the event pass in progress
// (inside Application::Yield).

namespace loop {

bool Yielding();

}  // namespace loop
