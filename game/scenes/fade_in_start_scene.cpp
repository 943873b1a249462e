/*
 * Draws a white cover over the start screen as a sequence of end-of-frame steps: a hold, then a
 * linear clear that starts the music on its way.
 */
#include "game/scenes/fade_in_start_scene.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "game/common/ambient_music.h"
#include "game/common/fullscreen_quad.h"

namespace game {

void FadeInStartScene::Start() {
    keepFlash = true;
    StartSequence(Cover(), "cover");
    gameObject()->RequireComponent<AmbientMusic>();
}

// The running cover is stopped first, so two sequences never draw and write opacity_ together.
void FadeInStartScene::StartFade() {
    keepFlash = true;
    StopSequence("cover");
    StartSequence(Cover(), "cover");
}

engine::Sequence FadeInStartScene::Cover() {
    float t = 0.0f;
    do {
        co_await engine::EndOfFrame();
        t += engine::Time::deltaTime();
        opacity_ = 1.0f;
        // Both conditions must be met: if keepFlash clears at 0.2 s the white still lasts until
        // 0.5 s, and if it clears at 3 s the hold ends with that frame.
        FullscreenQuad::DrawFullScreenQuad(engine::Color::White(), 1.0f);
    } while (keepFlash || t < kMinimumHold);
    t = 0.0f;
    bool soundStarted = false;
    while (t < kClearTime) {
        co_await engine::EndOfFrame();
        t += engine::Time::deltaTime();
        opacity_ = engine::Clamp01(1.0f - t / kClearTime);
        FullscreenQuad::DrawFullScreenQuad(engine::Color::White(), opacity_);
        // The local flag limits the start to one per run of the cover.
        if (!soundStarted && t > 0.5f * kClearTime) {
            soundStarted = didInitializeSound = true;
            if (auto* music = GetComponent<AmbientMusic>()) music->PlayAmbient();
        }
    }
    opacity_ = 0.0f;
}

}  // namespace game
