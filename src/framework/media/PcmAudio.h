#pragma once
// Uncompressed sound in memory, and the reader of the sound files we decode ourselves.
//
// Debian's Qt 6.4 plays AIFF through none of its backends that run without a sound device
// (GStreamer lacks the parser, the FFmpeg backend crashes without an output), so AIFF and
// WAV files are decoded here and played through QAudioSink instead of QMediaPlayer.

#include <QByteArray>
#include <QString>
#include <optional>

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

// Reads an AIFF, AIFF-C (uncompressed) or PCM WAV file, recognised by its content. Nothing
// when the file is missing, of another kind or damaged.
std::optional<PcmAudio> ReadPcmFile(const QString& path);
std::optional<PcmAudio> DecodePcm(const QByteArray& file);

}  // namespace media
