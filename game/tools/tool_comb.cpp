/*
 * Combs each strand separately: finds the control point the finger catches, lets DragHeldStrand
 * pull the strand, then refreshes its colours and positions. wasGrabbedLastFrame carries the hold
 * from one call to the next and selects the catch radius. Action plays a sound only if some strand
 * was held and the finger moved fast enough.
 */
#include "game/tools/tool_comb.h"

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

void ToolComb::Initialize() {
    soundNames = {"comb_action_01", "comb_action_02", "comb_action_03"};
}

void ToolComb::Action(const Vector3& mousePosition, const Vector3& previousMousePosition,
                      float dt) {
    bool anyMoved = false;
    if (c)
        for (auto& ref : c->hairs)
            if (Hair* h = ref.Get()) anyMoved |= Comb(mousePosition, previousMousePosition, dt, *h);
    if (anyMoved &&
        mouseDistance(Vector2(mousePosition), Vector2(previousMousePosition)) / dt > kSoundSpeed)
        SoundManager::SharedInstance().PlayUniqueSoundClipInGroup(soundNames, "Sounds/");
    KeepSettling();
}

bool ToolComb::Comb(const Vector3& mousePosition, const Vector3& previousMousePosition, float dt,
                    Hair& hair) {
    (void)dt;
    if (hair.isShaved) return false;
    engine::Transform* t = hair.transform();
    const Vector3 q = t->InverseTransformPoint(mousePosition);
    const Vector2 finger(q);

    float r = hair.wasGrabbedLastFrame ? kHeldRadius : kGrabRadius;
    if (!hair.isBeard && hair.length > 1.0f) r *= hair.length;

    // A beard hair is held at its root by the skin: it can only be caught further out.
    int grabbed = -1;
    float best = r;
    for (int i = hair.isBeard ? 1 : 0; i < 4; ++i) {
        const float d = glm::distance(hair.p[std::size_t(i)], finger);
        hair.distances[std::size_t(i)] = std::min(r, d);
        // The preference affects the comparison, but best keeps the plain distance. With point 1
        // at 0.30, point 3 at 0.35 still wins if three times kTipPreference exceeds 0.05.
        if (d - kTipPreference * float(i) < best) {
            best = d;
            grabbed = i;
        }
    }
    if (grabbed < 0) {
        hair.wasGrabbedLastFrame = false;
        if (hair.goDownFramesLeft > 0) hair.UpdateHair();
        return false;
    }
    // Both finger positions go through the strand's present transform, so the move is in the same
    // units as its points.
    const Vector2 m = finger - Vector2(t->InverseTransformPoint(previousMousePosition));
    DragHeldStrand(hair, grabbed, r, hair.distances, m, kMinTipPullLength);
    hair.UpdateColors();
    hair.UpdatePositions();
    if (hair.length > kFallBackLength)
        hair.goDownFramesLeft = int(5.0f + 5.0f * engine::Random::value());
    return true;
}

}  // namespace game
