/*
 * Sets one street object on its way and moves it step by step. Initialize reads position and
 * targetPosition to choose the lane and the mirroring, so both must be set before it is called. It
 * also starts two sequences: Tick repeats the tint, and StartMoving sets started after a random
 * wait. Until then Move does nothing, while didReachDestination compares x alone, in the direction
 * that Initialize stored in goingLeft.
 */
#include "game/scenes/outdoor_object.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/common/shared_game_state.h"

namespace game {

void OutdoorObject::Initialize() {
    engine::Transform* t = transform();
    engine::Vector3 p = t->position();
    float lane = zOffsetRight;
    if (p.x < targetPosition.x) {
        t->SetLocalScale({-1.0f, 1.0f, 1.0f});
        goingLeft = true;
        lane = zOffsetLeft;
    }
    // Position and target get the same z, so the path stays in one lane instead of slanting across
    // the street.
    p.z = lane;
    t->SetPosition(p);
    targetPosition.z = lane;
    if (!soundClip.empty()) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->SetClip(engine::Resources::Load<engine::AudioClip>(kSoundFolder + soundClip));
        source->SetLoop(true);
        source->SetDopplerLevel(kDopplerLevel);
        source->Play();
        sound_ = source;
    }
    setAnimationSpeed();
    UpdateColors();
    StartSequence(Tick(), "Tick");
    StartSequence(StartMoving(), "StartMoving");
}

void OutdoorObject::Move() {
    if (!started) return;
    engine::Transform* t = transform();
    const engine::Vector3 p = t->position();
    const engine::Vector3 toTarget = targetPosition - p;
    const float distance = glm::length(toTarget);
    // Standing on its target already: nothing to normalise (that would be NaN), it has arrived.
    if (distance > 1e-5f)
        t->SetPosition(p + toTarget / distance * speed * engine::Time::deltaTime());
    // The distance itself is the volume, measured before this frame's step: 0.4 units from the
    // target gives 0.4. From one unit outward the volume is left alone.
    if (engine::AudioSource* source = sound_.Get(); source && distance < 1.0f)
        source->SetVolume(distance);
}

bool OutdoorObject::didReachDestination() const {
    const float x = transform()->position().x;
    // Standing exactly on the target (two ends of the street at one x) counts as arrived, so
    // such an object is swept away instead of blocking its lane for ever.
    return goingLeft ? x >= targetPosition.x : x <= targetPosition.x;
}

// Only direct children are searched, and those without a player or an "idle" clip are passed over.
// A speed of 2 plays the clip at 1.4.
void OutdoorObject::setAnimationSpeed() {
    for (engine::Transform* child : transform()->children()) {
        auto* player = child->gameObject()->GetComponent<engine::Animation>();
        if (!player) continue;
        if (engine::AnimationState* idle = player->GetState("idle")) idle->speed = speed * 0.7f;
    }
}

void OutdoorObject::UpdateColors() {
    if (mesh)
        if (auto* r = mesh->GetComponent<engine::Renderer>(); r && r->material)
            r->material->color = SharedGameState::Instance().outdoorColor;
}

engine::Sequence OutdoorObject::StartMoving() {
    co_await engine::Seconds(kMaxStartDelay * engine::Random::value());
    started = true;
}

engine::Sequence OutdoorObject::Tick() {
    for (;;) {
        co_await engine::Seconds(kColorRefresh);
        UpdateColors();
    }
}

}  // namespace game
