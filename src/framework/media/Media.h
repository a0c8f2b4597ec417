#pragma once
// Everything a window needs for speech, sounds and movies.

#include "framework/media/MoviePlayer.h"
#include "framework/media/Sound.h"
#include "framework/media/Speech.h"
