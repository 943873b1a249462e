#include "game/salon/dev_drag_hair.h"

#include <cmath>

#include "game/salon/character_holder.h"
#include "game/salon/hair.h"

namespace game {

namespace {

// Moves `point` along the line from `anchor` so that it lies `distance` from it; a point on top
// of its anchor has no direction and stays.
void PlaceFrom(engine::Vector2& point, const engine::Vector2& anchor, float distance) {
    const engine::Vector2 d = point - anchor;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length < 1e-6f) return;
    point = anchor + d * (distance / length);
}

}  // namespace

void DevDragHair::Action(const engine::Vector3& mousePosition,
                         const engine::Vector3& previousMousePosition, float /*dt*/) {
    if (!c) return;
    bool movedAny = false;
    for (auto& ref : c->hairs) {
        Hair* h = ref.Get();
        if (!h || h->isShaved) continue;
        // The holder keeps strand objects at unit scale, so the reach is in world units.
        const engine::Vector3 now3 = h->transform()->InverseTransformPoint(mousePosition);
        const engine::Vector3 before3 =
            h->transform()->InverseTransformPoint(previousMousePosition);
        const engine::Vector2 now{now3.x, now3.y}, before{before3.x, before3.y};
        int grabbed = 0;
        float best = kReach;
        for (int k = 1; k < 4; ++k) {
            const float d = engine::Distance(h->p[std::size_t(k)], before);
            if (d < best) {
                best = d;
                grabbed = k;
            }
        }
        if (grabbed == 0) continue;
        // Follow the leader: the grabbed point goes to the finger, the points towards the root
        // trail behind it at segment length, then the root end pulls everything back in.
        const float segment = 0.25f * h->length;
        h->p[std::size_t(grabbed)] = now;
        for (int j = grabbed - 1; j >= 1; --j)
            PlaceFrom(h->p[std::size_t(j)], h->p[std::size_t(j + 1)], segment);
        h->limitLength();
        h->UpdatePositions();
        h->goDownFramesLeft = CharacterHolder::kSettleFrames;
        h->wasGrabbedLastFrame = true;
        movedAny = true;
    }
    if (movedAny) c->hairUpdates = CharacterHolder::kSettleFrames;
}

}  // namespace game
