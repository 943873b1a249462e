#pragma once
// ToolGroupTools: a page of tools. It remembers its chosen tool across page changes, so coming
// back to the page picks the tool last chosen there; the default is chosen the first time.
#include <vector>

#include "engine/scene/object.h"
#include "game/common/shared_game_state.h"
#include "game/tools/tool_group.h"

namespace game {

class Tool;

class ToolGroupTools : public ToolGroup {
public:
    // Fills `tools` from the Tool components below (inactive ones included) if it is empty and
    // picks the default tool.
    void Initialize() override;
    // The first tool whose collider is the one hit, after making it the chosen tool.
    engine::GameObject* ToolWithCollider(const engine::RaycastHit& hit) override;
    // Chooses the remembered tool (the default the first time).
    void DidSelectGroup() override;
    engine::GameObject* currentToolHolder() override;

    // Makes `tool` the chosen tool and the salon's active tool; the others are put down.
    void HighlightTool(Tool* tool);
    // Fills `tools` if empty and makes every tool object active (the table's set-up).
    void CollectTools();

    ActiveTool defaultTool = kNoTool;  // set by the scene
    engine::Ref<Tool> selectedTool;
    std::vector<engine::Ref<Tool>> tools;

private:
    void FillTools();
    Tool* FindDefaultTool() const;
};

}  // namespace game
