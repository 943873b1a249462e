#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::synth {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Rounds to the nearest frame, so 0.2 s is 4410; negative times become 0.
int Frames(float seconds) {
    return std::max(0, int(std::lround(seconds * float(kRate))));
}

float Smooth(float x) {
    // The flat ends without a cosine: most samples of a long tone are past its attack.
    if (x <= 0.0f) return 0.0f;
    if (x >= 1.0f) return 1.0f;
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
}

// Smooth rise and fall so no sound starts or ends with a step.
float Envelope(float t, float length, float attack, float release) {
    float rise = attack > 0.0f ? Smooth(t / attack) : 1.0f;
    float fall = release > 0.0f ? Smooth((length - t) / release) : 1.0f;
    return rise * fall;
}

// Lengthens but does not shorten, so a short layer can't cut off a longer one.
void Grow(Buffer& b, int end) {
    if (int(b.size()) < end) b.resize(std::size_t(end), 0.0f);
}

// Zero-delay-feedback state-variable filter: stable at any cutoff.
struct Svf {
    float ic1 = 0.0f, ic2 = 0.0f;
    float Run(float in, float cutoff, float q, Filter mode) {
        // tan runs off to infinity at half the sample rate, so the cutoff stops at 0.45 * 22050 =
        // 9922.5 Hz.
        float g = std::tan(std::numbers::pi_v<float> * std::min(cutoff, 0.45f * kRate) / kRate);
        float k = 1.0f / std::max(q, 0.1f);
        float a1 = 1.0f / (1.0f + g * (g + k));
        float a2 = g * a1;
        float a3 = g * a2;
        float v3 = in - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        switch (mode) {
            case Filter::kLow:
                return v2;
            case Filter::kBand:
                return v1;
            case Filter::kHigh:
                return in - k * v1 - v2;
        }
        return v1;
    }
};
}  // namespace

Rng::Rng(std::string_view name) : s_(2166136261u) {
    // FNV-1a hash of the name. Zero is replaced below because xorshift would stay at zero.
    for (char c : name)
        s_ = (s_ ^ std::uint8_t(c)) * 16777619u;
    if (!s_) s_ = 0x9E3779B9u;
}

float Rng::Uniform() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    // 24 bits fit a float exactly, so the result can't round up to 1.
    return float(s_ >> 8) / float(1u << 24);
}

Buffer Silence(float seconds) {
    return Buffer(std::size_t(Frames(seconds)), 0.0f);
}

float Length(const Buffer& b) {
    return float(b.size()) / float(kRate);
}

float Periodic(float frequency, float loopSeconds) {
    // 100.3 Hz over 2 s is 200.6 cycles, rounded to 201, which gives 100.5 Hz. Very low tones
    // still get one full cycle.
    return std::max(1.0f, std::round(frequency * loopSeconds)) / loopSeconds;
}

void AddTone(Buffer& b, float start, const Tone& t) {
    const int first = Frames(start), count = Frames(t.seconds);
    Grow(b, first + count);
    // Sum of the harmonic amplitudes, so gain bounds the peak however many there are: brightness
    // 0.3 with 3 harmonics gives 1 + 0.3 + 0.09 = 1.39.
    float norm = 0.0f;
    for (int k = 0; k < t.harmonics; ++k)
        norm += std::pow(t.brightness, float(k));
    if (t.partial > 0.0f) norm += 0.5f;
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        float time = float(i) / kRate;
        float u = t.seconds > 0.0f ? time / t.seconds : 0.0f;
        // Equal ratios in equal times: halfway from 500 to 1000 Hz is about 707, not 750. A steady
        // tone skips the pow.
        float f = t.f1 == t.f0 ? t.f0 : t.f0 * std::pow(t.f1 / t.f0, u);
        if (t.vibratoDepth != 0.0f)
            f *= 1.0f + t.vibratoDepth * std::sin(kTwoPi * t.vibratoHz * time);
        // The phase is summed step by step; computing it from f * time would make the wave jump as
        // the pitch moves.
        phase += double(kTwoPi) * f / kRate;
        float s = 0.0f, amp = 1.0f;
        // sin(k x) by the Chebyshev recurrence: one sine and one cosine a sample instead of one
        // sine per harmonic, which was most of the start-up's synthesis time.
        const double sin1 = std::sin(phase), twoCos1 = 2.0 * std::cos(phase);
        double sinK = sin1, sinKm1 = 0.0;
        for (int k = 1; k <= t.harmonics; ++k, amp *= t.brightness) {
            // Harmonics near half the sample rate (11025 Hz) would fold back as false tones, so
            // they are left out. The recurrence still has to step past them.
            if (float(k) * f < 8000.0f) s += amp * float(sinK);
            const double next = twoCos1 * sinK - sinKm1;
            sinKm1 = sinK;
            sinK = next;
        }
        if (t.partial > 0.0f && t.partial * f < 9000.0f)
            s += 0.5f * float(std::sin(double(t.partial) * phase)) * std::exp(-time / 0.04f);
        float env = Envelope(time, t.seconds, t.attack, t.release);
        if (t.decay > 0.0f) env *= std::exp(-time / t.decay);
        // Tremolo only lowers the level: depth 0.7 swings it between 1 and 0.3.
        if (t.tremoloDepth != 0.0f)
            env *= 1.0f - t.tremoloDepth * 0.5f * (1.0f - std::cos(kTwoPi * t.tremoloHz * time));
        b[std::size_t(first + i)] += t.gain * env * s / std::max(norm, 1e-6f);
    }
}

void AddNoise(Buffer& b, float start, const Noise& n, Rng& rng) {
    const int first = Frames(start), count = Frames(n.seconds);
    if (count == 0) return;
    Grow(b, first + count);
    // Filtered first, then brought to a loudness set by gain whatever the band.
    Buffer tmp(static_cast<std::size_t>(count));
    Svf svf;
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        float u = float(i) / float(count);
        float cutoff = n.cutoff0 * std::pow(n.cutoff1 / n.cutoff0, u);
        tmp[std::size_t(i)] = svf.Run(rng.Signed(), cutoff, n.q, n.filter);
        sum += double(tmp[std::size_t(i)]) * tmp[std::size_t(i)];
    }
    // An RMS of 0.1 gives a scale of 3.5. The zero test avoids dividing by silence.
    float scale = sum > 0.0 ? 0.35f / float(std::sqrt(sum / count)) : 0.0f;
    for (int i = 0; i < count; ++i) {
        float time = float(i) / kRate;
        float env = Envelope(time, n.seconds, n.attack, n.release);
        if (n.decay > 0.0f) env *= std::exp(-time / n.decay);
        env *= 1.0f - n.tremoloDepth * 0.5f * (1.0f - std::cos(kTwoPi * n.tremoloHz * time));
        b[std::size_t(first + i)] += n.gain * scale * env * tmp[std::size_t(i)];
    }
}

void Crossfade(Buffer& b, float loopSeconds) {
    const std::size_t n = std::size_t(Frames(loopSeconds));
    // With no overhang there is nothing to blend, and the buffer keeps its length.
    if (b.size() <= n) return;
    const std::size_t overlap = std::min(b.size() - n, n);
    for (std::size_t i = 0; i < overlap; ++i) {
        // The first sample becomes almost exactly b[n], the natural successor of b[n - 1], which
        // is what hides the seam. Sine and cosine keep the summed power even for unrelated noise.
        float w = (float(i) + 0.5f) / float(overlap) * 0.5f * std::numbers::pi_v<float>;
        b[i] = b[i] * std::sin(w) + b[n + i] * std::cos(w);
    }
    b.resize(n);
}

void FoldTail(Buffer& b, float loopSeconds) {
    const std::size_t n = std::size_t(Frames(loopSeconds));
    // The modulo lets a tail longer than the loop wrap several times, so the loop must be at least
    // one frame long. Shorter buffers are padded with silence below.
    for (std::size_t i = n; i < b.size(); ++i)
        b[i % n] += b[i];
    b.resize(n, 0.0f);
}

void Finish(Buffer& b, float peak, bool loop, float softenHz) {
    if (b.empty()) return;
    const float a = 1.0f - std::exp(-kTwoPi * softenHz / kRate);
    float y = 0.0f;
    if (loop)  // settle the filter on the loop's end so the seam sees the same state
        for (float x : b)
            y += a * (x - y);
    for (float& x : b)
        x = y += a * (x - y);
    if (loop) {  // no offset, so the loop sits centred
        double mean = 0.0;
        for (float x : b)
            mean += x;
        mean /= double(b.size());
        for (float& x : b)
            x -= float(mean);
    }
    float max = 0.0f;
    for (float x : b)
        max = std::max(max, std::fabs(x));
    if (max > 0.0f)
        for (float& x : b)
            x *= peak / max;
    if (loop) {
        // A loop starts from its first sample: turn it round to start at its quietest one, so
        // starting it is no step either (the seam moves with it and stays smooth).
        auto quietest = std::min_element(
            b.begin(), b.end(), [](float p, float q) { return std::fabs(p) < std::fabs(q); });
        std::rotate(b.begin(), quietest, b.end());
    }
}

std::shared_ptr<engine::AudioClip> ToClip(std::string name, Buffer b) {
    return engine::AudioClip::FromFloat(std::move(name), std::move(b), 1, kRate);
}

}  // namespace content::synth
