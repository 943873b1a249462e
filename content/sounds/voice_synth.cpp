#include "content/sounds/voice_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::synth {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

struct Formants {
    float f1, f2, f3;  // Hz
    float b1, b2, b3;  // bandwidths, Hz
    float open;        // 1 for an open mouth; a hum lets little past the first formant
};

// A young child's vowels: everything sits higher than an adult's, with wide bandwidths.
Formants FormantsOf(Vowel v) {
    switch (v) {
        case Vowel::kOo:
            return {460.0f, 1150.0f, 3100.0f, 90.0f, 140.0f, 260.0f, 1.0f};
        case Vowel::kOh:
            return {620.0f, 1150.0f, 3200.0f, 100.0f, 140.0f, 260.0f, 1.0f};
        case Vowel::kAh:
            return {1000.0f, 1550.0f, 3300.0f, 120.0f, 160.0f, 280.0f, 1.0f};
        case Vowel::kAe:
            return {950.0f, 2100.0f, 3400.0f, 120.0f, 170.0f, 280.0f, 1.0f};
        case Vowel::kEe:
            return {430.0f, 3000.0f, 3750.0f, 80.0f, 200.0f, 300.0f, 1.0f};
        case Vowel::kMm:
            return {300.0f, 1350.0f, 2700.0f, 70.0f, 250.0f, 350.0f, 0.25f};
    }
    return FormantsOf(Vowel::kAh);
}

// A two-pole resonator with unity gain at 0 Hz (as in the classic cascade formant synthesiser).
struct Resonator {
    float a = 1.0f, b = 0.0f, c = 0.0f;
    float y1 = 0.0f, y2 = 0.0f;
    void Set(float f, float bw) {
        const float t = 1.0f / float(kRate);
        f = std::min(f, 0.45f * float(kRate));
        c = -std::exp(-2.0f * kPi * bw * t);
        b = 2.0f * std::exp(-kPi * bw * t) * std::cos(2.0f * kPi * f * t);
        a = 1.0f - b - c;
    }
    float Run(float x) {
        const float y = a * x + b * y1 + c * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

float Smooth(float x) {
    return x <= 0.0f ? 0.0f : x >= 1.0f ? 1.0f : x * x * (3.0f - 2.0f * x);
}

// The keys' values at time t: each between its two keys, eased.
struct State {
    float pitch, voice, breath;
    Formants f;
};
State At(std::span<const VoiceKey> keys, float t) {
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].t <= t)
        ++i;
    const VoiceKey& k0 = keys[i];
    const VoiceKey& k1 = keys[std::min(i + 1, keys.size() - 1)];
    const float span = k1.t - k0.t;
    const float u = span > 0.0f ? Smooth((t - k0.t) / span) : 0.0f;
    const auto mix = [u](float x, float y) { return x + (y - x) * u; };
    const Formants a = FormantsOf(k0.vowel), z = FormantsOf(k1.vowel);
    return {k0.pitch * std::pow(k1.pitch / k0.pitch, u), mix(k0.voice, k1.voice),
            mix(k0.breath, k1.breath),
            Formants{mix(a.f1, z.f1), mix(a.f2, z.f2), mix(a.f3, z.f3), mix(a.b1, z.b1),
                     mix(a.b2, z.b2), mix(a.b3, z.b3), mix(a.open, z.open)}};
}
}  // namespace

void AddUtterance(Buffer& b, float start, std::span<const VoiceKey> keys, const Speaker& speaker,
                  Rng& rng) {
    if (keys.empty()) return;
    const int first = int(std::lround(start * float(kRate)));
    // Past the last key the resonators still ring for a few milliseconds: let them die out
    // rather than cut them.
    constexpr float kRingOut = 0.04f;
    const int count = int(std::lround((keys.back().t + kRingOut) * float(kRate))) + 1;
    if (int(b.size()) < first + count) b.resize(std::size_t(first + count), 0.0f);
    Resonator r1, r2, r3;
    double phase = 0.0;
    float drift = 0.0f, driftTarget = 0.0f;
    float breathLow = 0.0f;
    State s = At(keys, 0.0f);
    for (int i = 0; i < count; ++i) {
        const float t = float(i) / float(kRate);
        if (i % 32 == 0) {  // the mouth moves slowly next to the samples
            s = At(keys, t);
            const float k = speaker.formantScale;
            r1.Set(s.f.f1 * k, s.f.b1);
            r2.Set(s.f.f2 * k, s.f.b2);
            r3.Set(s.f.f3 * k, s.f.b3);
        }
        // The pitch wanders a little, never in a steady wobble: a new target every 60 ms or so.
        if (i % 1323 == 0) driftTarget = speaker.drift * rng.Signed();
        drift += 0.0015f * (driftTarget - drift);
        const float f0 = speaker.pitch * s.pitch * (1.0f + drift);
        phase += 2.0 * double(kPi) * double(f0) / double(kRate);
        // The source: harmonics up to 5 kHz falling off as 1/k, by the Chebyshev recurrence.
        const double sin1 = std::sin(phase), twoCos1 = 2.0 * std::cos(phase);
        double sinK = sin1, sinKm1 = 0.0;
        float source = 0.0f;
        const int harmonics = std::max(1, int(5000.0f / f0));
        for (int h = 1; h <= harmonics; ++h) {
            source += float(sinK) / float(h);
            const double next = twoCos1 * sinK - sinKm1;
            sinKm1 = sinK;
            sinK = next;
        }
        breathLow += 0.5f * (rng.Signed() - breathLow);  // breath without its hiss
        const float breath = s.breath + speaker.breathiness * s.voice;
        const float excitation = 0.35f * s.voice * source + 1.4f * breath * breathLow;
        // A hum keeps the first formant and lets only a little of the upper two through.
        const float low = r1.Run(excitation);
        const float upper = r3.Run(r2.Run(low));
        b[std::size_t(first + i)] += low * (1.0f - s.f.open) * 0.6f + upper * s.f.open;
    }
}

}  // namespace content::synth
