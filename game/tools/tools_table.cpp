/*
 * Scrolls a strip of tool pages by moving a camera rig, and picks tools by touch. SetUp builds the
 * page list once, on whichever entry point needs it first. A touch then runs from
 * shouldAcceptTouch through onTouchMoved to onTouchUp, which settles on a page, and Update eases
 * the rig and the page indicator towards it. currentPage, positions and each group's groupIndex
 * share one numbering, so they have to change together.
 */
#include "game/tools/tools_table.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/finger_gestures.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/publisher/advertisement.h"
#include "game/salon/tool_sounds.h"
#include "game/tools/tool.h"
#include "game/tools/tool_group.h"
#include "game/tools/tool_group_tools.h"

namespace game {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kIndicatorEase = 0.05f;  // share of the way the page indicator moves per frame
constexpr float kRigBlend = 0.07f;
constexpr float kRigEaseRate = 4.5f;
constexpr float kRigSettled = 0.001f;

}  // namespace

void ToolsTable::Start() {
    SetUp();
}

void ToolsTable::Update() {
    if (GameObject* indicator = paginationMarker.Get(); indicator && currentPage >= 0 &&
                                                        currentPage < int(markers.size()) &&
                                                        markers[currentPage]) {
        Vector3 p = indicator->transform()->localPosition();
        const float target = markers[currentPage]->transform()->localPosition().x;
        // Moves a fixed share per frame: an indicator at 0 with its target at 1 goes to 0.05, then
        // 0.0975.
        p.x = kIndicatorEase * target + (1.0f - kIndicatorEase) * p.x;
        indicator->transform()->SetLocalPosition(p);
    }
    GameObject* rig = cameraHolder.Get();
    // While a finger drags, the rig belongs to onTouchMoved; easing it here as well would pull
    // against the finger.
    if (isDragging || !rig || currentPage < 0 || currentPage >= pageCount()) return;
    const Vector3 target{positions[currentPage], restHeight, restDepth};
    const Vector3 now = rig->transform()->position();
    if (glm::distance(now, target) <= kRigSettled) return;
    // Two steps combine, a fixed share per frame and one that grows with frame time. At 60 frames
    // per second they leave 0.93 * 0.925, about 0.86 of the distance; a frame of 0.23 seconds or
    // more lands on the target.
    const Vector3 v = (1.0f - kRigBlend) * now + kRigBlend * target;
    rig->transform()->SetPosition(
        glm::mix(v, target, engine::Clamp01(engine::Time::deltaTime() * kRigEaseRate)));
}

bool ToolsTable::shouldAcceptTouch(int fingerIndex, Vector2 fingerPos) {
    (void)fingerIndex;
    // A touch can arrive before Start has run, and the groups searched below exist only after
    // SetUp.
    SetUp();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(Vector3(fingerPos, 0.0f)), hit))
        return false;
    // onTouchUp measures taps and flicks from this position, so it is stored before any drag can
    // move the rig.
    if (GameObject* rig = cameraHolder.Get()) startPosition = rig->transform()->position();

    if (hit.gameObject->CompareTag("ToolsTable")) {
        isDragging = true;
        return true;
    }
    for (const engine::Ref<ToolGroup>& ref : toolGroups) {
        ToolGroup* group = ref.Get();
        if (!group) continue;
        GameObject* toolHolder = group->ToolWithCollider(hit);
        if (!toolHolder) continue;
        if (ToolSounds* sounds = toolSounds.Get()) sounds->DidSelectTool();
        PositionMarkerForTool(toolHolder);
        const Tool* tool = toolHolder->GetComponent<Tool>();
        // An InstantUse finger goes to the character and the table never hears its up, so it
        // must not count as a drag: the strip would stop settling on its page.
        const bool takes = !(tool && tool->InstantUse);
        isDragging = takes;
        return takes;
    }
    return false;
}

void ToolsTable::onTouchMoved(int fingerIndex, Vector2 fingerPos) {
    (void)fingerPos;
    if (fingerIndex < 0 || fingerIndex >= engine::FingerGestures::kMaxFingers) return;
    const engine::Finger& finger = engine::FingerGestures::GetFinger(fingerIndex);
    // Adds up sideways movement in both directions, so wiggling also leaves the dead zone.
    // Movement spent inside the zone is not applied to the rig afterwards.
    distanceTraveled += std::fabs(finger.previousPosition.x - finger.position.x);
    if (distanceTraveled < kDeadZonePixels) return;

    engine::Camera* camera = engine::Camera::main();
    GameObject* rig = cameraHolder.Get();
    if (!camera || !rig || positions.empty()) return;
    Vector3 at = rig->transform()->position();
    const Vector3 before = camera->ScreenToWorldPoint(Vector3(finger.previousPosition, at.z));
    const Vector3 now = camera->ScreenToWorldPoint(Vector3(finger.position, at.z));
    // The rig moves against the finger, which makes the strip appear to follow it.
    float delta = before.x - now.x;
    // positions runs from the largest x to the smallest, so front and back are the two ends. The
    // test uses the place the rig would reach, and only a step ending outside is damped.
    if (at.x + delta > positions.front() || at.x + delta < positions.back()) delta *= kRubberBand;
    at.x += delta;
    rig->transform()->SetPosition(at);
}

void ToolsTable::onTouchUp(int fingerIndex, Vector2 fingerPos, float timeHeldDown) {
    (void)fingerIndex;
    (void)fingerPos;
    // Reset before the early returns below, so that even a tap lets Update settle the rig and the
    // next touch starts with a fresh dead zone.
    isDragging = false;
    distanceTraveled = 0.0f;
    GameObject* rig = cameraHolder.Get();
    if (!rig || positions.empty()) return;
    if (glm::distance(rig->transform()->position(), startPosition) < kTapDistance) return;

    const int before = currentPage;
    // A short touch is judged by its direction and can turn the page after little travel; a longer
    // one goes to whichever page is nearest.
    if (timeHeldDown < kFlickTime)
        DetectSideSwipe();
    else
        GoToClosestPage();
    if (currentPage == before) return;

    // Only real page changes count, since a return to the same page has already left above.
    if (++pageMoveCount >= kPageChangesPerHook) {
        pageMoveCount = 0;
        Advertisement::Show("OpenUI");
    }
    SelectToolInActiveGroup();
}

// Jumps to cameraPage without easing. An index out of range changes nothing, and startPosition
// moves along so that later distances are measured from the new place.
void ToolsTable::ForceCameraPage() {
    SetUp();
    if (cameraPage < 0 || cameraPage >= pageCount()) return;
    currentPage = cameraPage;
    const Vector3 at{positions[cameraPage], restHeight, restDepth};
    if (GameObject* rig = cameraHolder.Get()) rig->transform()->SetPosition(at);
    startPosition = at;
}

void ToolsTable::PositionMarkerForTool(GameObject* toolHolder) {
    GameObject* marker = selectedToolMarker.Get();
    if (!toolHolder || !marker) return;
    const Tool* tool = toolHolder->GetComponent<Tool>();
    // A holder without a Tool component still gets the marker; only an explicit hideToolMarker
    // turns it off.
    marker->SetActive(!(tool && tool->hideToolMarker));
    const Vector3 at = toolHolder->transform()->position();
    // The marker keeps its own height and takes over just x and z.
    Vector3 p = marker->transform()->position();
    p.x = at.x;
    p.z = at.z;
    marker->transform()->SetPosition(p);
}

void ToolsTable::SelectToolInActiveGroup() {
    for (const engine::Ref<ToolGroup>& ref : toolGroups) {
        ToolGroup* group = ref.Get();
        if (!group || group->groupIndex != currentPage) continue;
        group->DidSelectGroup();
        PositionMarkerForTool(group->currentToolHolder());
    }
}

void ToolsTable::SetUp() {
    if (setUp_) return;
    // Set before the work starts, so a call that comes back here during setup returns at once.
    setUp_ = true;
    if (GameObject* sounds = GameObject::Find("Sounds"))
        toolSounds = sounds->GetComponent<ToolSounds>();
    for (const auto& dot : paginationMarkers)
        if (dot) dot->SetActive(false);

    std::vector<ToolGroup*> groups;
    gameObject()->GetComponentsInChildren(groups, true);
    for (ToolGroup* group : groups) {
        group->transform()->SetLocalPosition({group->cameraPosition, 0.0f, 0.0f});
        group->gameObject()->SetActive(true);
        // The tools are collected before the selection at the end asks a group for its current
        // holder.
        if (auto* page = dynamic_cast<ToolGroupTools*>(group)) page->CollectTools();
    }
    groups.clear();
    gameObject()->GetComponentsInChildren(groups, false);
    // Descending order makes page 0 the one with the largest x: camera positions 0, -2 and 3
    // become pages 3, 0, -2. Groups at equal positions keep the order they were found in.
    std::stable_sort(groups.begin(), groups.end(), [](const ToolGroup* a, const ToolGroup* b) {
        return a->cameraPosition > b->cameraPosition;
    });
    toolGroups.assign(groups.begin(), groups.end());

    markers = paginationMarkers;
    positions.assign(groups.size(), 0.0f);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        groups[i]->groupIndex = int(i);
        positions[i] = groups[i]->transform()->localPosition().x;
        // All dots were switched off above, so only as many as there are pages come back on. Pages
        // beyond the last dot simply have none.
        if (i < markers.size() && markers[i]) markers[i]->SetActive(true);
    }
    if (positions.empty()) return;  // a table without pages takes no finger and never scrolls

    GoToClosestPage();
    // Places the indicator on the first page directly, so it does not slide in from elsewhere.
    if (GameObject* indicator = paginationMarker.Get();
        indicator && currentPage < int(markers.size()) && markers[currentPage]) {
        Vector3 p = indicator->transform()->localPosition();
        p.x = markers[currentPage]->transform()->localPosition().x;
        indicator->transform()->SetLocalPosition(p);
    }
    SelectToolInActiveGroup();
}

// Needs a rig and at least one page, which onTouchUp has checked: the rig is used without a test,
// and std::clamp requires an upper bound not below the lower.
void ToolsTable::DetectSideSwipe() {
    const GameObject* rig = cameraHolder.Get();
    const float d = startPosition.x - rig->transform()->position().x;
    // A rig that moved to smaller x has gone towards higher page numbers. The step is one page at
    // most, however far the flick went.
    if (d > kFlickDistance)
        ++currentPage;
    else if (d < -kFlickDistance)
        --currentPage;
    currentPage = std::clamp(currentPage, 0, pageCount() - 1);
}

void ToolsTable::GoToClosestPage() {
    const GameObject* rig = cameraHolder.Get();
    if (!rig) return;
    const float x = rig->transform()->position().x;
    float best = 99.0f;
    int page = currentPage;
    for (int i = 0; i < pageCount(); ++i) {
        const float distance =
            std::fabs(x - positions[i]) + (i == currentPage ? kCurrentPageBias : 0.0f);
        if (distance < best) {
            best = distance;
            page = i;
        }
    }
    currentPage = page;
}

}  // namespace game
