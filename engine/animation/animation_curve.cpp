/*
 * Holds keys in time order and computes values between them. Both constructors end in Prepare,
 * which sorts the keys and works out the automatic tangents once, so evaluating only finds the
 * segment around the time and interpolates it. The search hint belongs to the caller, which lets
 * several players sample one curve without disturbing each other.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys,
                               CurveInterpolation interpolation)
    : keys_(keys), interpolation_(interpolation) {
    Prepare();
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    Prepare();
}

void AnimationCurve::Prepare() {
    // Stable, so keys with equal times keep their authored order; between the curve's ends, the
    // later of them gives the value at that time.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    const std::size_t n = keys_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Keyframe& k = keys_[i];
        if (!k.autoTangents) continue;
        float slope = 0.0f;
        if (i > 0 && i + 1 < n) {
            const Keyframe& a = keys_[i - 1];
            const Keyframe& b = keys_[i + 1];
            // Flat at a peak or a plateau, so the curve never swings past a key.
            const bool monotonic = (k.value - a.value) * (b.value - k.value) > 0.0f;
            if (monotonic && b.time > a.time) {
                slope = (b.value - a.value) / (b.time - a.time);
                // Keep the Hermite segment inside its keys on both sides.
                const float left = (k.value - a.value) / std::max(k.time - a.time, 1e-6f);
                const float right = (b.value - k.value) / std::max(b.time - k.time, 1e-6f);
                // Keys (0, 0), (1, 1), (2, 10) give a slope of 5 at the middle key and side slopes
                // of 1 and 9; the limit of 3 * 1 cuts it to 3.
                const float limit = 3.0f * std::min(std::abs(left), std::abs(right));
                slope = std::clamp(slope, -limit, limit);
            }
        }
        k.inTangent = k.outTangent = slope;
    }
}

float AnimationCurve::Evaluate(float time) const {
    int hint = 0;
    return Evaluate(time, hint);
}

float AnimationCurve::Evaluate(float time, int& hint) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // A time strictly between the end keys implies at least two keys, so the clamp range is valid.
    // An outdated hint costs a search, not a wrong value, as the segment is checked next.
    const std::size_t last = keys_.size() - 1;
    std::size_t a = std::size_t(std::clamp(hint, 0, int(last) - 1));
    if (!(keys_[a].time <= time && time < keys_[a + 1].time)) {
        if (a + 2 <= last && keys_[a + 1].time <= time && time < keys_[a + 2].time) {
            ++a;  // the usual case: the time moved on into the next segment
        } else {
            // Jumps, loops and backward play land here. The first key later than the time ends the
            // segment, so the one before it starts it.
            auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                         [](float t, const Keyframe& k) { return t < k.time; });
            a = std::size_t(next - keys_.begin()) - 1;
        }
        hint = int(a);
    }
    return EvaluateSegment(a, time);
}

float AnimationCurve::EvaluateSegment(std::size_t index, float time) const {
    const Keyframe& a = keys_[index];
    const Keyframe& b = keys_[index + 1];
    const float span = b.time - a.time;
    // The span test also protects the division below from a zero span.
    if (span <= 0.0f || interpolation_ == CurveInterpolation::Constant) return a.value;
    const float s = (time - a.time) / span;
    if (interpolation_ == CurveInterpolation::Linear) return a.value + (b.value - a.value) * s;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per second while s runs from 0 to 1, hence the scaling by span. With
    // flat tangents and values 0 to 1, s = 0.25 gives 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
