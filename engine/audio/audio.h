#pragma once
// Audio: clips by resource path (AudioClip::Load), the AudioSource component that plays them,
// and the game's master volume (AudioListener). Play state lives in game time, so game logic
// asking "is it playing" reads the same on the null backend as on the sound device.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
