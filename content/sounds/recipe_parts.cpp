/*
 * Supplies preset tones and noises and turns functions that fill a buffer into looping recipes.
 * Pluck, Glide and Puff return settings that a caller may still adjust, while Bloop, Hum and Bed
 * mix straight into a buffer. Loop and EventLoop store their functions by value and run them when
 * the recipe is synthesised, so those functions must not refer to locals that are gone by then.
 */
#include "content/sounds/recipe_parts.h"

namespace content::recipes {

using synth::AddNoise;
using synth::AddTone;
using synth::Periodic;

Tone Pluck(float f, float seconds, float gain) {
    Tone t;
    t.f0 = t.f1 = f;
    t.seconds = seconds;
    t.attack = 0.004f;
    t.release = 0.04f;
    t.decay = seconds * 0.35f;
    t.brightness = 0.25f;
    t.partial = 4.0f;
    t.gain = gain;
    return t;
}

Tone Glide(float f0, float f1, float seconds, float gain) {
    Tone t;
    t.f0 = f0;
    t.f1 = f1;
    t.seconds = seconds;
    t.attack = 0.01f;
    t.release = seconds * 0.4f;
    t.brightness = 0.2f;
    t.gain = gain;
    return t;
}

Noise Puff(float seconds, float cutoff0, float cutoff1, float gain, Filter f) {
    Noise n;
    n.seconds = seconds;
    n.cutoff0 = cutoff0;
    n.cutoff1 = cutoff1;
    n.attack = seconds * 0.2f;
    n.release = seconds * 0.6f;
    n.filter = f;
    n.gain = gain;
    return n;
}

void Bloop(Buffer& b, float at, float f, float gain) {
    Tone t = Glide(f, f * 2.2f, 0.07f, gain);
    t.attack = 0.004f;
    t.release = 0.035f;
    t.brightness = 0.1f;
    AddTone(b, at, t);
}

void Hum(Buffer& b, float loopSeconds, float f, float brightness, float gain, float wobbleHz) {
    Tone t;
    t.f0 = t.f1 = Periodic(f, loopSeconds);
    t.seconds = synth::Length(b);
    // No fades here: the tone has to be at full level where the overhang is blended into the
    // start, or the seam would dip.
    t.attack = t.release = 0.0f;
    t.harmonics = 6;
    t.brightness = brightness;
    t.tremoloHz = Periodic(wobbleHz, loopSeconds);
    t.tremoloDepth = 0.25f;
    t.gain = gain;
    AddTone(b, 0.0f, t);
}

void Bed(Buffer& b, float cutoff, float q, Filter f, float gain, Rng& rng, float tremHz) {
    Noise n;
    n.seconds = synth::Length(b);
    n.attack = n.release = 0.0f;
    n.cutoff0 = n.cutoff1 = cutoff;
    n.q = q;
    n.filter = f;
    n.gain = gain;
    // Unlike Hum, this rate is not fitted to the loop. Pass one that completes whole cycles, such
    // as 10 Hz over 1.5 s, which gives 15.
    n.tremoloHz = tremHz;
    n.tremoloDepth = tremHz > 0.0f ? 0.4f : 0.0f;
    AddNoise(b, 0.0f, n, rng);
}

SoundRecipe Loop(const char* path, float seconds, std::function<void(Buffer&, Rng&)> body) {
    return {path, true,
            [seconds, body](Rng& rng) {
                Buffer b = synth::Silence(seconds + kOverlap);
                body(b, rng);
                synth::Crossfade(b, seconds);
                return b;
            },
            0.45f};
}

SoundRecipe EventLoop(const char* path, float seconds, std::function<void(Buffer&, Rng&)> bed,
                      std::function<void(Buffer&, Rng&)> events) {
    return {path, true,
            [seconds, bed, events](Rng& rng) {
                Buffer b = synth::Silence(seconds + kOverlap);
                bed(b, rng);
                synth::Crossfade(b, seconds);
                // Events get a buffer of their own because a crossfade would fade a drop near the
                // seam; folding adds its tail to the start instead.
                Buffer e = synth::Silence(seconds);
                events(e, rng);
                synth::FoldTail(e, seconds);
                for (std::size_t i = 0; i < b.size(); ++i)
                    b[i] += e[i];
                return b;
            },
            0.45f};
}

}  // namespace content::recipes
