#pragma once
// CharacterHolder: turns an instantiated character template into a head with live hair. It makes
// a strand on every tagged placeholder, merges all ribbons into one skinned mesh (one draw, one
// bone per strand), keeps the tool-operation table indexed by ActiveTool, hands each input frame
// to the active operation, lets touched strands settle while no finger is down, and decides where
// a dropped accessory lands.
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/common/shared_game_state.h"
#include "game/salon/tool_implementation.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class Accessory;
class CharacterAnimation;
class Hair;
class ToolSounds;

class CharacterHolder : public engine::Component {
public:
    static constexpr float kHairLength = 1.3f;
    static constexpr float kBeardLength = 1.0f;
    static constexpr float kMustacheLength = 0.5f;
    static constexpr int kSettleFrames = 10;  // what tools set hairUpdates to
    static constexpr float kDropDistance = 0.1f;
    static constexpr float kBackHairPenalty = 0.02f;

    // Builds every strand and the merged mesh. Call once, after `character` is set.
    void SetupHair();
    // Makes a strand on every placeholder under `character` tagged transformTag.
    void AddHairsWithTag(std::string_view transformTag, float maxLength, bool isBeard,
                         bool isMustache);
    // One input frame of finger currentFinger (the touch dispatcher calls it while the character
    // owns the finger).
    void HandleInput(int currentFinger);
    // Ends a touch on the character: strands released, interactive tools and tool sounds stopped.
    void touchUp();
    // ChangedActiveTool subscriber: puts the previous tool's operation away.
    void OnChangedActiveTool(ActiveTool oldTool);
    // Pushes vertices, uv and colours to the merged mesh.
    void ReloadData();
    // The crown the strands grow from (a template's "hair_scalp" shape, when it has one) darkens
    // like a strand: towards black by the mean wetFactor of the head's unshaved strands (not
    // beard or moustache). Its own colours come back as they dry. Called after every tool frame.
    void UpdateScalpWetness();
    // The darkening last given to the crown, 0..0.4 (0 without a crown).
    float scalpWetness() const { return scalpWet_; }
    // The corners of g's box collider in g's own plane, in world space: top-left, top-right,
    // bottom-left, bottom-right.
    static std::array<engine::Vector3, 4> getCornersForObject(engine::GameObject* g);
    // Deactivates current and every descendant whose name equals name.
    static void DeactivateChildrenOfName(engine::Transform* current, std::string_view name);

    // Makes the operation a tool runs. Only the salon's assembly above knows every tool: it
    // installs its table here once at start-up (ToolOperationTable::Install). Without one, every
    // tool gets the quiet base.
    static std::unique_ptr<ToolImplementation> (*makeToolOperation)(ActiveTool tool);
    // The operation for a tool (empty for kNoTool). The table is built at start from
    // makeToolOperation; SetToolImplementation before then replaces an entry (tests).
    ToolImplementation* toolImplementation(ActiveTool tool) const;
    void SetToolImplementation(ActiveTool tool, std::unique_ptr<ToolImplementation> operation);

    // The merged mesh's arrays, shared with every strand's ribbon (empty before SetupHair).
    std::vector<engine::Vector3>& vertices() { return mesh_->vertices; }
    std::vector<engine::Color32>& colors() { return mesh_->colors32; }
    std::vector<engine::Vector2>& uv() { return mesh_->uv; }
    const std::shared_ptr<engine::Mesh>& mergedMesh() const { return mesh_; }

    bool ignoreAll = false;  // portraits: hair only, no subscriptions, tools or per-frame work
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> headCollider;
    engine::Ref<ToolSounds> toolSounds;
    engine::Ref<CharacterAnimation> characterAnimation;  // stays empty until the controller exists
    std::vector<engine::Ref<Hair>> hairs;
    int hairCount = 0;
    std::array<std::unique_ptr<ToolImplementation>, kActiveToolCount> toolImplementations;
    int hairUpdates = 0;                               // settling frames still to run
    std::vector<engine::Ref<Hair>> hairShafts;         // during SetupHair only
    std::optional<engine::Vector3> lastMousePosition;  // none between drags
    std::vector<engine::Ref<engine::GameObject>> interactiveTools;
    engine::Ref<engine::SkinnedMeshRenderer> mr;
    float dt = 0.0f;  // smoothed frame time at the last input frame

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // One skinned mesh for every strand in hairShafts, each strand's object its bone.
    void MergeStrands();
    // Remembers the template's crown, if it has one, with a mesh of the holder's own.
    void FindScalp();
    void Subscribe();
    void Unsubscribe();

    // The crown's mesh (the holder's own copy, so the template's stays dry) and its colours as
    // the template made them.
    std::shared_ptr<engine::Mesh> scalp_;
    std::vector<engine::Color32> scalpColors_;
    float scalpWet_ = 0.0f;

    std::shared_ptr<engine::Mesh> mesh_;
    engine::SubscriptionId toolChanged_ = 0;
    bool started_ = false;
};

}  // namespace game
