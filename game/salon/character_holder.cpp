/*
 * Grows hair, beard and mustache strands from tagged placeholders, merges them into one mesh, and
 * passes finger movement to the active tool's operation. SetupHair needs the character set first;
 * it builds the strands and the mesh they share. During a drag HandleInput feeds the tool, touchUp
 * quiets it, and Update lets the hair settle once no finger is down. Because the strands share one
 * mesh, it is marked changed once after a whole round of strand updates. The scalp keeps a
 * separate mesh, darkened by the average wetness of the head hair.
 */
#include "game/salon/character_holder.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/finger_gestures.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/character/character_animation.h"
#include "game/common/finger_utils.h"
#include "game/common/scene_object_utils.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/hair_cutoff.h"
#include "game/salon/hair_info.h"
#include "game/salon/interactive_tool.h"
#include "game/salon/mesh_merger.h"
#include "game/salon/tool_sounds.h"

namespace game {

// Makes the operation for a tool. It has to be set before Start runs, which otherwise fills the
// slots still empty with plain ToolImplementation objects.
std::unique_ptr<ToolImplementation> (*CharacterHolder::makeToolOperation)(ActiveTool) = nullptr;

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

engine::Color32 Opaque(engine::Color32 c) {
    c.a = 255;
    return c;
}

// A uniform strand index; value() may return exactly 1, which must not run off the end.
int RandomStrand(int count) {
    return std::min(int(engine::Random::value() * float(count)), count - 1);
}

}  // namespace

void CharacterHolder::OnEnable() {
    // Enabled again after start-up: hear tool changes again.
    if (started_ && !ignoreAll) Subscribe();
}

void CharacterHolder::Start() {
    if (ignoreAll) return;
    // OnEnable subscribes only once this is set, so the first subscription is made here and later
    // ones on re-enabling.
    started_ = true;
    Subscribe();
    // The salon's operations; an entry set beforehand (a test's recorder) stays.
    for (int i = 1; i < kActiveToolCount; ++i) {
        auto& entry = toolImplementations[std::size_t(i)];
        if (!entry && makeToolOperation) entry = makeToolOperation(ActiveTool(i));
        if (!entry) entry = std::make_unique<ToolImplementation>();
        // Initialize runs before c is assigned here, so an operation fresh from the factory cannot
        // count on its holder inside Initialize.
        entry->Initialize();
        entry->c = this;
    }
    interactiveTools.clear();
    for (GameObject* g : GameObject::FindGameObjectsWithTag("InteractiveTools"))
        interactiveTools.emplace_back(g);
    headCollider = GameObject::Find("HeadCollider");
    if (GameObject* sounds = GameObject::Find("Sounds"))
        toolSounds = sounds->GetComponent<ToolSounds>();
    if (GameObject* body = character.Get())
        characterAnimation = body->AddComponent<CharacterAnimation>();
}

void CharacterHolder::Update() {
    if (ignoreAll || hairCount == 0) return;
    // True for about one frame in five, and then for a single random strand, which spreads the
    // particle work over time.
    if (engine::Random::value() > 0.8f) {
        if (Hair* h = hairs[std::size_t(RandomStrand(hairCount))].Get()) h->UpdateWetParticle();
    }
    if (engine::Random::value() > 0.9f) {
        if (Hair* h = hairs[std::size_t(RandomStrand(hairCount))].Get()) h->PlayShampooParticle();
    }
    // Everything below waits until the last finger is up, so the remembered position survives for
    // the length of a drag.
    if (engine::Input::touchCount() > 0) return;

    // Forgetting the position makes the next drag start afresh; otherwise its first stroke would
    // run from where the last finger was lifted.
    lastMousePosition.reset();
    // hairUpdates is the number of settling frames still owed. It counts down only in frames
    // without a touch, so a drag pauses it.
    if (hairUpdates > 0) {
        for (auto& ref : hairs)
            if (Hair* h = ref.Get()) h->UpdateHair();
        --hairUpdates;
        if (mesh_) mesh_->MarkChanged();
    }
}

void CharacterHolder::OnDisable() {
    Unsubscribe();
}

void CharacterHolder::OnDestroy() {
    Unsubscribe();
    // The renderer was added by the merge, not by the template, so it is removed here along with
    // the holder's share of the mesh.
    if (engine::SkinnedMeshRenderer* r = mr.Get()) engine::Destroy(r);
    mr = nullptr;
    mesh_.reset();
}

void CharacterHolder::SetupHair() {
    if (!character) return;
    hairShafts.clear();
    // The order of these three calls is the order of the strands in hairShafts, in the merged mesh
    // and in hairs.
    AddHairsWithTag("Hair1", kHairLength, false, false);
    AddHairsWithTag("Beard1", kBeardLength, true, false);
    AddHairsWithTag("Mustache", kMustacheLength, true, true);

    for (auto& ref : hairShafts) {
        // Strands get no per-frame calls of their own: the holder drives them.
        ref->SetEnabled(false);
    }
    // Has to come before the loop below, which hands out mesh_ and destroys the filters that the
    // merger reads.
    MergeStrands();

    hairCount = int(hairShafts.size());
    hairs.assign(std::size_t(hairCount), {});
    const int pointsPerHair = SharedGameState::Instance().numberOfPointsPerHair;
    for (int j = 0; j < hairCount; ++j) {
        Hair* h = hairShafts[std::size_t(j)].Get();
        // The offset is the strand's first vertex, at two vertices per point: with 20 points per
        // hair, strand 3 starts at 2 * 20 * 3 = 120. This holds only while strands are merged in
        // list order with the same number of points.
        h->customLineRenderer->UseSharedMesh(mesh_, 2 * pointsPerHair * j);
        hairs[std::size_t(j)] = h;
        // The merged renderer draws the strand from now on; its own renderer would draw it a
        // second time.
        if (auto* r = h->GetComponent<engine::MeshRenderer>()) engine::DestroyImmediate(r);
        if (auto* f = h->GetComponent<engine::MeshFilter>()) engine::DestroyImmediate(f);
    }

    DeactivateChildrenOfName(character->transform(), "HeadHairGroup");
    FindScalp();

    // A separate pass, so that by now all strands write into the shared mesh and the scalp has
    // been looked up.
    for (auto& ref : hairs) {
        Hair* h = ref.Get();
        h->UpdatePositions();
        h->customLineRenderer->index = 0;
        h->customLineRenderer->updateCurls();
        h->InitialCalculations();
        h->PreparePuff();
    }
    // Cutting and shaving take their falling pieces from here: a stroke builds no objects.
    HairCutoff::FillPool(pointsPerHair);

    // Only a working list for the setup; hairs holds the strands from here on.
    hairShafts.clear();
    ReloadData();
}

void CharacterHolder::MergeStrands() {
    auto* merger = gameObject()->AddComponent<MeshMerger>();
    for (auto& ref : hairShafts) {
        Hair* h = ref.Get();
        // A placeholder without its own filter still merges: the ribbon's mesh is what counts.
        auto* filter = h->gameObject()->RequireComponent<engine::MeshFilter>();
        // The merger reads filters, so the ribbon's mesh is put in the filter, replacing whatever
        // the placeholder showed.
        filter->mesh = h->customLineRenderer->m_Mesh;
        merger->meshFilters.push_back(filter);
    }
    merger->material = CustomLineRenderer::mat;
    engine::SkinnedMeshRenderer* renderer = merger->create();
    // Templates whose placeholders carry no renderer of their own get the salon's strand material.
    if (renderer && !renderer->material)
        renderer->material = engine::Resources::Load<engine::Material>("Materials/Hair");
    mr = renderer;
    mesh_ = renderer ? renderer->sharedMesh : nullptr;
    // The merger is needed for this one call; the renderer it created stays behind and is kept in
    // mr.
    engine::DestroyImmediate(merger);
}

void CharacterHolder::AddHairsWithTag(std::string_view transformTag, float maxLength, bool isBeard,
                                      bool isMustache) {
    std::vector<Transform*> found;
    SceneObjectUtils::findChildrenWithTag(transformTag, character->transform(), found);
    for (Transform* t : found) {
        GameObject* g = t->gameObject();
        const HairInfo* info = g->GetComponent<HairInfo>();
        const HairInfo fallback;
        if (!info) {
            // A broken template: the strand still grows, in the default colours.
            engine::Log::Warning("[salon] strand placeholder \"" + g->name() +
                                 "\" has no HairInfo");
            info = &fallback;
        }
        // The placeholder's x scale encodes the strand's width: a scale of 0.5 gives 0.65. It must
        // be read before the scale is reset to 1 at the end of the loop.
        float w = t->localScale().x * 1.3f;
        Hair* h = g->AddComponent<Hair>();
        // Opaque sets the alpha of the template's colours to 255, whatever was stored there.
        h->InstallInTarget(g, maxLength, w, Opaque(info->baseColor), Opaque(info->tipColor),
                           Opaque(info->centerColor1), Opaque(info->centerColor2),
                           Opaque(info->rootColor), info->hairVariance, isBeard, isMustache);
        h->isBackHair = info->isBackHair;
        hairShafts.emplace_back(h);
        t->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void CharacterHolder::HandleInput(int currentFinger) {
    dt = engine::Time::smoothDeltaTime();
    Vector3 m = FingerUtils::GetWorldPos(engine::FingerGestures::GetFinger(currentFinger).position);
    if (!lastMousePosition) {
        // The first frame of a drag only remembers where it began.
        lastMousePosition = m;
        return;
    }
    ActiveTool tool = SharedGameState::Instance().activeTool();
    if (tool > kNoTool) {
        // The operation gets the stroke as a segment. If the finger is at x = 1.0 in one call and
        // 1.2 in the next, the first only stores 1.0 and the second passes 1.2 as the current and
        // 1.0 as the previous position.
        if (ToolImplementation* op = toolImplementation(tool))
            op->Action(m, *lastMousePosition, dt);
    }
    UpdateScalpWetness();
    ReloadData();
    // Stored after the action, which still needs the old value as the start of its segment.
    lastMousePosition = m;
}

// Ends a stroke without forgetting its last position; Update does that once no touch is left. The
// operations are only switched off and stay in their slots for the next drag.
void CharacterHolder::touchUp() {
    for (auto& ref : hairs)
        if (Hair* h = ref.Get()) h->wasGrabbedLastFrame = false;
    for (auto& ref : interactiveTools)
        if (GameObject* g = ref.Get())
            if (auto* tool = g->GetComponent<InteractiveTool>()) tool->setInactive();
    ActiveTool tool = SharedGameState::Instance().activeTool();
    if (tool > kNoTool)
        if (ToolImplementation* op = toolImplementation(tool)) op->SetActive(false);
    if (ToolSounds* sounds = toolSounds.Get()) sounds->StopAllSounds();
}

// Switches off the operation of the tool just put down, since touchUp looks only at the tool that
// is active when the finger lifts.
void CharacterHolder::OnChangedActiveTool(ActiveTool oldTool) {
    if (oldTool > kNoTool)
        if (ToolImplementation* op = toolImplementation(oldTool)) op->SetActive(false);
}

void CharacterHolder::ReloadData() {
    if (mesh_) mesh_->MarkChanged();
}

void CharacterHolder::FindScalp() {
    // Cleared first, so a character without a scalp mesh leaves scalp_ empty and
    // UpdateScalpWetness returns at once.
    scalp_.reset();
    scalpColors_.clear();
    scalpWet_ = 0.0f;
    Transform* t = SceneObjectUtils::findChildNamed("hair_scalp", character->transform());
    auto* filter = t ? t->gameObject()->GetComponent<engine::MeshFilter>() : nullptr;
    if (!filter || !filter->mesh) return;
    // A copy of its own: the template's mesh may be shared with the next customer's.
    filter->mesh = std::make_shared<engine::Mesh>(*filter->mesh);
    scalp_ = filter->mesh;
    // The dry colours are kept apart because each tint is computed from them; tinting the current
    // colours would darken the scalp further with every update.
    scalpColors_ = scalp_->colors32;
}

void CharacterHolder::UpdateScalpWetness() {
    if (!scalp_) return;
    float sum = 0.0f;
    int count = 0;
    for (auto& ref : hairs) {
        const Hair* h = ref.Get();
        if (!h || h->isShaved || h->isBeard || h->isMustache) continue;
        // A strand counts for at most 0.4, so the average stays between 0 and 0.4. Strands at 0.2
        // and 0.9 give (0.2 + 0.4) / 2 = 0.3, which turns a colour byte of 200 into 140.
        sum += engine::Clamp(h->wetFactor, 0.0f, 0.4f);
        ++count;
    }
    const float wet = count > 0 ? sum / float(count) : 0.0f;
    // A change too small to show in a colour byte is not worth a mesh upload; dry is exact.
    if (std::abs(wet - scalpWet_) < 0.5f / 255.0f && (wet > 0.0f || scalpWet_ == 0.0f)) return;
    // Only applied values are remembered, so small changes that were skipped still add up until
    // they pass the threshold.
    scalpWet_ = wet;
    constexpr engine::Color32 kBlack{0, 0, 0, 255};
    auto& colors = scalp_->colors32;
    for (std::size_t i = 0; i < colors.size() && i < scalpColors_.size(); ++i) {
        const engine::Color32 own = scalpColors_[i];
        engine::Color32 c = engine::Color32::Lerp(own, kBlack, wet);
        // Blending towards kBlack also moves alpha towards 255, so the scalp's own alpha is put
        // back.
        c.a = own.a;
        colors[i] = c;
    }
    scalp_->MarkChanged();
}

// Returns the world positions of the box's corners in its local xy plane, at z = 0: upper left,
// upper right, lower left, lower right. Without a collider all four are the object's position.
std::array<Vector3, 4> CharacterHolder::getCornersForObject(GameObject* g) {
    Transform* t = g->transform();
    auto* box = g->GetComponent<engine::BoxCollider>();
    if (!box) {
        Vector3 p = t->position();
        return {p, p, p, p};
    }
    const engine::Quaternion rotation = t->rotation();
    // Taken while the object is still rotated, so the corners computed below follow its real
    // orientation.
    const engine::Matrix4x4 toWorld = t->localToWorldMatrix();
    // Bounds are aligned to the world axes and grow when the box is turned: a 2 x 2 square at 45
    // degrees measures about 1.41 from centre to edge instead of 1. The rotation is lifted just
    // for the measurement and restored before returning.
    t->SetRotation(engine::quaternion::Identity());
    const engine::Bounds b = box->bounds();
    const Vector3 scale = t->localScale();
    // Dividing by the scale gives the local half size, as toWorld applies the scale again: an
    // extent of 3 at scale 2 becomes 1.5. A zero scale gives 0 instead of a division by zero.
    float hx = scale.x != 0.0f ? b.extents.x / scale.x : 0.0f;
    float hy = scale.y != 0.0f ? b.extents.y / scale.y : 0.0f;
    float cx = box->center.x, cy = box->center.y;
    std::array<Vector3, 4> corners = {
        engine::matrix::MultiplyPoint(toWorld, {cx - hx, cy + hy, 0.0f}),
        engine::matrix::MultiplyPoint(toWorld, {cx + hx, cy + hy, 0.0f}),
        engine::matrix::MultiplyPoint(toWorld, {cx - hx, cy - hy, 0.0f}),
        engine::matrix::MultiplyPoint(toWorld, {cx + hx, cy - hy, 0.0f}),
    };
    t->SetRotation(rotation);
    return corners;
}

// The search goes on below a match, so objects of the same name deeper down are switched off too.
void CharacterHolder::DeactivateChildrenOfName(Transform* current, std::string_view name) {
    if (!current) return;
    if (current->gameObject()->name() == name) current->gameObject()->SetActive(false);
    for (Transform* child : current->children())
        DeactivateChildrenOfName(child, name);
}

ToolImplementation* CharacterHolder::toolImplementation(ActiveTool tool) const {
    // Also keeps kNoTool and out-of-range values from indexing the table. A valid slot may still
    // be empty, so callers check for null in either case.
    if (tool <= kNoTool || tool >= kActiveToolCount) return nullptr;
    return toolImplementations[std::size_t(tool)].get();
}

void CharacterHolder::SetToolImplementation(ActiveTool tool,
                                            std::unique_ptr<ToolImplementation> operation) {
    if (tool <= kNoTool || tool >= kActiveToolCount) return;
    // Sets the holder at once, so an operation installed after Start works too; Initialize is not
    // called here. A null operation empties the slot, which Start fills again if it has yet to
    // run.
    if (operation) operation->c = this;
    toolImplementations[std::size_t(tool)] = std::move(operation);
}

void CharacterHolder::Subscribe() {
    // A non-zero id means already subscribed; without this check a second call would lose the
    // first id and leave that handler registered.
    if (toolChanged_) return;
    toolChanged_ = SharedGameState::Instance().ChangedActiveTool.Subscribe(
        [this](ActiveTool oldTool) { OnChangedActiveTool(oldTool); });
}

void CharacterHolder::Unsubscribe() {
    // Both OnDisable and OnDestroy come here; the cleared id makes the second call do nothing.
    if (!toolChanged_) return;
    SharedGameState::Instance().ChangedActiveTool.Unsubscribe(toolChanged_);
    toolChanged_ = 0;
}

}  // namespace game
