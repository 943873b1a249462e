// The few OpenAL extension names the engine asks for, for emscripten's OpenAL (which has no
// alext.h). The engine uses each only after alIsExtensionPresent says yes.
#pragma once
#include <AL/al.h>

#define AL_FORMAT_MONO_FLOAT32 0x10010
#define AL_FORMAT_STEREO_FLOAT32 0x10011
#define AL_NUM_RESAMPLERS_SOFT 0x1210
#define AL_SOURCE_RESAMPLER_SOFT 0x1212
