#include "content/tools/tools_table_layout.h"

#include <vector>

#include "content/accessories/accessory_box.h"
#include "content/art/palette.h"
#include "content/art/shape_builder.h"
#include "content/photobooth/photo_booth_layout.h"
#include "content/tools/hair_amount_models.h"
#include "content/tools/paint_page.h"
#include "content/tools/shower_objects.h"
#include "content/tools/tool_models.h"
#include "content/tools/wash_tool_models.h"
#include "engine/animation/animation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/tools/tool.h"
#include "game/tools/tool_group.h"
#include "game/tools/tool_group_tools.h"
#include "game/tools/tool_in_hand.h"
#include "game/tools/tools_table.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
namespace pal = palette;
using ModelFn = void (*)(ShapeBuilder&, float);

// World layout, matching the salon camera (orthographic, 2.6 units half height, centred on y 0
// while the rig rests): the table top at -0.95 leaves the lower third of the screen to the strip.
constexpr float kTableTop = -0.95f;
constexpr float kViewBottom = -2.6f;
constexpr float kToolY = -1.6f;                   // tool centres
constexpr float kToolZ = 0.7f;                    // in front of the table top (0.6)
constexpr float kToolSpacing = 1.38f;             // five tools fit a 4:3 view
constexpr Vector3 kToolTarget{1.3f, 1.1f, 0.2f};  // collider: a fifth of the screen height
constexpr float kModelScale = 1.12f;
constexpr float kMarkerY = -2.02f;
constexpr float kDotsY = -2.38f;  // world y of the page dots
constexpr float kDotSpacing = 0.22f;

GameObject* Node(const char* name, Transform* parent, Vector3 at) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    return g;
}

GameObject* Shape(const char* name, Transform* parent, Vector3 at, ModelFn model, float z,
                  const std::shared_ptr<engine::Material>& material) {
    GameObject* g = Node(name, parent, at);
    ShapeBuilder s;
    model(s, z);
    g->AddComponent<engine::MeshFilter>()->mesh = s.Finish(name);
    g->AddComponent<engine::MeshRenderer>()->material = material;
    return g;
}

// The holder lifts, grows a little and lights its glow when chosen; the clips hold their pose.
struct Clips {
    std::shared_ptr<engine::AnimationClip> active, inactive, wiggle, rest;
};
const Clips& SelectionClips() {
    static const Clips clips = [] {
        using engine::AnimationClip;
        using engine::WrapMode;
        Clips c;
        auto active =
            std::make_shared<AnimationClip>("ToolSelectionActive", WrapMode::ClampForever);
        active->Position("", {{0.0f, {0, 0, 0}}, {0.2f, {0, 0.12f, 0.02f}}})
            .Scale("", {{0.0f, {1, 1, 1}}, {0.2f, {1.12f, 1.12f, 1}}})
            .Active("Glow", {{0.0f, 1.0f}});
        auto inactive =
            std::make_shared<AnimationClip>("ToolSelectionInactive", WrapMode::ClampForever);
        inactive->Position("", {{0.0f, {0, 0, 0}}})
            .Scale("", {{0.0f, {1, 1, 1}}})
            .Active("Glow", {{0.0f, 0.0f}});
        // The model's own: a happy wiggle when picked, and its rest pose.
        auto wiggle = std::make_shared<AnimationClip>("ToolWiggle");
        wiggle->Rotation(
            "", {{0.0f, {0, 0, 0}}, {0.1f, {0, 0, 9}}, {0.22f, {0, 0, -7}}, {0.34f, {0, 0, 0}}});
        auto rest = std::make_shared<AnimationClip>("ToolSelectionInactive");
        rest->Rotation("", {{0.0f, {0, 0, 0}}});
        c.active = active;
        c.inactive = inactive;
        c.wiggle = wiggle;
        c.rest = rest;
        return c;
    }();
    return clips;
}

// A tool on its page: the object with the collider and Tool, the holder with the selection
// clips, the glow and the model. Built inactive; the table's set-up wakes it.
GameObject* AddTool(const char* name, Transform* page, float x, game::ActiveTool id, ModelFn model,
                    const std::shared_ptr<engine::Material>& material) {
    GameObject* tool = Node(name, page, {x, kToolY, kToolZ});
    tool->SetActive(false);
    tool->AddComponent<engine::BoxCollider>(Vector3(0.0f), kToolTarget);
    GameObject* holder = Node("ModelHolder", tool->transform(), Vector3(0.0f));
    Shape("Glow", holder->transform(), Vector3(0.0f), tool_models::Glow, -0.04f, material)
        ->SetActive(false);
    GameObject* main = Shape("Model", holder->transform(), Vector3(0.0f), model, 0.0f, material);
    main->transform()->SetLocalScale(Vector3(kModelScale, kModelScale, 1.0f));

    const Clips& clips = SelectionClips();
    auto* holderAnim = holder->AddComponent<engine::Animation>();
    holderAnim->AddClip(clips.active);
    holderAnim->AddClip(clips.inactive);
    auto* modelAnim = main->AddComponent<engine::Animation>();
    modelAnim->AddClip(clips.wiggle);
    modelAnim->AddClip(clips.rest);

    auto* t = tool->AddComponent<game::Tool>();
    t->toolId = id;
    t->mainModel = main;
    t->modelHolder = holder;
    t->customAnimationActive = "ToolWiggle";
    t->customAnimationInactive = "ToolSelectionInactive";
    // No tool is InstantUse (but the shower head, which the hand carries): a finger on a tool may
    // still page the strip (the tools cover most of it); the stroke starts once the finger
    // reaches the character.
    return tool;
}

void AddSlots(const char* const* names, int count, Transform* page,
              const std::shared_ptr<engine::Material>& material) {
    const float first = -0.5f * kToolSpacing * float(count - 1);
    for (int i = 0; i < count; ++i)
        Shape(names[i], page, {first + kToolSpacing * float(i), kToolY, kToolZ - 0.05f},
              tool_models::Slot, 0.0f, material);
}

GameObject* Page(const char* name, Transform* table, float cameraPosition, bool withTools) {
    GameObject* page = Node(name, table, Vector3(0.0f));
    page->SetActive(false);  // the table's set-up places and wakes every page
    game::ToolGroup* group = withTools ? page->AddComponent<game::ToolGroupTools>()
                                       : page->AddComponent<game::ToolGroup>();
    group->cameraPosition = cameraPosition;
    return page;
}

}  // namespace

void AddToolsTable(const std::shared_ptr<engine::Material>& material) {
    GameObject* rigObject = GameObject::Find("CameraHolder");
    GameObject* tableObject = GameObject::Create("ToolsTable");
    Transform* table = tableObject->transform();

    ShapeBuilder top;
    const float height = kTableTop - kViewBottom + 0.2f;
    top.RimmedRoundedRect({0.0f, kTableTop - height * 0.5f + 0.1f}, {80.0f, height}, 0.18f,
                          Fill(pal::kTableTop, pal::Lighten(pal::kTableRim, 0.5f)),
                          Rim{0.06f, pal::kTableRim}, 0.6f);
    // The chosen tool's copy that the child's finger carries over the hair.
    GameObject::Create("ToolInHand")->AddComponent<game::ToolInHand>();
    GameObject* topObject = GameObject::Create("TableTop", table);
    topObject->AddComponent<engine::MeshFilter>()->mesh = top.Finish("TableTop");
    auto* topRenderer = topObject->AddComponent<engine::MeshRenderer>();
    topRenderer->material = material;
    // The top hides what lies behind it: the chair, the cape, the mirror's and the floor's
    // lower parts. Its straight-edged middle, clear of the round corners:
    constexpr float kCorner = 0.18f;
    topRenderer->cover =
        engine::Rect(-40.0f + kCorner, kTableTop + 0.1f - height, 80.0f - 2 * kCorner, height);
    // The strip's surface: a finger here drags the pages.
    GameObject* strip = Node("TableStrip", table, {0.0f, 0.5f * (kTableTop + kViewBottom), 0.5f});
    strip->SetTag("ToolsTable");
    strip->AddComponent<engine::BoxCollider>(Vector3(0.0f),
                                             Vector3(80.0f, kTableTop - kViewBottom, 0.1f));

    // Pages from the right (index 0) to the left; the styling page sits where the rig starts.
    const float s = kToolsPageSpacing;
    // The wash tools in the order a child uses them; the shower hangs on its hose at the end.
    GameObject* wash = Page("WashPage", table, 2.0f * s, true);
    wash->GetComponent<game::ToolGroupTools>()->defaultTool = game::kShampoo;
    const char* washSlots[] = {"ShampooSpace", "TowelSpace", "BlowDryerSpace", "ShowerHeadSpace"};
    AddSlots(washSlots, 4, wash->transform(), material);
    Transform* wt = wash->transform();
    AddTool("Shampoo", wt, -1.5f * kToolSpacing, game::kShampoo, tool_models::ShampooBottle,
            material);
    AddTool("Towel", wt, -0.5f * kToolSpacing, game::kTowel, tool_models::Towel, material);
    AddTool("BlowDryer", wt, 0.5f * kToolSpacing, game::kBlowDry, tool_models::BlowDryer, material);
    AddShowerHandle(AddTool("ShowerHandle", wt, 1.5f * kToolSpacing, game::kShower,
                            tool_models::ShowerHead, material),
                    wash, material);

    GameObject* grow = Page("GrowAndShavePage", table, s, true);
    grow->GetComponent<game::ToolGroupTools>()->defaultTool = game::kGrow;
    const char* growSlots[] = {"GrowTonicSpace", "ShaverSpace", "RazorSpace"};
    AddSlots(growSlots, 3, grow->transform(), material);
    Transform* gt = grow->transform();
    AddTool("GrowTonic", gt, -kToolSpacing, game::kGrow, tool_models::GrowTonic, material);
    AddTool("Shaver", gt, 0.0f, game::kShave, tool_models::Shaver, material);
    AddTool("Razor", gt, kToolSpacing, game::kRazor, tool_models::Razor, material);

    GameObject* styling = Page("StylingPage", table, 0.0f, true);
    styling->GetComponent<game::ToolGroupTools>()->defaultTool = game::kComb;
    Transform* st = styling->transform();
    AddTool("Comb", st, -2.0f * kToolSpacing, game::kComb, tool_models::Comb, material);
    AddTool("Curler", st, -kToolSpacing, game::kCurl, tool_models::Curler, material);
    AddTool("Straightener", st, 0.0f, game::kStraighten, tool_models::Straightener, material);
    AddTool("FrizzTool", st, kToolSpacing, game::kFrizz, tool_models::FrizzTool, material);
    AddTool("Scissors", st, 2.0f * kToolSpacing, game::kCut, tool_models::Scissors, material);

    AddPaintPage(table, -s, material);

    GameObject* box = Page("AccessoryPage", table, -2.0f * s, false);
    AddAccessoryBoxSpace(box->transform(), material);

    GameObject* camera = Page("CameraPage", table, -3.0f * s, false);
    AddCameraSpace(camera->transform(), material);
    constexpr int kPages = 6;

    auto* tools = tableObject->AddComponent<game::ToolsTable>();
    tools->cameraHolder = rigObject;
    tools->cameraPage = kToolsCameraPage;
    Vector3 rigAt{0.0f};
    if (rigObject) {
        rigAt = rigObject->transform()->position();
        tools->restHeight = rigAt.y;
        tools->restDepth = rigAt.z;
    }

    // The dots ride with the rig, so they stay in view while the strip slides under them.
    Transform* dotsParent = rigObject ? rigObject->transform() : table;
    GameObject* dots = Node("PageDots", dotsParent, Vector3(0.0f, kDotsY - rigAt.y, 0.9f));
    const float firstDot = 0.5f * kDotSpacing * float(kPages - 1);
    for (int i = 0; i < kPages; ++i) {
        // Page 0 lies furthest right, so its dot does too.
        GameObject* dot =
            Shape("PageDot", dots->transform(), {firstDot - kDotSpacing * float(i), 0.0f, 0.0f},
                  tool_models::PageDot, 0.0f, material);
        tools->paginationMarkers.emplace_back(dot);
    }
    tools->paginationMarker = Shape("PageIndicator", dots->transform(), {0.0f, 0.0f, 0.02f},
                                    tool_models::PageIndicator, 0.0f, material);
    tools->selectedToolMarker = Shape("SelectedToolMarker", table, {0.0f, kMarkerY, kToolZ},
                                      tool_models::SelectedMarker, -0.06f, material);
}

}  // namespace content
