/*
 * Switches off only the camera component, leaving its object active; if either is absent, set-up
 * carries on without it.
 */
#include "game/tools/tool_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace game {

void ToolCamera::Initialize() {
    if (engine::GameObject* g = engine::GameObject::Find(kPhotoCameraName))
        if (auto* camera = g->GetComponent<engine::Camera>()) camera->SetEnabled(false);
}

}  // namespace game
