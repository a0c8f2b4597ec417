#pragma once
// Sound files decoded by libsndfile (AIFF, AIFF-C, WAV, FLAC, MP3 and the other kinds it reads).
//
// Debian's Qt 6.4 plays AIFF through none of its backends that run without a sound device
// (GStreamer lacks the parser, the FFmpeg backend crashes without an output), so sound files
// are decoded here and played through QAudioSink instead of QMediaPlayer.

#include "framework/media/PcmAudio.h"

#include <QString>
#include <optional>

namespace media {

// Nothing when the file is not a sound of a kind libsndfile reads (a movie, a picture, a
// missing file): such files go to the media backend. An AIFF or WAV file that is damaged or
// encoded in a way libsndfile cannot read gives empty audio, which plays nothing; a truncated
// one gives the whole frames it holds.
std::optional<PcmAudio> ReadSoundFile(const QString& path);

}  // namespace media
