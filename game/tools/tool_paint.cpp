/*
 * Sprays the active colours onto strands and foam near the finger. Action sends each live strand
 * through Paint, which picks control points and lets PaintIndex set their colours from
 * SharedGameState, then refreshes the strand once. The spray effect, pose and sound follow on each
 * Action, whether or not hair was hit.
 */
#include "game/tools/tool_paint.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/tool_sounds.h"
#include "game/tools/finger_on_strand.h"
#include "game/tools/shampoo_particle.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void ToolPaint::Initialize() {
    // Cleared first, so a repeated call that finds no object does not keep an earlier effect.
    sprayParticleSystem = nullptr;
    if (engine::GameObject* g = engine::GameObject::Find("SprayColorParticle"))
        sprayParticleSystem = g->GetComponentInChildren<engine::ParticleSystem>(true);
}

void ToolPaint::SetActive(bool active) {
    if (active) return;
    if (engine::ParticleSystem* spray = sprayParticleSystem.Get())
        if (spray->isPlaying()) spray->Stop();
    PlayIdleAnimation();
}

void ToolPaint::Action(const Vector3& mousePosition, const Vector3& previousMousePosition,
                       float dt) {
    (void)previousMousePosition;
    if (c)
        for (auto& ref : c->hairs)
            if (Hair* h = ref.Get()) Paint(mousePosition, *h, dt);
    PositionParticleSystems(mousePosition);
    PlayFaceSprayAnimation();
    if (ToolSounds* sounds = Sounds()) sounds->PlaySpray();
}

void ToolPaint::Paint(const Vector3& mousePosition, Hair& hair, float dt) {
    (void)dt;
    const Vector3 q = FingerOnStrand(hair, mousePosition);
    // Foam near the finger takes the colour too. The bubble's own object never moves (only its
    // plane follows the strand), so the plane's place is what counts.
    for (const engine::Ref<ShampooParticle>& ref : hair.shampooParticles) {
        ShampooParticle* bubble = ref.Get();
        engine::GameObject* plane = bubble ? bubble->plane() : nullptr;
        if (!plane) continue;
        Vector3 at = hair.transform()->InverseTransformPoint(plane->transform()->position());
        // Dropping the depth means a bubble's distance in front of the strand does not count
        // against its reach.
        at.z = 0.0f;
        if (glm::distance(at, q) < kBubbleReach)
            bubble->Paint(SharedGameState::Instance().activeColor);
    }
    CustomLineRenderer* line = hair.customLineRenderer;
    // Foam is handled before this return, so bubbles take the colour even on an invisible strand.
    if (!line || line->isInvisible) return;  // taken off by the razor

    // Every point that beats the ones before it takes its colour, so the nearest always does.
    float best = kReach;
    bool painted = false;
    // Lower scores win, and the index bonus tips near ties towards the tip. If the scores run
    // 0.05, 0.07, 0.03, 0.04 and the first is within reach, points 0 and 2 are painted while 1 and
    // 3 keep their colour.
    for (int i = 0; i < 4; ++i) {
        const float score =
            glm::distance(Vector3(hair.p[std::size_t(i)], 0.0f), q) - kTipPreference * float(i);
        if (score < best) {
            PaintIndex(i, hair);
            best = score;
            painted = true;
        }
    }
    if (!painted) return;
    // Stubble and short strands take all four colours from one hit, so no part keeps its old
    // colour.
    if (hair.isShaved || hair.length < kShortLength)
        for (int i = 0; i < 4; ++i)
            PaintIndex(i, hair);
    hair.UpdateColors();
    // A first segment of no length has no direction: it counts as pointing up.
    const Vector2 d = hair.p[1] == Vector2(0.0f) ? Vector2(0.0f, 1.0f) : glm::normalize(hair.p[1]);
    // Maps the first segment's direction to 0 to 1: straight up gives 0, sideways 0.5, straight
    // down 1.
    hair.updateRootColor((1.0f - d.y) * 0.5f);
}

// Points 0 and 1 use the base offset, 2 and 3 the tip offset, so strands under one can still
// differ by their own offsets. An index outside 0 to 2 counts as the tip.
void ToolPaint::PaintIndex(int index, Hair& hair) {
    const SharedGameState& state = SharedGameState::Instance();
    switch (index) {
        case 0:
            hair.baseColor = Hair::offsetColor(state.activeColor, hair.colorOffsetBase);
            break;
        case 1:
            hair.centerColor1 = Hair::offsetColor(state.activeCenterColor1, hair.colorOffsetBase);
            break;
        case 2:
            hair.centerColor2 = Hair::offsetColor(state.activeCenterColor2, hair.colorOffsetTip);
            break;
        default:
            hair.tipColor = Hair::offsetColor(state.activeTipColor, hair.colorOffsetTip);
            break;
    }
}

void ToolPaint::PositionParticleSystems(const Vector3& mousePosition) {
    engine::ParticleSystem* spray = sprayParticleSystem.Get();
    if (!spray) return;
    spray->transform()->SetPosition({mousePosition.x, mousePosition.y, kSprayZ});
    // A can chosen while the spray is playing shows its colour only once the effect has stopped
    // and is started again here.
    if (spray->isPlaying()) return;
    // The colour holds for the whole stroke.
    spray->startColor = SharedGameState::Instance().activeCanColor;
    spray->Play();
}

}  // namespace game
