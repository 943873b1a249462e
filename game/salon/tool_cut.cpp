/*
 * Cuts strands along the finger's path. Action passes each live strand to Cut, which decides
 * whether the finger reaches it, shortens it, and refreshes its colours, positions and curl. The
 * first Action after SetActive(false) goes by nearness alone; didIgnoreIntersection then makes
 * later ones require a crossing. The cutoffs counter, reset by each Action, is shared by all its
 * Cut calls and limits the falling pieces.
 */
#include "game/salon/tool_cut.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/tool_sounds.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void ToolCut::Initialize() {
    scissorsTrailRenderer = engine::GameObject::Find("ScissorsTrailRenderer");
    maxCutoffs = SharedGameState::Instance().numberOfCutoffs;
}

void ToolCut::SetActive(bool active) {
    if (!active) didIgnoreIntersection = false;
}

void ToolCut::Action(const Vector3& mousePosition, const Vector3& previousMousePosition, float dt) {
    (void)dt;
    cutoffs = 0;
    bool anyCut = false;
    if (c)
        for (auto& ref : c->hairs)
            if (Hair* h = ref.Get())
                anyCut |= Cut(mousePosition, previousMousePosition, *h, !didIgnoreIntersection);
    if (anyCut)
        if (ToolSounds* sounds = Sounds()) sounds->PlayUniqueSound("scissors_action");
    if (engine::GameObject* trail = scissorsTrailRenderer.Get())
        trail->transform()->SetPosition({mousePosition.x, mousePosition.y, mousePosition.z + 0.1f});
    // Set even when nothing was cut, so a stroke that starts beside the hair cuts only by crossing
    // from its second frame on.
    didIgnoreIntersection = true;
}

bool ToolCut::Cut(const Vector3& mousePosition, const Vector3& previousMousePosition, Hair& hair,
                  bool ignoreIntersection) {
    // A strand already at the minimum is refused, so repeated passes over it neither cut nor
    // trigger the snip sound.
    if (hair.isShaved || hair.length <= kMinLength) return false;
    CustomLineRenderer* line = hair.customLineRenderer;
    if (!line) return false;
    engine::Transform* t = hair.transform();
    // Both finger points go into the strand's local space, where they are compared with its
    // control and drawn points.
    const Vector2 finger(t->InverseTransformPoint(mousePosition));
    const Vector2 previous(t->InverseTransformPoint(previousMousePosition));

    bool crossed = false;
    for (int k = 0; k < 3 && !crossed; ++k)
        crossed =
            segmentsIntersect(hair.p[std::size_t(k)], hair.p[std::size_t(k + 1)], previous, finger);
    if (!crossed && !ignoreIntersection) return false;

    // The nearest drawn point within reach; a tie keeps the earlier point.
    float reach = ignoreIntersection ? kSnipRadius : kCrossingRadius;
    int cutPoint = -1;
    float newLength = 0.0f;
    const int n = hair.lengthOfLineRenderer;
    for (int j = 0; j < n; ++j) {
        const float d = glm::distance(Vector2(line->m_Points[std::size_t(j)].position), finger);
        if (d < reach) {
            cutPoint = j;
            // Point j keeps j + 1 of the n equal shares: with n = 20 and length 1.0, cutting at j
            // = 9 leaves 0.5. The last point leaves the length unchanged.
            newLength = float(j + 1) * hair.length / float(n);
            reach = d;
        }
    }
    if (cutPoint < 0) return false;

    // The curl factor may not exceed the new length: 0.8 on a strand cut to 0.5 becomes 0.5.
    hair.curlFactor = std::min(hair.curlFactor, newLength);
    hair.length = newLength;
    if (newLength < kMinLength) {
        hair.RemoveShampoo();
        hair.length = kMinLength;
        hair.tryRemoveAccessoriesAboveIndex(0);
    } else {
        hair.tryRemoveAccessoriesAboveIndex(cutPoint);
    }

    // Past the limit strands are still cut, only without a falling piece or particles.
    if (cutoffs < maxCutoffs) {
        hair.PlayHairCutoffFromIndex(cutPoint);
        const float r1 = engine::Random::value();
        const float r2 = engine::Random::value();
        hair.playParticleSystemAtPosition(
            {mousePosition.x + 0.2f * r1 - 0.1f, mousePosition.y + 0.2f * r2 - 0.1f, 0.0f});
        ++cutoffs;
    }

    if (hair.wetFactor < kDryWetFactor) {
        // What is left keeps the whole gradient, squeezed onto the remaining points.
        const int d = std::max(cutPoint, 2);
        auto colorAt = [&](int i) { return line->m_Points[std::size_t(std::min(i, n - 1))].color; };
        // With cutPoint 10 the centre colours come from points 5 and 8 and the tip from point 10.
        // On a very short strand the + 2 can pass the last point, which is why colorAt clamps the
        // index.
        hair.centerColor1 = colorAt(int(0.33f * float(d) + 2.0f));
        hair.centerColor2 = colorAt(int(0.67f * float(d) + 2.0f));
        hair.tipColor = colorAt(d);
    }

    line->cutEnd = true;  // what is left ends blunt
    hair.UpdateColors();
    hair.limitLength();
    hair.UpdatePositions();
    hair.updateCurlFactor();
    hair.wasGrabbedLastFrame = true;
    return true;
}

}  // namespace game
