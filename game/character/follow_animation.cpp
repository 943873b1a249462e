/*
 * Each step takes last frame's offset off again, works out the new one in currentOffset and adds
 * it to the posed position. The restore has to come first: the finger's local point is measured
 * from the part's position, so a leftover offset would feed back into its own goal.
 */
#include "game/character/follow_animation.h"

#include "engine/scene/transform.h"

namespace game {

void FollowAnimation::follow(const engine::Vector3& positionToFollow, bool fingerDown,
                             float deltaTime) {
    RestoreBase();
    if (fingerDown) {
        timeSinceStarted += deltaTime;
        const engine::Vector3 p = transform()->InverseTransformPoint(positionToFollow);
        const float k = responsiveness * deltaTime * 60.0f;
        float f = offsetFactor;
        if (timeSinceStarted < startDelay) {
            const float ramp = timeSinceStarted / startDelay;
            // Squaring makes the lean start gently: 0.25 s into a 0.5 s delay the ramp is 0.5, so
            // the factor is a quarter of its full value.
            f *= ramp * ramp;
        }
        if (isInverted) f = -f;
        currentOffset = currentOffset * (1.0f - k) + engine::Vector3(f * p.x, f * p.y, 0.0f) * k;
    } else {
        currentOffset *= engine::Clamp01(returnFactor);
        timeSinceStarted = 0.0f;
    }
    Apply();
}

void FollowAnimation::RestoreBase() {
    engine::Transform* t = transform();
    engine::Vector3 now = t->localPosition();
    // Decided per axis, since a clip may move only some: an x still equal to written_ returns to
    // its base, while a newly posed y becomes the new base.
    for (int i = 0; i < 3; ++i)
        base_[i] = (hasWritten_ && now[i] == written_[i]) ? base_[i] : now[i];
    if (hasWritten_ && now != base_) t->SetLocalPosition(base_);
}

void FollowAnimation::Apply() {
    engine::Transform* t = transform();
    t->SetPosition(t->position() + currentOffset);
    // Read back from the transform because RestoreBase compares for exact equality.
    written_ = t->localPosition();
    hasWritten_ = true;
}

}  // namespace game
