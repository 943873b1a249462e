/*
 * Each step puts the part back to its untilted base, updates the angle in animationOffset and
 * applies it on top. As the finger's local point is taken after the restore, the part's own tilt
 * does not influence the next goal.
 */
#include "game/character/rotation_animation.h"

#include "engine/scene/transform.h"

namespace game {

void RotationAnimation::follow(const engine::Vector3& positionToFollow, bool fingerDown,
                               float deltaTime) {
    engine::Transform* t = transform();
    // A rotation the clips did not write this frame still holds our tilt: start from the base.
    const engine::Quaternion now = t->localRotation();
    // The rotation is compared as a whole, so any change by a clip makes the entire current
    // rotation the new base.
    if (!(hasWritten_ && now == written_)) base_ = now;
    t->SetLocalRotation(base_);

    if (fingerDown) {
        timeSinceStarted += deltaTime;
        const engine::Vector3 p = t->InverseTransformPoint(positionToFollow);
        const float k = responsiveness * deltaTime * 60.0f;
        float g = kGain;
        if (timeSinceStarted < startDelay) {
            const float ramp = timeSinceStarted / startDelay;
            g *= ramp * ramp;
        }
        if (isInverted) g = -g;
        // The sign follows the quadrant: with a gain of 5, a finger at (1, 2) or (-1, -2) aims for
        // 10 degrees and one at (-1, 2) for -10. With k at 0.1, the first of these moves a level
        // head by 1 degree in one frame.
        animationOffset = p.x * p.y * g * k + animationOffset * (1.0f - k);
    } else {
        animationOffset *= returnFactor;
        timeSinceStarted = 0.0f;
    }
    // Multiplying on the right turns the part about its own z axis, not the world's.
    t->SetRotation(t->rotation() *
                   engine::quaternion::AngleAxis(animationOffset, engine::Vector3(0, 0, 1)));
    written_ = t->localRotation();
    hasWritten_ = true;
}

}  // namespace game
