/*
 * Keeps one chosen can among those below the page. A collider hit and a return to the page both
 * end in HighlightBucket, which selects the can, remembers it and deselects the others. References
 * are resolved at each use, so a can that no longer exists is skipped.
 */
#include "game/tools/tool_group_paint_buckets.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/tools/paint_bucket.h"

namespace game {

void ToolGroupPaintBuckets::Initialize() {
    // Without this, a second call would list each can twice.
    buckets.clear();
    std::vector<PaintBucket*> found;
    gameObject()->GetComponentsInChildren(found, true);
    for (PaintBucket* bucket : found)
        buckets.emplace_back(bucket);
    // The first can is only remembered here; its colour is not selected until HighlightBucket
    // runs.
    selectedBucket = found.empty() ? nullptr : found.front();
}

engine::GameObject* ToolGroupPaintBuckets::ToolWithCollider(const engine::RaycastHit& hit) {
    // Without this check, a hit with no collider would match a can that has none, null against
    // null.
    if (!hit.collider) return nullptr;
    for (const engine::Ref<PaintBucket>& ref : buckets) {
        PaintBucket* bucket = ref.Get();
        if (!bucket || bucket->gameObject()->GetComponent<engine::Collider>() != hit.collider)
            continue;
        HighlightBucket(bucket);
        return bucket->gameObject();
    }
    return nullptr;
}

bool ToolGroupPaintBuckets::IsInactiveTool(engine::GameObject* go) {
    (void)go;
    return false;
}

void ToolGroupPaintBuckets::DidSelectGroup() {
    if (PaintBucket* bucket = selectedBucket.Get())
        HighlightBucket(bucket);
    else
        ToolGroup::DidSelectGroup();
}

engine::GameObject* ToolGroupPaintBuckets::currentToolHolder() {
    PaintBucket* bucket = selectedBucket.Get();
    return bucket ? bucket->gameObject() : nullptr;
}

void ToolGroupPaintBuckets::HighlightBucket(PaintBucket* bucket) {
    if (!bucket) return;
    bucket->SelectColor();
    selectedBucket = bucket;
    for (const engine::Ref<PaintBucket>& ref : buckets)
        if (PaintBucket* other = ref.Get(); other && other != bucket) other->DeselectColor();
}

}  // namespace game
