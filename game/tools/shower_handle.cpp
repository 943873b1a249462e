/*
 * Moves a shower head and its hose in two modes that share the same three hose points. While held,
 * MoveTo sets the head and drags the points along; after release, Update feeds frame time to
 * UpdateWire in fixed steps until updateTimeLeft runs out. Both modes finish with UpdateAngle, and
 * LateUpdate draws a curve through the points. Start has to run before Shower, because it stores
 * the emission rates that Shower puts back.
 */
#include "game/tools/shower_handle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/common/sound_manager.h"
#include "game/tools/tool.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void ShowerHandle::Start() {
    if (engine::GameObject* holder = lineRendererHolder.Get()) {
        lineRenderer = holder->GetComponent<engine::LineRenderer>();
        if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPositionCount(kHoseVertices);
    }
    const Vector3 head = transform()->position();
    points.fill(Vector2(head));
    points[2].y = springFixedPosition.y;
    points[1].y += hoseRise;
    velocity = Vector3(0.0f);
    // The anchor is moved to the head's x, so the first swing is purely vertical.
    springFixedPosition.x = head.x;
    for (int i = 0; i < kJets; ++i)
        if (engine::ParticleSystem* jet = particleSystems[std::size_t(i)].Get())
            emit[std::size_t(i)] = jet->emissionRate;
    updateTimeLeft = kFreezeSeconds;
    shouldUpdate = true;
}

void ShowerHandle::Update() {
    if (isActive || !shouldUpdate) return;
    const float dt = engine::Time::deltaTime();
    updateTimeLeft -= dt;
    // Caps the backlog at 8 steps, about 0.13 s; time beyond that is dropped. At 30 frames a
    // second each frame runs two steps, at 120 every second frame runs one.
    stepTime_ = std::min(stepTime_ + dt, kStep * float(kMaxStepsPerFrame));
    // A hair under a whole step still counts as one: float sums of short frames fall just short.
    while (stepTime_ >= kStep * 0.999f) {
        UpdateWire();
        // The tolerance above can admit slightly less than a full step, which would leave a
        // negative remainder.
        stepTime_ = std::max(stepTime_ - kStep, 0.0f);
    }
    if (updateTimeLeft <= 0.0f) shouldUpdate = false;
}

void ShowerHandle::LateUpdate() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!shouldUpdate || !line) return;
    const float z = transform()->position().z;
    // Depth grows by 0.01 per vertex, from z - 0.01 at the head to z + 0.18 at the last one.
    for (int i = 0; i < kHoseVertices; ++i)
        line->SetPosition(i, Vector3(LagrangeStep(0.05f * float(i)), z - 0.01f + 0.01f * float(i)));
}

void ShowerHandle::SetActive() {
    if (Tool* tool = GetComponent<Tool>()) tool->playActiveAnimation();
    isActive = true;
}

void ShowerHandle::SetInactive() {
    // Read before the flag is cleared, since the sound depends on the earlier state.
    const bool wasHeld = isActive;
    if (Tool* tool = GetComponent<Tool>()) tool->playInactiveAnimation();
    isActive = false;
    // Once per release: putting the shower away calls this a second time.
    if (wasHeld && !isResting) SoundManager::SharedInstance().PlaySoundClip(kSwingBackSound);
}

void ShowerHandle::Shower() {
    if (!isActive) SetActive();
    for (int i = 0; i < kJets; ++i) {
        engine::ParticleSystem* jet = particleSystems[std::size_t(i)].Get();
        if (!jet) continue;
        // StopShower leaves the jets playing at rate zero, so the stored rate must be restored
        // even when Play is not needed.
        jet->emissionRate = emit[std::size_t(i)];
        if (!jet->isPlaying()) jet->Play();
    }
}

void ShowerHandle::StopShower() {
    isActive = false;
    // The next grab glides to the finger again instead of jumping to it.
    isSnapped = false;
    for (auto& ref : particleSystems)
        if (engine::ParticleSystem* jet = ref.Get(); jet && jet->isPlaying())
            jet->emissionRate = 0.0f;
}

void ShowerHandle::MoveTo(const Vector3& position) {
    engine::Transform* t = transform();
    Vector3 head = t->position();
    // The head keeps its own depth: it hangs in front of the table it goes back to.
    const Vector3 target(position.x, position.y, head.z);
    if (isSnapped) {
        head = target;
    } else {
        // Each call closes a fifth of the gap: from 1 unit away it leaves 0.8, then 0.64, and
        // drops below the snap distance on the 16th call.
        head = 0.8f * head + 0.2f * target;
        if (glm::distance(head, target) < kSnapDistance) isSnapped = true;
    }
    t->SetPosition(head);
    points[0] = Vector2(head.x, head.y + kHeadToHose);
    // The middle follows the head's x faster than the end does, which bends the hose behind the
    // movement.
    points[1].x = 0.1f * head.x + 0.9f * points[1].x;
    points[2].x = 0.07f * head.x + 0.93f * points[2].x;
    isResting = false;
    UpdateAngle();
    shouldUpdate = true;
    updateTimeLeft = kFreezeSeconds;
    // Leftover time is discarded, so a release starts its swing with a fresh step.
    stepTime_ = 0.0f;
}

void ShowerHandle::UpdateWire() {
    const Vector3 s = springFixedPosition;
    points[2].y = s.y;
    points[2].x = 0.9f * points[2].x + 0.1f * s.x;
    points[1].x = 0.96f * points[1].x + 0.04f * s.x;

    engine::Transform* t = transform();
    Vector3 h = t->position();
    // The spring pulls along the hose; right on the anchor it has no direction, only gravity acts.
    const float d = glm::distance(h, s);
    // Positive when stretched, negative when squeezed, which pushes the head away. At distance
    // 1.63 the stretch is 0.5 and the pull 2.26 / 0.32 * 0.5, about 3.53. With no depth difference
    // the head comes to rest about 2.52 below the anchor, where the pull equals gravity.
    const float e = d - R;
    const float pull = d > 1e-6f ? (k / mass) * e / d : 0.0f;
    const float ax = -pull * (h.x - s.x) - (b / mass) * velocity.x;
    const float ay = -kGravity - pull * (h.y - s.y) - (b / mass) * velocity.y;
    velocity += Vector3(ax, ay, 0.0f);
    isResting = std::sqrt(ax * ax + ay * ay) < kRestingAcceleration;
    h += velocity * kStep;
    t->SetPosition(h);

    points[0] = Vector2(h.x, h.y + kHeadToHose);
    points[1].x = 0.95f * points[1].x + 0.05f * s.x + velocity.x * (1.0f / 120.0f);
    points[2].x = 0.98f * points[2].x + 0.02f * s.x;
    UpdateAngle();
}

void ShowerHandle::UpdateAngle() {
    // Zero means the hose leaves straight up. If it leans right by 45 degrees, the angle is -45
    // and the inner model shifts by -0.09.
    const float angle =
        std::atan2(points[1].y - points[0].y, points[1].x - points[0].x) * 57.2958f - 90.0f;
    ApplySwingAngle(angle);
    if (engine::GameObject* inner = showerHandle.Get())
        inner->transform()->SetLocalPosition({0.002f * angle, 0.0f, 0.0f});
}

Vector2 ShowerHandle::LagrangeStep(float t) const {
    // Knots 0, 0.5, 1.
    const float w0 = (t - 0.5f) * (t - 1.0f) / ((0.0f - 0.5f) * (0.0f - 1.0f));
    const float w1 = (t - 0.0f) * (t - 1.0f) / ((0.5f - 0.0f) * (0.5f - 1.0f));
    const float w2 = (t - 0.0f) * (t - 0.5f) / ((1.0f - 0.0f) * (1.0f - 0.5f));
    return points[0] * w0 + points[1] * w1 + points[2] * w2;
}

void ShowerHandle::ApplySwingAngle(float angle) {
    engine::Transform* t = transform();
    const float current = engine::quaternion::EulerAngles(t->rotation()).z;
    // Takes the shorter way round: from 350 to 10 degrees is +20, not -340. A 90 degree gap then
    // needs three calls because of the clamp.
    float delta = std::remainder(angle - current, 360.0f);
    delta = std::clamp(delta, -kMaxTurn, kMaxTurn);
    t->SetRotation(engine::quaternion::Euler(0.0f, 0.0f, current + delta));
}

}  // namespace game
