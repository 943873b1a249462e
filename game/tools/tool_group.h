#pragma once
// ToolGroup: one page of the tools table. The base is a page without tools (it puts the tool
// down when it comes into view); ToolGroupTools and the paint buckets build on it.
#include "engine/scene/component.h"

namespace engine {
class GameObject;
struct RaycastHit;
}  // namespace engine

namespace game {

class ToolGroup : public engine::Component {
public:
    // Runs when the page object is first made active; the base does nothing.
    virtual void Initialize() {}
    // The tool object whose collider was hit, or nullptr; the base has none.
    virtual engine::GameObject* ToolWithCollider(const engine::RaycastHit& hit) {
        (void)hit;
        return nullptr;
    }
    virtual bool IsInactiveTool(engine::GameObject* go) {
        (void)go;
        return false;
    }
    // The page came into view: the base sets the active tool to kNoTool.
    virtual void DidSelectGroup();
    // The page's chosen tool object, or nullptr.
    virtual engine::GameObject* currentToolHolder() { return nullptr; }

    float cameraPosition = 0.0f;  // the page's x along the strip, local to the table; set by scene
    int groupIndex = 0;           // page index, assigned by the table

protected:
    void Awake() override { Initialize(); }
};

}  // namespace game
