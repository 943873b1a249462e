#pragma once
// AnimationCurve: a value over time through keyframes. Keys made from (time, value) get smooth
// automatic tangents that never overshoot (flat at the ends and at peaks), which suits faces and
// tools; Linear and Constant curves are there for ramps and on/off switches.
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key (value per second)
    float outTangent = 0.0f;  // slope leaving the key
    bool autoTangents = true;

    Keyframe() = default;
    Keyframe(float time_, float value_) : time(time_), value(value_) {}
    Keyframe(float time_, float value_, float in, float out)
        : time(time_), value(value_), inTangent(in), outTangent(out), autoTangents(false) {}
};

enum class CurveInterpolation { Smooth, Linear, Constant };

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys,
                   CurveInterpolation interpolation = CurveInterpolation::Smooth);
    AnimationCurve(std::vector<Keyframe> keys,
                   CurveInterpolation interpolation = CurveInterpolation::Smooth);

    // The value at `time`; before the first key the first value, after the last the last.
    // Allocation-free.
    float Evaluate(float time) const;
    // The same, starting the key search at `hint` (a segment index the caller keeps between
    // calls); players use it because their times move a little each frame.
    float Evaluate(float time, int& hint) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return int(keys_.size()); }
    float lastKeyTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    CurveInterpolation interpolation() const { return interpolation_; }

private:
    void Prepare();
    float EvaluateSegment(std::size_t a, float time) const;

    std::vector<Keyframe> keys_;
    CurveInterpolation interpolation_ = CurveInterpolation::Smooth;
};

}  // namespace engine
