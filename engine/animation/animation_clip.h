#pragma once
// AnimationClip: keyframed curves on the objects below a player, addressed by path from the
// player's object ("" is the object itself, "head/l_eyebrow" a grandchild). Clips are authored
// in code and shared between players:
//
//   auto blink = std::make_shared<AnimationClip>("blink");
//   blink->Curve("head/l_eyelid", Property::LocalScaleY, {{0, 1}, {0.08f, 0.1f}, {0.16f, 1}})
//        .Position("head/l_eyebrow", {{0, {0, 0.3f, 0}}, {0.1f, {0, 0.28f, 0}}})
//        .Active("head/tear", {{0, 0}, {0.1f, 1}});
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/math.h"

namespace engine {

// What a curve drives. Rotations are Euler degrees (applied Z, X, Y); Active switches the
// object on at 0.5 and above; the colour goes to the object's AnimatedColorTarget.
enum class Property : std::uint8_t {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalRotationX,
    LocalRotationY,
    LocalRotationZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Count
};

enum class WrapMode : std::uint8_t {
    Once,          // stops at the end (or at 0 when playing backwards) and rewinds
    Loop,          // starts over
    ClampForever,  // holds the last pose and keeps playing
};

struct VectorKey {
    float time = 0.0f;
    Vector3 value{0.0f};
};
struct ColorKey {
    float time = 0.0f;
    Color value;
};

class AnimationClip {
public:
    struct Binding {
        std::string path;
        Property property = Property::LocalPositionX;
        AnimationCurve curve;
    };

    explicit AnimationClip(std::string name = {}, WrapMode wrapMode = WrapMode::Once);

    const std::string& name() const { return name_; }
    WrapMode wrapMode = WrapMode::Once;  // the default of the states made from this clip
    // Seconds: the last key of any curve, unless set longer or shorter.
    float length() const { return length_; }
    AnimationClip& SetLength(float seconds);

    // --- authoring (each returns the clip, so calls chain)
    AnimationClip& Curve(std::string path, Property property, AnimationCurve curve);
    AnimationClip& Curve(std::string path, Property property, std::initializer_list<Keyframe> keys);
    // Three curves at once: local position, Euler rotation in degrees, local scale.
    AnimationClip& Position(const std::string& path, std::initializer_list<VectorKey> keys);
    AnimationClip& Rotation(const std::string& path, std::initializer_list<VectorKey> keys);
    AnimationClip& Scale(const std::string& path, std::initializer_list<VectorKey> keys);
    // On/off over time (a step curve): {{0, 1}, {0.5f, 0}}.
    AnimationClip& Active(std::string path, std::initializer_list<Keyframe> keys);
    // The object's colour through its AnimatedColorTarget, straight lines between keys.
    AnimationClip& Color(const std::string& path, std::initializer_list<ColorKey> keys);

    const std::vector<Binding>& curves() const { return curves_; }

private:
    AnimationClip& Vector(const std::string& path, Property first,
                          std::initializer_list<VectorKey> keys);

    std::string name_;
    std::vector<Binding> curves_;
    float length_ = 0.0f;
    bool lengthSet_ = false;
};

}  // namespace engine
