/*
 * Tracks a page's tools and keeps its chosen one in step with SharedGameState. Both a collider hit
 * and opening the page end in HighlightTool, which plays the animations and publishes the tool's
 * id as active. Initialize and CollectTools can run in either order, because whichever comes first
 * fills the list.
 */
#include "game/tools/tool_group_tools.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/tools/tool.h"

namespace game {

void ToolGroupTools::Initialize() {
    FillTools();
    selectedTool = FindDefaultTool();
}

engine::GameObject* ToolGroupTools::ToolWithCollider(const engine::RaycastHit& hit) {
    for (const engine::Ref<Tool>& ref : tools) {
        Tool* tool = ref.Get();
        if (!tool || !hit.collider) continue;
        if (tool->gameObject()->GetComponent<engine::Collider>() != hit.collider) continue;
        HighlightTool(tool);
        return tool->gameObject();
    }
    return nullptr;
}

void ToolGroupTools::DidSelectGroup() {
    // The reference is empty when no default was found earlier or the chosen tool is gone. If the
    // search fails again, HighlightTool logs the null and leaves the active tool unchanged.
    if (!selectedTool) selectedTool = FindDefaultTool();
    HighlightTool(selectedTool.Get());
}

engine::GameObject* ToolGroupTools::currentToolHolder() {
    Tool* tool = selectedTool.Get();
    return tool ? tool->gameObject() : nullptr;
}

void ToolGroupTools::HighlightTool(Tool* tool) {
    if (!tool) {
        engine::Log::Error("Attempted to highlight a NULL tool.");
        return;
    }
    tool->playActiveAnimation();
    selectedTool = tool;
    SharedGameState::Instance().setActiveTool(tool->toolId);
    for (const engine::Ref<Tool>& other : tools)
        if (Tool* t = other.Get(); t && t != tool) t->playInactiveAnimation();
}

void ToolGroupTools::CollectTools() {
    FillTools();
    for (const engine::Ref<Tool>& ref : tools)
        if (Tool* t = ref.Get()) {
            t->gameObject()->SetActive(true);
            t->hideToolMarker = t->toolId == kShower;
        }
}

void ToolGroupTools::FillTools() {
    // A filled list is kept as it is, so repeated calls add no duplicates, but tools placed below
    // the page later are not picked up.
    if (!tools.empty()) return;
    std::vector<Tool*> found;
    gameObject()->GetComponentsInChildren(found, true);
    for (Tool* t : found)
        tools.emplace_back(t);
}

Tool* ToolGroupTools::FindDefaultTool() const {
    for (const engine::Ref<Tool>& ref : tools)
        if (Tool* t = ref.Get(); t && t->toolId == defaultTool) return t;
    return nullptr;
}

}  // namespace game
