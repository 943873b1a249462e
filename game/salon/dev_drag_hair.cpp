#include "game/salon/dev_drag_hair.h"

#include "game/salon/character_holder.h"
#include "game/salon/hair.h"

namespace game {

void DevDragHair::Action(const engine::Vector3& mousePosition,
                         const engine::Vector3& previousMousePosition, float /*dt*/) {
    if (!c) return;
    bool movedAny = false;
    for (auto& ref : c->hairs) {
        Hair* h = ref.Get();
        if (!h || h->isShaved) continue;
        const engine::Vector3 now = h->transform()->InverseTransformPoint(mousePosition);
        const engine::Vector3 before = h->transform()->InverseTransformPoint(previousMousePosition);
        const engine::Vector2 delta{now.x - before.x, now.y - before.y};
        // The reach is measured in the strand's frame, which the holder keeps at unit scale.
        bool moved = false;
        for (int k = 1; k < 4; ++k) {
            if (engine::Distance(h->p[std::size_t(k)], engine::Vector2(before)) < kReach) {
                h->p[std::size_t(k)] += delta;
                moved = true;
            }
        }
        if (!moved) continue;
        h->limitLength();
        h->UpdatePositions();
        h->goDownFramesLeft = CharacterHolder::kSettleFrames;
        h->wasGrabbedLastFrame = true;
        movedAny = true;
    }
    if (movedAny) c->hairUpdates = CharacterHolder::kSettleFrames;
}

}  // namespace game
