/*
 * Turns each frame of a held finger into a push on the strands, drying, and two aimed air streams.
 * Action first moves the random offset, then passes the offset point to Blowdry for each strand,
 * while PositionParticleSystems gets the finger's true position. Streams and motor are started
 * from Action, so SetActive(true) has nothing to do and SetActive(false) undoes it all, including
 * the offset.
 */
#include "game/tools/tool_blowdry.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/salon/tool_sounds.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

engine::ParticleSystem* FindStream(const char* name) {
    engine::GameObject* g = engine::GameObject::Find(name);
    return g ? g->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void ToolBlowdry::Initialize() {
    blowdryParticleSystem = FindStream("BlowdryParticle");
    blowdryParticleSystem2 = FindStream("BlowdryParticle2");
}

void ToolBlowdry::SetActive(bool active) {
    if (active) return;
    for (engine::ParticleSystem* air : {blowdryParticleSystem.Get(), blowdryParticleSystem2.Get()})
        if (air && air->isPlaying()) air->Stop();
    PlayIdleAnimation();
    positionOffset = Vector3(0.0f);
    if (ToolSounds* sounds = Sounds())
        if (engine::AudioSource* motor = sounds->blowDry.Get()) motor->Stop();
}

void ToolBlowdry::Action(const Vector3& mousePosition, const Vector3& previousMousePosition,
                         float dt) {
    (void)previousMousePosition;
    positionOffset.x += (engine::Random::value() - 0.5f) * 0.3f;
    positionOffset.y += (engine::Random::value() - 0.5f) * 0.3f;
    // Each axis drifts by at most 0.15 a call. The limit is on the squared length, about 0.63
    // units: an offset of (0.6, 0.3) gives 0.45 and is pulled in to (0.24, 0.12).
    if (glm::dot(positionOffset, positionOffset) > 0.4f) positionOffset *= 0.4f;

    const Vector3 blowPoint = mousePosition + positionOffset;
    if (c)
        for (auto& ref : c->hairs)
            if (Hair* h = ref.Get()) Blowdry(blowPoint, *h, dt);
    PositionParticleSystems(mousePosition);
    PlayHairDryerAnimation();
    if (ToolSounds* sounds = Sounds()) sounds->PlayBlowDry();
    KeepSettling();
}

void ToolBlowdry::Blowdry(const Vector3& position, Hair& hair, float dt) {
    // The whole head loses its foam as soon as the dryer runs, wherever it points.
    hair.shampooFactor = -0.1f;
    hair.RemoveShampoo();
    if (hair.isShaved) return;

    const Vector3 q = hair.transform()->InverseTransformPoint(position);
    // Point 0 is the root and is not blown.
    for (int i = 1; i < 4; ++i) {
        Vector2& point = hair.p[std::size_t(i)];
        const Vector2 toBlow = Vector2(q) - point;
        const float flat = glm::length(toBlow);
        // Right on the blow point there is no direction to blow in, and 1/d has no bound: such a
        // point waits for the wander to move the air off it.
        if (!(flat > 0.0f)) continue;
        // The distance includes the blow point's depth in the strand's frame, while the push stays
        // in the plane. At d = 0.5 and dt = 1/60 a point moves 6 / 60 / 0.5 = 0.2 units; the floor
        // on d bounds the push for a given dt.
        const float d = std::max(glm::distance(Vector3(point, 0.0f), q), kMinBlowDistance);
        point -= (toBlow / flat) * (kPush * dt / d);
    }
    // Drying from 1 takes 1.25 seconds. The colours are refreshed only while the strand is still
    // wet, since the dryer changes nothing else about them here.
    if (hair.wetFactor > 0.0f) {
        hair.wetFactor -= kDryingRate * dt;
        hair.UpdateColors();
    }
    hair.limitLength();
    hair.UpdatePositions();
    if (hair.length > 0.2f) hair.goDownFramesLeft = int(2.0f + 8.0f * engine::Random::value());
}

void ToolBlowdry::PositionParticleSystems(const Vector3& mousePosition) {
    const float u = engine::Random::value();
    const float u2 = engine::Random::value();
    engine::ParticleSystem* first = blowdryParticleSystem.Get();
    engine::ParticleSystem* second = blowdryParticleSystem2.Get();
    for (engine::ParticleSystem* air : {first, second})
        if (air) air->transform()->SetPosition({mousePosition.x, mousePosition.y, kStreamZ});

    engine::GameObject* head = c ? c->headCollider.Get() : nullptr;
    // Without a head collider the air is aimed at the world origin, and nearness is measured from
    // there too.
    const Vector3 h = head ? head->transform()->position() : Vector3(0.0f);
    const bool nearHead = glm::distance(Vector2(mousePosition), Vector2(h)) <= kNearHead;
    Vector3 from = mousePosition;
    // Right at the head the air plays about the face instead of drilling one spot.
    if (nearHead) from += Vector3(0.6f * u - 0.15f, 0.6f * u2 - 0.15f, 0.0f);
    const Vector3 aim = h - from;
    if (first) first->emissionRate = nearHead ? kNearHeadRate : kAwayRate;

    const float degrees = std::atan2(aim.y, aim.x) * 180.0f / 3.14159f;
    // The right-hand turn applies first and lays the local z axis along x; the left one then
    // swings it to the aim. A finger at (1, 0) with the head at the origin gives 180 degrees.
    const engine::Quaternion rotation = engine::quaternion::Euler(0.0f, 0.0f, degrees) *
                                        engine::quaternion::Euler(0.0f, 90.0f, 0.0f);
    for (engine::ParticleSystem* air : {first, second}) {
        if (!air) continue;
        air->transform()->SetRotation(rotation);
        // Called every frame, so a stream that is already running is left to run on.
        if (!air->isPlaying()) air->Play();
    }
}

}  // namespace game
