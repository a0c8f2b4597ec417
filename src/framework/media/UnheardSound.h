#pragma once
// A sound the user plays where there is no sound output: the picture plays on, silently, and the
// user is told once a run why nothing is heard, so that the silence is not taken for a fault of
// the file.

namespace media {

class Playback;

// Tells the user, the first time in this run, when the playback holds sound that no output can
// play; for a file still being read, once it is read.
void TellWhenUnheard(Playback& playback);

// The next play starts a run that has told nothing yet.
void ForgetUnheardTold();

}  // namespace media
