/*
 * Switches a tool's model between two named clips, cutting to the active one and fading to the
 * inactive one; without a model or an Animation component, both calls do nothing.
 */
#include "game/salon/interactive_tool.h"

#include "engine/animation/animation.h"
#include "engine/scene/game_object.h"

namespace game {

void InteractiveTool::setActive() {
    if (engine::GameObject* model = mainModel.Get())
        if (auto* clips = model->GetComponent<engine::Animation>())
            clips->Play(activeAnimationName);
}

void InteractiveTool::setInactive() {
    if (engine::GameObject* model = mainModel.Get())
        if (auto* clips = model->GetComponent<engine::Animation>())
            clips->CrossFade(inactiveAnimationName, kInactiveFade);
}

}  // namespace game
