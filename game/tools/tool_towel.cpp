/*
 * Dries strands by rubbing and drags them with the finger. Action runs Comb on each strand and
 * plays a clip if one was grabbed and the finger moved fast enough. Comb finds the held control
 * point, dries and rinses the strand, and leaves the movement itself to DragHeldStrand.
 */
#include "game/tools/tool_towel.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "game/common/sound_manager.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/tools/strand_drag.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void ToolTowel::Initialize() {
    soundNames = {"towel_action_1", "towel_action_2", "towel_action_3"};
}

void ToolTowel::Action(const Vector3& mousePosition, const Vector3& previousMousePosition,
                       float dt) {
    bool anyGrabbed = false;
    if (c)
        for (auto& ref : c->hairs)
            if (Hair* h = ref.Get())
                anyGrabbed |= Comb(mousePosition, previousMousePosition, dt, *h);
    // The test for a positive dt comes first because the speed is a division by it.
    if (anyGrabbed && dt > 0.0f &&
        mouseDistance(Vector2(mousePosition), Vector2(previousMousePosition)) / dt > kSoundSpeed)
        SoundManager::SharedInstance().PlayUniqueSoundClipInGroup(soundNames, "Sounds/");
    KeepSettling();
}

bool ToolTowel::Comb(const Vector3& mousePosition, const Vector3& previousMousePosition, float dt,
                     Hair& hair) {
    engine::Transform* t = hair.transform();
    const Vector2 q(t->InverseTransformPoint(mousePosition));
    // Subtracting two converted points cancels the strand's position and leaves only the finger's
    // movement in strand space.
    const Vector2 m = q - Vector2(t->InverseTransformPoint(previousMousePosition));

    const float r = hair.wasGrabbedLastFrame ? kHeldRadius : kGrabRadius;
    std::array<float, 4> scratch{};
    int grabbed = -1;
    float best = r;
    for (int i = 0; i < 4; ++i) {
        const float d = glm::distance(hair.p[std::size_t(i)], q);
        // Each point's distance, capped at the grab radius, is kept for DragHeldStrand; a point
        // out of reach is stored as exactly r.
        scratch[std::size_t(i)] = std::min(r, d);
        if (d < best) {
            best = d;
            grabbed = i;
        }
    }
    if (grabbed < 0) {
        hair.wasGrabbedLastFrame = false;
        // A released strand keeps being updated while it has sag frames left.
        if (hair.goDownFramesLeft > 0) hair.UpdateHair();
        return false;
    }

    hair.wetFactor -= kDryingRate * dt;
    hair.shampooFactor = -0.1f;
    hair.RemoveShampoo();
    hair.UpdateColors();
    if (hair.isShaved) return true;

    DragHeldStrand(hair, grabbed, r, scratch, m, kMinTipPullLength);
    hair.UpdatePositions();
    // The draw varies how long strands sag, so they do not all stop together: 0 gives 5 frames,
    // 0.5 gives 7.
    if (hair.length > kFallBackLength)
        hair.goDownFramesLeft = int(5.0f + 5.0f * engine::Random::value());
    return true;
}

}  // namespace game
