/*
 * Breaks authored keys into curves of one number each and stores them in the order they were
 * added. The vector, colour and on/off helpers build one curve per component and pass it to the
 * overload taking a finished AnimationCurve, which appends it and, until a length is set by hand,
 * stretches the clip to fit. Curves are neither merged nor replaced, so two for the same path and
 * property both stay in the list.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, WrapMode wrap)
    : wrapMode(wrap), name_(std::move(name)) {}

// Later curves no longer change the length, even when their keys run past it. A negative length
// becomes 0.
AnimationClip& AnimationClip::SetLength(float seconds) {
    length_ = std::max(seconds, 0.0f);
    lengthSet_ = true;
    return *this;
}

AnimationClip& AnimationClip::Curve(std::string path, Property property, AnimationCurve curve) {
    // Must read the curve before it is moved from below. Curves ending at 0.16 and then 0.1 leave
    // the length at 0.16.
    if (!lengthSet_) length_ = std::max(length_, curve.lastKeyTime());
    curves_.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::Curve(std::string path, Property property,
                                    std::initializer_list<Keyframe> keys) {
    return Curve(std::move(path), property, AnimationCurve(keys));
}

AnimationClip& AnimationClip::Position(const std::string& path,
                                       std::initializer_list<VectorKey> keys) {
    return Vector(path, Property::LocalPositionX, keys);
}

AnimationClip& AnimationClip::Rotation(const std::string& path,
                                       std::initializer_list<VectorKey> keys) {
    return Vector(path, Property::LocalRotationX, keys);
}

AnimationClip& AnimationClip::Scale(const std::string& path,
                                    std::initializer_list<VectorKey> keys) {
    return Vector(path, Property::LocalScaleX, keys);
}

AnimationClip& AnimationClip::Active(std::string path, std::initializer_list<Keyframe> keys) {
    // With steps, keys {0, 1} and {0.5, 0} stay on until 0.5; a sloping curve would cross the 0.5
    // switching level at 0.25.
    return Curve(std::move(path), Property::Active,
                 AnimationCurve(keys, CurveInterpolation::Constant));
}

AnimationClip& AnimationClip::Color(const std::string& path, std::initializer_list<ColorKey> keys) {
    for (int c = 0; c < 4; ++c) {
        std::vector<Keyframe> channel;
        channel.reserve(keys.size());
        for (const ColorKey& k : keys) {
            const float v[4] = {k.value.r, k.value.g, k.value.b, k.value.a};
            channel.emplace_back(k.time, v[c]);
        }
        // Needs ColorR to ColorA to stay consecutive in the enum, in r, g, b, a order.
        Curve(path, Property(int(Property::ColorR) + c),
              AnimationCurve(std::move(channel), CurveInterpolation::Linear));
    }
    return *this;
}

AnimationClip& AnimationClip::Vector(const std::string& path, Property first,
                                     std::initializer_list<VectorKey> keys) {
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Keyframe> channel;
        channel.reserve(keys.size());
        for (const VectorKey& k : keys)
            channel.emplace_back(k.time, k.value[axis]);
        // Relies on X, Y and Z being neighbours in the enum: LocalRotationX + 2 is LocalRotationZ.
        Curve(path, Property(int(first) + axis), AnimationCurve(std::move(channel)));
    }
    return *this;
}

}  // namespace engine
