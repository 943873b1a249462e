#pragma once
// RotationAnimation: tilts one body part (the head) by the product of the finger's local x and
// y, so it leans towards the diagonal quadrant the finger is in, and lets the tilt fade back
// once the finger lets go. Stepped by CharacterAnimation after the clip pose.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/character/animation_group.h"

namespace game {

class RotationAnimation : public engine::Component {
public:
    static constexpr float kGain = 5.0f;  // degrees per unit² of finger offset

    // One frame: positionToFollow is a world point, fingerDown whether the finger is held.
    void follow(const engine::Vector3& positionToFollow, bool fingerDown, float deltaTime);

    float animationOffset = 0.0f;  // degrees about the part's own z
    float responsiveness = 0.1f;
    float offsetFactor = 0.03f;  // kept for the designer; the tilt uses kGain
    float returnFactor = 0.95f;  // share kept per frame after release, as given
    AnimationGroup animationGroup = kAnimationGroupAlways;
    bool isInverted = false;
    float startDelay = 1.0f;  // seconds of ramp-in
    float timeSinceStarted = 0.0f;

private:
    engine::Quaternion base_ = engine::quaternion::Identity();
    engine::Quaternion written_ = engine::quaternion::Identity();
    bool hasWritten_ = false;
};

}  // namespace game
