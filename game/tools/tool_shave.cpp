/*
 * Shaves a strand to stubble when the finger is near its root and otherwise hands it to the
 * scissors' Cut. Action resets the shared piece counter, runs Shave over the strands, then uses
 * the result to refresh a frame countdown that keeps the touch buzz going across short gaps.
 * Scissors decides whose ToolCut does the cutting.
 */
#include "game/tools/tool_shave.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/tool_cut.h"
#include "game/salon/tool_sounds.h"
#include "game/tools/finger_on_strand.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

// Both are defined here, where ToolCut is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
ToolShave::ToolShave() = default;
ToolShave::~ToolShave() = default;

void ToolShave::Initialize() {
    soundFramesLeft = 0;
}

void ToolShave::SetActive(bool active) {
    if (active) return;
    if (ToolSounds* sounds = Sounds())
        if (engine::AudioSource* buzz = sounds->shaveMachineHitsHair.Get()) buzz->Stop();
    soundFramesLeft = 0;
}

void ToolShave::Action(const Vector3& mousePosition, const Vector3& previousMousePosition,
                       float dt) {
    // The counter limits falling pieces per frame, so it must go back to zero before the first
    // strand, not between strands.
    Scissors().cutoffs = 0;
    bool touched = false;
    if (c)
        for (auto& ref : c->hairs)
            if (Hair* h = ref.Get()) touched |= Shave(mousePosition, previousMousePosition, *h, dt);
    if (touched) soundFramesLeft = kContactFrames;

    ToolSounds* sounds = Sounds();
    engine::AudioSource* buzz = sounds ? sounds->shaveMachineHitsHair.Get() : nullptr;
    // The contact frame uses up the first count, so a single touch buzzes in that frame and the
    // next 19, then stops. A buzz already playing is not started again.
    if (soundFramesLeft > 0) {
        if (buzz && !buzz->isPlaying()) buzz->Play();
        --soundFramesLeft;
    } else if (buzz) {
        buzz->Stop();
    }
    if (sounds) sounds->PlayRazor();  // the motor
}

bool ToolShave::Shave(const Vector3& mousePosition, const Vector3& previousMousePosition,
                      Hair& hair, float dt) {
    (void)dt;
    if (hair.isShaved) return false;
    CustomLineRenderer* line = hair.customLineRenderer;
    const Vector3 q = FingerOnStrand(hair, mousePosition);
    if (!line || glm::distance(Vector3(hair.p[0], 0.0f), q) >= kRootRadius)
        return Scissors().Cut(mousePosition, previousMousePosition, hair, false);

    // Must come before the lines below overwrite the length and the points, while the strand still
    // has its old shape.
    hair.PlayHairCutoffFromIndex(0);  // the whole strand falls away
    hair.length = kStubbleLength;
    line->width = hair.baseWidth;
    hair.curlFactor = 0.0f;
    hair.frizzFactor = 0.0f;
    hair.isShaved = true;
    hair.shaveFactor = 0.0f;
    // Stubble stands straight out of the skin.
    hair.p[3] = Vector2(0.0f, 1.0f);
    // With the root at the origin d is (0, 1), so a length of 0.08 puts the middle points at
    // heights 0.0264 and 0.0528.
    const Vector2 d = hair.p[3] - hair.p[0];
    hair.p[1] = d * (0.33f * hair.length);
    hair.p[2] = d * (0.66f * hair.length);
    hair.limitLength();
    hair.updateCurlFactor();
    hair.UpdatePositions();
    hair.wetFactor = 0.0f;
    hair.shampooFactor = -1.0f;
    hair.RemoveShampoo();
    hair.centerColor1 = hair.baseColor;
    hair.centerColor2 = hair.tipColor;
    hair.UpdateColors();
    hair.playParticleSystemAtPosition(hair.transform()->position());
    hair.tryRemoveAccessoriesAboveIndex(0);
    return true;
}

ToolCut& ToolShave::Scissors() {
    // The cast yields null for an empty slot or another tool type, and the private scissors then
    // step in. They are made once, but take the current holder on each call.
    if (c)
        if (auto* scissors = dynamic_cast<ToolCut*>(c->toolImplementation(kCut))) return *scissors;
    if (!ownScissors_) {
        ownScissors_ = std::make_unique<ToolCut>();
        ownScissors_->Initialize();
    }
    ownScissors_->c = c;
    return *ownScissors_;
}

}  // namespace game
