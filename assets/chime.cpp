/*
 * Builds a chime by adding decaying sine waves, and packs 16-bit samples into an AIFF file held in
 * memory. The mix stays in doubles until it is complete and is scaled to 16 bits last, so
 * overlapping notes cannot clip on the way. Both steps must be given the same sample rate, or the
 * file plays at the wrong pitch and speed. The append helpers put the most significant byte first,
 * as AIFF requires.
 */
#include "chime.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

void appendBig16(QByteArray& out, std::uint16_t value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

void appendBig32(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

struct Note {
    double start;      // seconds
    double frequency;  // Hz
    double loudness;
};

// Partials of a small bell: the octave and twelfth ring on, the high inharmonic one shimmers
// briefly. Higher partials die away faster.
struct Partial {
    double ratio;
    double amplitude;
};
const Partial partials[] = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}, {5.4, 0.05}};

}  // namespace

std::vector<std::int16_t> chime(int sampleRate, int milliseconds)
{
    const std::size_t count = std::size_t(sampleRate) * std::size_t(milliseconds) / 1000;
    std::vector<double> mix(count, 0.0);
    const Note notes[] = {{0.00, 1046.50, 0.8}, {0.16, 1318.51, 0.75}, {0.32, 1567.98, 0.8}, {0.52, 2093.00, 0.55}};
    const double attack = 0.004;
    for (const Note& note : notes) {
        const std::size_t first = std::size_t(note.start * sampleRate);
        for (std::size_t i = first; i < count; ++i) {
            const double t = double(i - first) / sampleRate;
            // The 4 ms ramp starts each note at zero so that it enters without a click; at t =
            // 0.001 the factor is 0.25.
            const double rise = std::min(1.0, t / attack);
            double value = 0;
            for (const Partial& partial : partials) {
                const double decay = std::exp(-t * 2.6 * partial.ratio);
                value += partial.amplitude * decay * std::sin(2 * M_PI * note.frequency * partial.ratio * t);
            }
            mix[i] += note.loudness * rise * value;
        }
    }
    // Fade the tail to silence so the sound ends without a click.
    const std::size_t fade = std::size_t(0.08 * sampleRate);
    for (std::size_t i = 0; i < std::min(fade, count); ++i)
        mix[count - 1 - i] *= double(i) / fade;

    // The tiny floor keeps the division below finite when the mix is silent or empty. The loudest
    // sample lands near 0.7 * 32767 = 22937, so the cast to 16 bits cannot overflow.
    double peak = 1e-9;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    std::vector<std::int16_t> samples(count);
    const double gain = 0.7 * 32767 / peak;
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = std::int16_t(std::lround(mix[i] * gain));
    return samples;
}

QByteArray extended80(double value)
{
    QByteArray out;
    if (value <= 0) {
        out.fill('\0', 10);
        return out;
    }
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);  // value = fraction * 2^exponent, fraction in [0.5, 1)
    // For 44100 = 0.6729 * 2^16 the stored exponent is 16383 + 15 = 16398, and the top 16 bits of
    // the mantissa are 44100 itself.
    const auto mantissa = std::uint64_t(std::ldexp(fraction, 64));  // explicit leading bit at bit 63
    appendBig16(out, std::uint16_t(16383 + exponent - 1));
    appendBig32(out, std::uint32_t(mantissa >> 32));
    appendBig32(out, std::uint32_t(mantissa & 0xffffffffu));
    return out;
}

QByteArray aiffFile(const std::vector<std::int16_t>& samples, int sampleRate)
{
    const auto frames = std::uint32_t(samples.size());
    const std::uint32_t soundBytes = frames * 2;

    QByteArray file("FORM");
    // The FORM size leaves out its own 8-byte header but counts the AIFF tag and both chunks with
    // their headers: 66150 frames make 132300 sound bytes and a size of 132346.
    appendBig32(file, 4 + (8 + 18) + (8 + 8 + soundBytes));
    file.append("AIFF");

    file.append("COMM");
    appendBig32(file, 18);
    appendBig16(file, 1);  // channels
    appendBig32(file, frames);
    appendBig16(file, 16);  // bits per sample
    file.append(extended80(sampleRate));

    file.append("SSND");
    appendBig32(file, 8 + soundBytes);
    appendBig32(file, 0);  // offset
    appendBig32(file, 0);  // block size
    for (std::int16_t sample : samples)
        appendBig16(file, std::uint16_t(sample));
    return file;
}

}  // namespace sound
