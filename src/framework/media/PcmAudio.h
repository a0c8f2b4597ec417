#pragma once
// Uncompressed sound in memory, as decoded sound files and synthesised speech are played.

#include <QByteArray>

namespace media {

// Interleaved signed 16-bit samples in the machine's byte order.
struct PcmAudio {
    int sampleRate = 0;
    int channels = 0;
    QByteArray samples;

    qint64 Frames() const { return channels > 0 ? samples.size() / (2 * channels) : 0; }
    qint64 DurationMs() const { return sampleRate > 0 ? Frames() * 1000 / sampleRate : 0; }
    qint64 BytesPerSecond() const { return qint64(sampleRate) * channels * 2; }
};

}  // namespace media
