#pragma once
// A movie whose every picture shows its own number, so that no two pictures look alike: an
// uncompressed AVI (every frame a key frame, so a seek lands on the very frame), each picture
// split into upright stripes that read its number in binary, white for a one, black for a zero,
// lowest bit on the left.

#include <QSize>
#include <QString>

namespace numberedmovie {

constexpr int kStripes = 6;   // up to 64 frames

// Writes the movie: `frames` pictures of `size`, `fps` a second. False when the file cannot
// be written whole.
bool Write(const QString& path, QSize size, int frames, int fps);

}  // namespace numberedmovie
