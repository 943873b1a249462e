/*
 * Switches a tool between chosen and put down, with isActive as the guard that makes repeated
 * calls harmless. Two layers play independently: selection clips on the holder and optional custom
 * clips on the model.
 */
#include "game/tools/tool.h"

#include "engine/animation/animation.h"
#include "engine/scene/game_object.h"

namespace game {

namespace {

engine::Animation* PlayerOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* g = object.Get();
    return g ? g->GetComponent<engine::Animation>() : nullptr;
}

}  // namespace

void Tool::Awake() {
    // Set first, because playInactiveAnimation returns at once on a tool that is not active.
    isActive = true;
    engine::Animation* model = PlayerOf(mainModel);
    if ((model && model->HasClip("ToolSelectionInactive")) || !customAnimationInactive.empty())
        playInactiveAnimation();
}

void Tool::playActiveAnimation() {
    if (isActive) return;
    // The flag silences just the holder's clips; custom clips still play.
    if (!skipActiveAndInactiveAnimations)
        if (engine::Animation* holder = PlayerOf(modelHolder))
            holder->CrossFade("ToolSelectionActive", kSelectionFade);
    if (!customAnimationActive.empty())
        if (engine::Animation* model = PlayerOf(mainModel)) {
            model->Play(customAnimationActive);
            // Queued, so the idle clip waits for the active one to finish.
            if (!customAnimationIdle.empty()) model->PlayQueued(customAnimationIdle);
        }
    isActive = true;
}

void Tool::playInactiveAnimation() {
    if (!isActive) return;
    if (!skipActiveAndInactiveAnimations)
        if (engine::Animation* holder = PlayerOf(modelHolder))
            holder->CrossFade("ToolSelectionInactive", kSelectionFade);
    if (!customAnimationInactive.empty())
        if (engine::Animation* model = PlayerOf(mainModel)) model->Play(customAnimationInactive);
    isActive = false;
}

}  // namespace game
