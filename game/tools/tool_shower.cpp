/*
 * Wets and rinses the strands in a column of water at the finger. Action treats the strands first,
 * then moves the shower head, chooses the sounds and sets the face, skipping whichever of these
 * objects is absent. Letting go undoes it through SetActive, which reaches the head through the
 * same cached lookup.
 */
#include "game/tools/tool_shower.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/salon/tool_sounds.h"
#include "game/tools/shower_handle.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void ToolShower::SetActive(bool active) {
    if (active) return;
    if (ShowerHandle* head = handle()) {
        head->SetInactive();
        head->StopShower();
    }
    PlayIdleAnimation();
    if (ToolSounds* sounds = Sounds()) sounds->StopAllSounds();
    SharedGameState& state = SharedGameState::Instance();
    // Clears the choice only while it is still the shower, so a different tool that is already
    // active stays selected.
    if (state.activeTool() == kShower) state.setActiveTool(kNoTool);
}

void ToolShower::Action(const Vector3& mousePosition, const Vector3& previousMousePosition,
                        float dt) {
    (void)previousMousePosition;
    if (c)
        for (auto& ref : c->hairs)
            if (Hair* h = ref.Get()) Shower(mousePosition, dt, *h);
    if (ShowerHandle* head = handle()) {
        head->MoveTo({mousePosition.x, mousePosition.y, kHeadDepth});
        head->Shower();
    }
    if (ToolSounds* sounds = Sounds()) {
        // Asked anew each frame, so the splash on the head starts and stops as the finger moves
        // while the shower sound carries on.
        if (didHitHead(mousePosition))
            sounds->PlayWaterHitsHeadSound();
        else
            sounds->StopWaterHitsHeadSound();
        sounds->PlayShower();
    }
    PlayShowerAnimation();
    KeepSettling();
}

void ToolShower::Shower(const Vector3& mousePosition, float dt, Hair& hair) {
    engine::Transform* t = hair.transform();
    bool hit = false;
    // The root, index 0, is neither tested nor moved. Each of the other points under water adds
    // its own share, so a strand with all three in reach gains 0.144 of wetFactor per second.
    for (int j = 1; j < 4; ++j) {
        Vector2& point = hair.p[std::size_t(j)];
        Vector3 w = t->TransformPoint(Vector3(point, 0.0f));
        if (!(std::abs(mousePosition.x - w.x) < kReach)) continue;
        hit = true;
        // A shaved strand is rinsed but has nothing to wet or pull.
        if (hair.isShaved) continue;
        hair.wetFactor += kWettingRate * dt;
        // The pull is applied in world space and converted back, so it points down however the
        // strand is turned. At 60 frames per second the points sink 0.02, 0.04 and 0.06 per frame.
        w.y -= kPullDown * float(j) * dt;
        point = Vector2(t->InverseTransformPoint(w));
        hair.goDownFramesLeft = 10;
    }
    if (!hit) return;
    hair.shampooFactor = -0.1f;
    hair.RemoveShampoo();
    hair.UpdateColors();
    hair.limitLength();
    hair.UpdatePositions();
}

bool ToolShower::didHitHead(const Vector3& mousePosition) const {
    engine::GameObject* head = c ? c->headCollider.Get() : nullptr;
    const engine::Collider* collider = head ? head->GetComponent<engine::Collider>() : nullptr;
    if (!collider) return false;
    engine::RaycastHit hit;
    // Tests the head's own collider rather than the scene, so nothing else between finger and head
    // can block the ray.
    return collider->Raycast(engine::Ray(mousePosition, Vector3(0.0f, -1.0f, 0.0f)), hit,
                             kHeadRayLength);
}

ShowerHandle* ToolShower::handle() {
    // A failed search leaves the reference empty, and the next call tries again.
    if (!showerHandle)
        if (engine::GameObject* g = engine::GameObject::Find("ShowerHandle"))
            showerHandle = g->GetComponent<ShowerHandle>();
    return showerHandle.Get();
}

}  // namespace game
