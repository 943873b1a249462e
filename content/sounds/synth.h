#pragma once
// The small synthesiser every game sound is made with: smooth envelopes, glided tones with soft
// harmonics, filtered noise, and the two ways of making a loop seamless (the voices have their
// own, voice_synth.h).
// Deterministic: noise comes from a generator seeded by the caller, never from the game's one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace content::synth {

inline constexpr int kRate = 22050;  // plenty for soft sounds with no harsh highs
using Buffer = std::vector<float>;

// xorshift32, seeded from a clip's name so every clip is the same on every run.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    explicit Rng(std::string_view name);
    float Uniform();  // [0, 1)
    float Signed() { return Uniform() * 2.0f - 1.0f; }

private:
    std::uint32_t s_;
};

Buffer Silence(float seconds);
float Length(const Buffer& b);
// The nearest frequency with a whole number of cycles in loopSeconds, so a loop's tones join.
float Periodic(float frequency, float loopSeconds);

struct Tone {
    float f0 = 440.0f, f1 = 440.0f;  // Hz at the start and at the end (exponential glide)
    float seconds = 0.2f;
    float attack = 0.008f;    // seconds of smooth rise
    float release = 0.05f;    // seconds of smooth fall to zero at the end
    float decay = 0.0f;       // seconds; > 0 adds an exponential decay (plucks, bells)
    float brightness = 0.3f;  // harmonic k has amplitude brightness^(k-1)
    int harmonics = 3;
    float partial = 0.0f;  // > 0: one inharmonic partial at this ratio (bells, marimba)
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the frequency
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;  // 0..1
    float gain = 0.5f;
};
void AddTone(Buffer& b, float start, const Tone& t);

enum class Filter { kLow, kBand, kHigh };
struct Noise {
    float seconds = 0.2f;
    float attack = 0.01f, release = 0.05f, decay = 0.0f;
    float cutoff0 = 1500.0f, cutoff1 = 1500.0f;  // Hz, exponential sweep
    float q = 0.7f;
    Filter filter = Filter::kBand;
    float tremoloHz = 0.0f, tremoloDepth = 0.0f;
    float gain = 0.3f;
};
void AddNoise(Buffer& b, float start, const Noise& n, Rng& rng);

// Loops: Crossfade takes a buffer loopSeconds + overlap long and blends its overhang into its
// start; FoldTail adds everything past loopSeconds back onto the start (rhythms, droplets).
void Crossfade(Buffer& b, float loopSeconds);
void FoldTail(Buffer& b, float loopSeconds);

// Rounds off harsh highs (one-pole low-pass, run around the loop for loops) and scales to peak;
// a loop is turned round to begin at its quietest sample.
void Finish(Buffer& b, float peak, bool loop, float softenHz = 6000.0f);

std::shared_ptr<engine::AudioClip> ToClip(std::string name, Buffer b);

}  // namespace content::synth
