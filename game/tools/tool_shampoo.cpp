/*
 * Puts foam on the strands near the finger. Action offers each strand to Shampoo, which turns the
 * closest control point into a ribbon index and either spawns a bubble there or works the one it
 * finds; a single new bubble in the frame is enough for the sound.
 */
#include "game/tools/tool_shampoo.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "game/common/sound_manager.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/tools/shampoo_particle.h"

namespace game {

using engine::Vector3;

void ToolShampoo::Initialize() {
    soundNames = {"shampoo_action1", "shampoo_action2", "shampoo_action3"};
}

void ToolShampoo::Action(const Vector3& mousePosition, const Vector3& previousMousePosition,
                         float dt) {
    (void)previousMousePosition;
    (void)dt;
    if (!c) return;
    bool anyNew = false;
    for (auto& ref : c->hairs)
        if (Hair* h = ref.Get()) anyNew |= Shampoo(mousePosition, *h);
    if (anyNew) SoundManager::SharedInstance().PlayUniqueSoundClipInGroup(soundNames, "Sounds/");
}

bool ToolShampoo::Shampoo(const Vector3& mousePosition, Hair& hair) {
    const Vector3 q = hair.transform()->InverseTransformPoint(mousePosition);
    int nearest = -1;
    // Starting at kReach makes the search a range test as well: nearest stays -1 unless some point
    // is strictly closer than that.
    float best = kReach;
    for (int i = 0; i < 4; ++i) {
        const float d = glm::distance(Vector3(hair.p[std::size_t(i)], 0.0f), q);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    if (nearest < 0) return false;
    auto& bubbles = hair.shampooParticles;
    if (int(bubbles.size()) >= kMaxBubbles) return false;

    const int n = hair.lengthOfLineRenderer;
    // Scales the four control points to the ribbon: with 20 ribbon points, indices 0 to 3 give 0,
    // 5, 10 and 15. An empty ribbon gives 0.
    const int k = std::clamp(nearest * n / 4, 0, std::max(n - 1, 0));
    for (auto& ref : bubbles)
        if (ShampooParticle* b = ref.Get(); b && b->pointIndex == k) {
            // Scrubbing on the same spot piles the lather up.
            b->Bounce();
            b->Swell();
            return false;
        }
    bubbles.emplace_back(ShampooParticle::Spawn(hair, k));
    hair.shampooFactor = kFoamedFactor;
    return true;
}

}  // namespace game
