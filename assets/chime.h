#pragma once

// The splash chime: synthesised and written as an AIFF file (16-bit PCM, mono).

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace sound {

// A short rising chime of three bell notes, silent at both ends.
std::vector<std::int16_t> chime(int sampleRate, int milliseconds);

// A complete AIFF file: FORM header, COMM chunk and SSND chunk, big-endian throughout.
QByteArray aiffFile(const std::vector<std::int16_t>& samples, int sampleRate);

// The 80-bit IEEE extended number AIFF uses for the sample rate.
QByteArray extended80(double value);

}  // namespace sound
