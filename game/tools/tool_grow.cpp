#include "game/tools/tool_grow.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/tool_sounds.h"
#include "game/tools/finger_on_strand.h"

namespace game {

using engine::Vector3;

void ToolGrow::Action(const Vector3& mousePosition, const Vector3& previousMousePosition,
                      float dt) {
    (void)previousMousePosition;
    if (c)
        for (auto& ref : c->hairs)
            if (Hair* h = ref.Get()) Grow(mousePosition, *h, dt);
    if (ToolSounds* sounds = Sounds()) sounds->PlayGrow();
    KeepSettling();
}

void ToolGrow::Grow(const Vector3& mousePosition, Hair& hair, float dt) {
    CustomLineRenderer* line = hair.customLineRenderer;
    if (!line) return;
    const Vector3 q = FingerOnStrand(hair, mousePosition);
    float best = hair.isMustache ? kMustacheRadius : kRadius;
    int grabbed = -1;
    for (int i = 0; i < 4; ++i) {
        const float score =
            glm::distance(Vector3(hair.p[std::size_t(i)], 0.0f), q) - kTipPreference * float(i);
        if (score < best) {
            best = score;
            grabbed = i;
        }
    }
    if (grabbed < 0) return;

    line->isInvisible = false;
    // Growing hair comes with a natural tip again, also after a cut.
    const bool wasCut = line->cutEnd;
    line->cutEnd = false;
    if (hair.isShaved) {
        // Back from stubble (or from nothing) in one touch; hair that has regrown many times
        // comes back a little shorter.
        hair.shaveFactor += kRegrowthStep;
        hair.length += kRegrowthLength;
        if (hair.shaveFactor >= 1.0f) hair.length -= 0.03f;
        hair.UpdateColors();
        hair.isShaved = false;
        hair.growFrame = kRegrowthFrames;
        hair.ensureMinimumLength();
        hair.updateCurlFactor();
        hair.UpdatePositions();
        hair.UpdateHair();
        return;
    }
    if (hair.length < hair.maxLength) {
        // Never past the length the strand was made with.
        hair.length = std::min(hair.length + kGrowthPerSecond * dt, hair.maxLength);
        hair.ensureMinimumLength();
        hair.UpdatePositions();
        hair.growFrame = 0;
    } else {
        hair.BounceHair();
    }
    if (wasCut) hair.updateCurlFactor();
}

}  // namespace game
