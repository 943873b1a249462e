#pragma once
// ToolGroupPaintBuckets: the paint page of the tools table, a row of spray cans. Exactly one
// can is open after any choice; coming back to the page chooses the last can again, which also
// puts the spray back in the hand. A page without cans is a page without tools.
#include <vector>

#include "engine/scene/object.h"
#include "game/tools/tool_group.h"

namespace game {

class PaintBucket;

class ToolGroupPaintBuckets : public ToolGroup {
public:
    // Collects every can below the page (inactive ones included); the first is chosen.
    void Initialize() override;
    // The can whose collider was hit, after choosing it.
    engine::GameObject* ToolWithCollider(const engine::RaycastHit& hit) override;
    bool IsInactiveTool(engine::GameObject* go) override;
    // Chooses the last can again (no can: the tool is put down).
    void DidSelectGroup() override;
    // The chosen can's object, or nullptr.
    engine::GameObject* currentToolHolder() override;
    // Opens bucket, closes every other.
    void HighlightBucket(PaintBucket* bucket);

    std::vector<engine::Ref<PaintBucket>> buckets;
    engine::Ref<PaintBucket> selectedBucket;
};

}  // namespace game
