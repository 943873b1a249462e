/*
 * Gives the tools their shared geometry, sounds and character reactions. The crossing test is
 * built from signed cross products, while sounds and animations are reached through the holder
 * `c`, and those calls quietly do nothing when the holder or the target is absent.
 */
#include "game/salon/tool_implementation.h"

#include "engine/scene/game_object.h"
#include "game/character/character_animation.h"
#include "game/common/finger_utils.h"
#include "game/salon/character_holder.h"
#include "game/salon/tool_sounds.h"

namespace game {

using engine::Vector2;

float ToolImplementation::mouseDistance(Vector2 mousePosition, Vector2 previousMousePosition) {
    return glm::distance(FingerUtils::GetWorldPos(mousePosition),
                         FingerUtils::GetWorldPos(previousMousePosition));
}

// Only the sign matters to segmentsIntersect. For pi (0,0), pj (1,0) and pk (0,1) the result is
// -1, so points left of the direction pi to pj come out negative.
float ToolImplementation::direction(Vector2 pi, Vector2 pj, Vector2 pk) {
    const Vector2 a = pk - pi;
    const Vector2 b = pj - pi;
    return a.x * b.y - a.y * b.x;
}

// Each segment's ends must lie on opposite sides of the other. For (0,0)-(2,2) against (0,2)-(2,0)
// the four values are 4, -4, -4 and 4, a crossing.
bool ToolImplementation::segmentsIntersect(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    const float d1 = direction(p3, p4, p1);
    const float d2 = direction(p3, p4, p2);
    const float d3 = direction(p1, p2, p3);
    const float d4 = direction(p1, p2, p4);
    // Strictly opposite signs: a zero (touching, collinear) never counts.
    return ((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) &&
           ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f));
}

ToolSounds* ToolImplementation::Sounds() {
    if (!c) return nullptr;
    if (ToolSounds* s = c->toolSounds.Get()) return s;
    // The scene search repeats on each call until a ToolSounds is found.
    if (engine::GameObject* g = engine::GameObject::Find("Sounds")) {
        c->toolSounds = g->GetComponent<ToolSounds>();
        return c->toolSounds.Get();
    }
    return nullptr;
}

CharacterAnimation* ToolImplementation::Animation() const {
    return c ? c->characterAnimation.Get() : nullptr;
}

void ToolImplementation::PlayIdleAnimation() {
    if (CharacterAnimation* a = Animation()) a->PlayIdleAnimation();
}

void ToolImplementation::PlayStyleAnimation() {
    if (CharacterAnimation* a = Animation()) a->PlayStyleAnimation();
}

void ToolImplementation::PlayShowerAnimation() {
    if (CharacterAnimation* a = Animation()) a->PlayShowerAnimation();
}

void ToolImplementation::PlayHairDryerAnimation() {
    if (CharacterAnimation* a = Animation()) a->PlayHairDryerAnimation();
}

void ToolImplementation::PlayRazorAnimation() {
    if (CharacterAnimation* a = Animation()) a->PlayRazorAnimation();
}

void ToolImplementation::PlayFaceSprayAnimation() {
    if (CharacterAnimation* a = Animation()) a->PlayFaceSprayAnimation();
}

void ToolImplementation::KeepSettling() {
    // Sets the counter rather than adding to it, so calls on every frame keep it at the full
    // count.
    if (c) c->hairUpdates = CharacterHolder::kSettleFrames;
}

}  // namespace game
