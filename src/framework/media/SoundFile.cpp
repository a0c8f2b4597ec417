#include "framework/media/SoundFile.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace media {
namespace {

struct CloseSndFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, CloseSndFile>;

// What QAudioSink is asked to play; anything beyond is taken for a damaged header.
constexpr int kMaxChannels = 8;
constexpr int kMaxSampleRate = 768000;
constexpr sf_count_t kChunkFrames = 4096;

// The containers our own sounds come in: a file that says it is one of them but cannot be
// decoded stays silent instead of going to the media backend.
bool namesAiffOrWav(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    const QByteArray form = head.left(4);
    const QByteArray kind = head.mid(8, 4);
    return (form == "FORM" && (kind == "AIFF" || kind == "AIFC")) || (form == "RIFF" && kind == "WAVE");
}

qint16 toInt16(float sample)
{
    return qint16(std::lround(std::clamp(double(sample) * 32768.0, -32768.0, 32767.0)));
}

// libsndfile gives every encoding as floats from -1 to 1 (16-bit samples exactly); they are
// brought to 16 bits here, where a float file beyond full scale clips instead of wrapping.
// Samples are read in chunks until the file ends, so a header that claims more than the file
// holds never sizes a buffer.
PcmAudio readAll(SNDFILE* file, const SF_INFO& info)
{
    PcmAudio audio;
    audio.sampleRate = info.samplerate;
    audio.channels = info.channels;
    std::vector<float> chunk(size_t(kChunkFrames) * size_t(info.channels));
    for (;;) {
        const sf_count_t frames = qMax<sf_count_t>(sf_readf_float(file, chunk.data(), kChunkFrames), 0);
        const qint64 count = qint64(frames) * info.channels;
        const qint64 at = audio.samples.size();
        audio.samples.resize(at + count * qint64(sizeof(qint16)));
        auto* out = reinterpret_cast<qint16*>(audio.samples.data() + at);
        for (qint64 i = 0; i < count; ++i)
            out[i] = toInt16(chunk[size_t(i)]);
        if (frames < kChunkFrames)
            break;
    }
    return audio;
}

}  // namespace

std::optional<PcmAudio> ReadSoundFile(const QString& path)
{
    SF_INFO info = {};
    SndFilePtr file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    // Ogg may carry pictures as well: movies are the media backend's.
    const bool sound = file && (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_OGG;
    if (!sound)
        return namesAiffOrWav(path) ? std::optional<PcmAudio>(PcmAudio()) : std::nullopt;
    if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate < 1 || info.samplerate > kMaxSampleRate)
        return PcmAudio();
    return readAll(file.get(), info);
}

}  // namespace media
