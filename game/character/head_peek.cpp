/*
 * Peek and Dunk each hand Move a relative tween whose completion calls the other, so the bobbing
 * sustains itself until the tweens are stopped or the component is disabled. Each move draws its
 * own duration and delay.
 */
#include "game/character/head_peek.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

void HeadPeek::Awake() {
    // Taken once at creation, so a later enable cannot mistake a height in mid-bob for the resting
    // place.
    initialPosition = transform()->localPosition();
}

void HeadPeek::OnEnable() {
    Peek();
}

void HeadPeek::OnDisable() {
    // The tweens stop before the reset; one still running could move the object away from its
    // place again.
    StopAnimation();
    transform()->SetLocalPosition(initialPosition);
}

void HeadPeek::StartAnimation() {
    Peek();
}

// Leaves the object at the height it has reached; only OnDisable puts it back.
void HeadPeek::StopAnimation() {
    engine::Tween::Stop(gameObject(), "Peek");
    engine::Tween::Stop(gameObject(), "Dunk");
}

void HeadPeek::Peek() {
    Move(Delta, "Peek", &HeadPeek::Dunk);
}

void HeadPeek::Dunk() {
    Move(-Delta, "Dunk", &HeadPeek::Peek);
}

void HeadPeek::Move(float delta, const char* name, void (HeadPeek::*next)()) {
    // The callback holds a Ref, not a bare pointer, so a tween that completes after this component
    // is gone finds null and the chain ends.
    engine::Ref<HeadPeek> self(this);
    engine::Tween::MoveBy(gameObject(), engine::Vector3(0.0f, delta, 0.0f),
                          {.duration = engine::Random::Range(1.0f, 4.0f),
                           .delay = engine::Random::Range(0.5f, 5.0f),
                           .ease = engine::Ease::QuadOut,
                           .name = name,
                           .onComplete = [self, next] {
                               if (HeadPeek* p = self.Get(); p && p->enabled()) (p->*next)();
                           }});
}

}  // namespace game
