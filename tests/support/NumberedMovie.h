#pragma once
// A movie whose every picture shows its own number, so that no two pictures look alike: each
// picture split into upright stripes that read its number in binary, white for a one, black for
// a zero, lowest bit on the left. Wide stripes of pure black and white survive every codec's
// losses, so the number can be read back from whatever a player paints.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace numberedmovie {

constexpr int kStripes = 6;   // up to 64 frames

// The kinds of movie the media backend here decodes. The AVIs are written by our own code, every
// frame a key frame; Theora and VP8 are encoded from the uncompressed AVI by GStreamer's own
// command-line tool (gst-launch-1.0).
enum class Format { UncompressedAvi, MotionJpegAvi, TheoraOgg, Vp8WebM };

QString FileSuffix(Format format);

// Writes the movie: `frames` pictures of `size`, `fps` a second. False when the file cannot be
// written whole (or the encoder fails); `why` then says what went wrong.
bool Write(const QString& path, QSize size, int frames, int fps, Format format = Format::UncompressedAvi,
           QString* why = nullptr);

// The number shown by a picture of the movie painted into `area` of `shot`; -1 when a stripe is
// neither black nor white (no picture, or one in between).
int Read(const QImage& shot, QRect area);

}  // namespace numberedmovie
