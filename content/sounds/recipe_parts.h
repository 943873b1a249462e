#pragma once
// Building blocks the sound recipes share: plucks, glides, puffs of noise, water drops, hums
// and noise beds, and the two loop makers.
#include <functional>

#include "content/sounds/sound_catalog.h"

namespace content::recipes {

using synth::Buffer;
using synth::Filter;
using synth::Noise;
using synth::Rng;
using synth::Tone;

inline constexpr float kOverlap = 0.25f;  // seconds crossfaded at a loop's seam

// A soft wooden pluck, the base of most select sounds.
Tone Pluck(float f, float seconds = 0.16f, float gain = 0.5f);

// A smooth sine-like slide from f0 to f1.
Tone Glide(float f0, float f1, float seconds, float gain = 0.5f);

// A breath of filtered noise that swells and fades.
Noise Puff(float seconds, float cutoff0, float cutoff1, float gain, Filter f = Filter::kBand);

// A water drop: a quick rising sine.
void Bloop(Buffer& b, float at, float f, float gain);

// A motor or fan hum that repeats exactly every loopSeconds.
void Hum(Buffer& b, float loopSeconds, float f, float brightness, float gain, float wobbleHz);

// Steady noise for a loop, longer than the loop by the crossfade.
void Bed(Buffer& b, float cutoff, float q, Filter f, float gain, Rng& rng, float tremHz = 0.0f);

// A loop of steady sound: body fills seconds + kOverlap, the overhang is crossfaded into the
// start.
SoundRecipe Loop(const char* path, float seconds, std::function<void(Buffer&, Rng&)> body);

// Loops of separate events (drops, bubbles) over a steady bed: the events are made past the
// end and folded back, the bed is crossfaded.
SoundRecipe EventLoop(const char* path, float seconds, std::function<void(Buffer&, Rng&)> bed,
                      std::function<void(Buffer&, Rng&)> events);

}  // namespace content::recipes
