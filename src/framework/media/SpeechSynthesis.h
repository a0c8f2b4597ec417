#pragma once
// Text to sound with espeak-ng's C library, in memory (its own playback needs a sound
// server and can block). Thread-safe: calls are serialised; espeak-ng starts on first use
// with an English voice and stays up for the run.

#include "framework/media/PcmAudio.h"

#include <QString>
#include <functional>

namespace media {

// The spoken text as sound; empty when espeak-ng cannot start or the text says nothing.
// cancelled is asked between chunks; when it answers true, synthesis ends early.
PcmAudio SynthesizeSpeech(const QString& text, const std::function<bool()>& cancelled = {});

// Whether espeak-ng started (starting it if it has not been tried yet).
bool SpeechSynthesisAvailable();

}  // namespace media
