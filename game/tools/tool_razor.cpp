/*
 * Takes hair off in strokes: Action passes each strand of the holder to Razor, which trims or
 * removes it and reports whether the finger touched it. Two flags carry the stroke. firstFrame,
 * set by SetActive and cleared at the end of Action, lets a touch in the first frame sound without
 * movement; the strand's wasGrabbedLastFrame marks one already trimmed, and Razor sets it but does
 * not clear it.
 */
#include "game/tools/tool_razor.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "game/common/sound_manager.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/tools/finger_on_strand.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void ToolRazor::Initialize() {
    soundNames = {"razor_action_1", "razor_action_2", "razor_action_3", "razor_action_4"};
}

void ToolRazor::SetActive(bool active) {
    if (!active) PlayIdleAnimation();
    firstFrame = true;
}

void ToolRazor::Action(const Vector3& mousePosition, const Vector3& previousMousePosition,
                       float dt) {
    bool touched = false;
    if (c)
        for (auto& ref : c->hairs)
            if (Hair* h = ref.Get()) touched |= Razor(mousePosition, previousMousePosition, *h, dt);
    if (touched) {
        const float moved = mouseDistance(Vector2(mousePosition), Vector2(previousMousePosition));
        // A zero frame time counts as moving when the finger moved at all.
        const bool moving = dt > 0.0f ? moved / dt > kSoundSpeed : moved > 0.0f;
        if (moving || firstFrame)
            SoundManager::SharedInstance().PlayUniqueSoundClipInGroup(soundNames, "Sounds/");
    }
    firstFrame = false;
    PlayRazorAnimation();
}

bool ToolRazor::Razor(const Vector3& mousePosition, const Vector3& previousMousePosition,
                      Hair& hair, float dt) {
    (void)previousMousePosition;
    (void)dt;
    CustomLineRenderer* line = hair.customLineRenderer;
    if (!line || line->isInvisible) return false;
    engine::Transform* t = hair.transform();
    const Vector3 q = FingerOnStrand(hair, mousePosition);
    bool near = false;
    for (const Vector2& point : hair.p)
        near = near || glm::distance(Vector3(point, 0.0f), q) < kTouchRadius;
    if (!near) return false;

    // Still true at the test below only for stubble, or for a stub met without the grabbed flag;
    // the trimming branch either returns or clears it.
    bool removeNow = true;
    if (hair.length >= kFloorLength && !hair.isShaved) {
        const float v = engine::Random::value();
        // Only the first frame of contact in a stroke trims.
        if (!hair.wasGrabbedLastFrame) {
            // The larger amount applies: a strand of 0.5 loses 0.11 and keeps 0.39, while one of
            // 0.12 loses 0.049, lands at 0.071, under the floor, and becomes a 0.07 stub.
            hair.length -= std::max(kStrokeTrim, kStrokeShare * hair.length);
            if (hair.length < kFloorLength) {
                hair.length = kStubLength;
                hair.ResetHair();
                hair.curlFactor = 0.0f;
                hair.frizzFactor = 0.0f;
                hair.wetFactor = 0.0f;
            }
            hair.wasGrabbedLastFrame = true;
            hair.PlayHairCutoffFromIndex(hair.lengthOfLineRenderer - 6);  // the tip falls
        }
        hair.limitLength();
        hair.UpdatePositions();
        // The draw decides only about the puff; the trim above has been applied either way.
        if (v <= kParticleChance) return true;
        removeNow = false;
    } else if (!hair.isShaved && hair.wasGrabbedLastFrame) {
        return true;  // a stub trimmed in this stroke stays until the next one
    }
    if (removeNow) {
        // Stubble or a stub: off it comes, and what hung on it falls with it.
        hair.PlayHairCutoffFromIndex(0);
        hair.isShaved = true;
        hair.length = kFloorLength;
        // From here on Razor returns early for this strand, so passing over it no longer counts as
        // a touch.
        line->isInvisible = true;
        line->SetShavedFrame(0);
        hair.ResetHair();
        hair.limitLength();
        hair.UpdatePositions();
        hair.tryRemoveAccessoriesAboveIndex(0);
    }
    // Draws from 0 to 1 scatter the puff up to 0.1 either way around the finger, in strand space.
    const Vector3 puff(q.x + 0.2f * engine::Random::value() - 0.1f,
                       q.y + 0.2f * engine::Random::value() - 0.1f, 0.0f);
    hair.playParticleSystemAtPosition(t->TransformPoint(puff));
    return true;
}

}  // namespace game
