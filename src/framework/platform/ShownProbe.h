#pragma once
// For timing the start-up from outside the process: with QV_QUIT_WHEN_SHOWN set in the
// environment, once the first window has been exposed and painted, the process prints
// "shown <microseconds since the epoch>" and ends at once. Without it, nothing happens.

namespace Platform {

void QuitWhenFirstShownIfAsked();

}  // namespace Platform
