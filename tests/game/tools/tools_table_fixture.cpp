/*
 * Builds the table scene and turns gestures into finger events. The constructor clears the shared
 * state, hangs the camera under the rig, lays out strip, pages and tools, wires the table to the
 * touch handler, and then runs past the handler's subscription delay. World points become screen
 * points through the main camera, so an aim is good for the rig position at that moment. Down,
 * Move and Up each queue one event and run a frame; Drag is made of them, and Flick of Drag.
 */
#include "tests/game/tools/tools_table_fixture.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "game/publisher/advertisement.h"
#include "game/tools/tool.h"
#include "game/tools/tool_group.h"
#include "game/tools/tool_group_tools.h"
#include "game/tools/tools_table.h"
#include "game/tools/touch_handler.h"

namespace tools_test {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {

// x goes into cameraPosition and not into the page's own transform. def is used just for a page
// with tools, so the kNoTool passed for page 2 is not stored.
GameObject* Page(engine::Transform* table, float x, bool withTools, game::ActiveTool def) {
    GameObject* page = GameObject::Create("Page", table);
    page->SetActive(false);
    game::ToolGroup* group = withTools ? page->AddComponent<game::ToolGroupTools>()
                                       : page->AddComponent<game::ToolGroup>();
    group->cameraPosition = x;
    if (withTools) static_cast<game::ToolGroupTools*>(group)->defaultTool = def;
    return page;
}

}  // namespace

float PixelsPerUnit() {
    return TableWorld::ScreenOf({1.0f, 0.0f, 0.0f}).x - TableWorld::ScreenOf({0.0f, 0.0f, 0.0f}).x;
}

TableWorld::TableWorld() {
    game::SharedGameState::ResetForTests();
    game::Advertisement::ResetForTests();
    rig = GameObject::Create("CameraHolder");
    GameObject* cam = GameObject::Create("Main Camera", rig->transform());
    cam->SetTag("MainCamera");
    cam->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 2.6f;

    GameObject* tableObject = GameObject::Create("ToolsTable");
    GameObject* strip = GameObject::Create("Strip", tableObject->transform());
    strip->SetTag("ToolsTable");
    strip->transform()->SetLocalPosition({0.0f, kStripY, 0.5f});
    // x -40 to 40 reaches far past the outer pages at 9 and -18, so there is still strip under the
    // camera when it is dragged beyond either end.
    strip->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(80.0f, 1.4f, 0.1f));

    struct ToolSpec {
        const char* name;
        int page;
        float x;
        game::ActiveTool id;
        bool instant;
    };
    // page is an index into the pages array below, so the two must keep the same order.
    const ToolSpec specs[] = {
        {"comb", 0, -1.0f, game::kComb, false},
        {"curler", 0, 1.0f, game::kCurl, false},
        {"straightener", 1, -1.5f, game::kStraighten, false},
        {"frizz", 1, 0.0f, game::kFrizz, false},
        {"shower", 1, 1.5f, game::kShower, false},
        {"scissors", 3, -1.0f, game::kCut, false},
        {"razor", 3, 1.0f, game::kRazor, true},
    };
    GameObject* pages[] = {
        Page(tableObject->transform(), 9.0f, true, game::kComb),
        Page(tableObject->transform(), 0.0f, true, game::kStraighten),
        Page(tableObject->transform(), -9.0f, false, game::kNoTool),
        Page(tableObject->transform(), -18.0f, true, game::kCut),
    };
    for (const ToolSpec& s : specs) {
        GameObject* g = GameObject::Create(s.name, pages[s.page]->transform());
        g->SetActive(false);
        // Seen from z 10, a tool at z 0.7 lies in front of the strip at 0.5, so a ray aimed at it
        // meets the tool first. It is 1 high around y -1.6 and ends at -2.1, which leaves the
        // strip bare at kBareStripY, -2.35.
        g->transform()->SetLocalPosition({s.x, kToolY, 0.7f});
        g->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(1.2f, 1.0f, 0.2f));
        auto* tool = g->AddComponent<game::Tool>();
        tool->toolId = s.id;
        tool->InstantUse = s.instant;
        tools[s.name] = tool;
    }

    table = tableObject->AddComponent<game::ToolsTable>();
    table->cameraHolder = rig;
    table->restHeight = 0.0f;
    table->restDepth = 0.0f;
    table->cameraPage = 3;
    for (int i = 0; i < 4; ++i) {
        GameObject* dot = GameObject::Create("Dot", rig->transform());
        // x runs 0.3, 0.1, -0.1, -0.3: the dots go the same way as the pages, whose positions fall
        // as the index grows.
        dot->transform()->SetLocalPosition({0.3f - 0.2f * float(i), -2.4f, 1.0f});
        table->paginationMarkers.emplace_back(dot);
    }
    GameObject* indicator = GameObject::Create("Indicator", rig->transform());
    indicator->transform()->SetLocalPosition({0.0f, -2.4f, 1.1f});
    table->paginationMarker = indicator;
    GameObject* marker = GameObject::Create("Marker", tableObject->transform());
    marker->transform()->SetLocalPosition({0.0f, -2.3f, 0.0f});
    table->selectedToolMarker = marker;

    handler = GameObject::Create("TouchHandler")->AddComponent<game::TouchHandler>();
    handler->toolsTable = table;
    harness.StepSeconds(game::TouchHandler::kSubscribeDelay + 0.05f);
}

TableWorld::~TableWorld() {
    game::SharedGameState::ResetForTests();
}

float TableWorld::rigX() const {
    return rig->transform()->position().x;
}

Vector2 TableWorld::ScreenOf(Vector3 world) {
    Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vector2 TableWorld::OnTool(const std::string& name) const {
    // at() throws on an unknown name, where operator[] would add a null tool to the map.
    return ScreenOf(tools.at(name)->transform()->position());
}

Vector2 TableWorld::OnStrip(float dx) const {
    return ScreenOf({rigX() + dx, kBareStripY, 0.5f});
}

void TableWorld::Down(Vector2 p) {
    Input::QueueFingerDown(0, p);
    harness.Step();
}

void TableWorld::Move(Vector2 p) {
    Input::QueueFingerMove(0, p);
    harness.Step();
}

void TableWorld::Up(Vector2 p) {
    Input::QueueFingerUp(0, p);
    harness.Step();
}

void TableWorld::Drag(Vector2 p, float pixels, float holdSeconds) {
    Down(p);
    // 60 pixels give 6 moves of 10, and 0 pixels still give one move.
    const int steps = std::max(1, int(std::ceil(std::fabs(pixels) / 10.0f)));
    for (int i = 1; i <= steps; ++i)
        Move(p + Vector2(pixels * float(i) / float(steps), 0.0f));
    // The down and the moves have already taken steps + 1 frames, so just the rest of holdSeconds
    // is waited; a hold shorter than that adds no wait.
    const float held = float(steps + 1) * harness.dt();
    if (holdSeconds > held) harness.StepSeconds(holdSeconds - held);
    Up(p + Vector2(pixels, 0.0f));
}

void TableWorld::Flick(float pixels) {
    Drag(OnStrip(), pixels, 0.0f);
    harness.StepSeconds(3.0f);
}

void TableWorld::Tap(const std::string& tool) {
    const Vector2 p = OnTool(tool);
    Down(p);
    Up(p);
}

}  // namespace tools_test
