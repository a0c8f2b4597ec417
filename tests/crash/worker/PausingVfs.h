#pragma once
// A file layer under SQLite that counts every change made to the bank's files (writes, syncs,
// truncations, deletions of the journal) and can stop the process for good just before one of
// them, so that a test can kill it at that exact moment.

namespace crash {

// Becomes the default file layer of every connection opened from now on.
void InstallPausingVfs();

// Counting starts here; before change number pauseAt (0: never), "paused N" is printed and the
// process waits to be killed.
void ArmPausingVfs(long pauseAt);

// Changes counted since arming.
long CountedChanges();

}  // namespace crash
