/*
 * Each frame covers a share of the distance left, so the slide starts fast and slows towards the
 * end.
 */
#include "game/character/spawn_animation.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace game {

void SpawnAnimation::Update() {
    engine::Transform* t = transform();
    // At 60 frames per second k is 0.25; from 1/15 s upwards the clamp holds it at 1, so a slow
    // frame lands on the origin instead of passing it.
    const float k = engine::Clamp(engine::Time::deltaTime() * kSpeed, 0.0f, 1.0f);
    const engine::Vector3 p = engine::Lerp(t->localPosition(), engine::Vector3(0.0f), k);
    t->SetLocalPosition(p);
    // The shrinking steps approach zero without a definite end, hence the threshold.
    if (glm::length(p) < kArriveDistance) engine::Destroy(this);
}

}  // namespace game
