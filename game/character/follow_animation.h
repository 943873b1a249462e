#pragma once
// FollowAnimation: leans one body part towards (or, inverted, away from) the held finger, easing
// in over startDelay, and lets it settle back geometrically once the finger lets go. Stepped by
// CharacterAnimation after the clip player has posed the character; the offset sits on that pose.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/character/animation_group.h"

namespace game {

class FollowAnimation : public engine::Component {
public:
    // One frame: positionToFollow is a world point, fingerDown whether the finger is held.
    void follow(const engine::Vector3& positionToFollow, bool fingerDown, float deltaTime);

    engine::Vector3 currentOffset{0.0f};  // world offset added this frame
    float responsiveness = 0.2f;          // share of the way to the goal per 1/60 s
    float offsetFactor = 0.02f;           // goal offset per unit of finger distance
    float returnFactor = 0.95f;           // share kept per frame after release (clamped 0..1)
    AnimationGroup animationGroup = kAnimationGroupAlways;
    bool isInverted = false;        // away from the finger
    float startDelay = 0.5f;        // seconds of ramp-in after the finger goes down
    float timeSinceStarted = 0.0f;  // seconds the finger has been held

private:
    // The pose the offset was added to. A channel the clips did not write this frame still
    // holds what we wrote, so it goes back to its base instead of piling offsets up.
    void RestoreBase();
    void Apply();

    engine::Vector3 base_{0.0f};
    engine::Vector3 written_{0.0f};
    bool hasWritten_ = false;
};

}  // namespace game
