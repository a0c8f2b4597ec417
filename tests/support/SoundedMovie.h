#pragma once
// An Ogg movie (Theora pictures of a moving ball, so that every frame differs from the one
// before) with or without a Vorbis sound track, made by GStreamer's own gst-launch-1.0.

#include <QString>

namespace soundedmovie {

constexpr int kLengthMs = 4000;

// Writes the movie; false when gst-launch-1.0 is missing or fails.
bool Write(const QString& path, bool withSound);

}  // namespace soundedmovie
