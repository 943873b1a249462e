#pragma once
// ToolsTable: the strip of tool pages under the character. A finger on the strip or on a tool
// drags the strip (a flick turns one page, a slow drag settles on the nearest page); a tap on a
// tool chooses it. The camera rig slides along the strip to show the current page, the page
// indicator glides over the page dots and a marker sits under the chosen tool. The touch
// dispatcher asks it whether it takes each finger.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace game {

class ToolGroup;
class ToolSounds;

class ToolsTable : public engine::Component {
public:
    static constexpr float kDeadZonePixels = 20.0f;  // horizontal travel before the strip moves
    static constexpr float kRubberBand = 0.45f;      // drag factor past the first or last page
    static constexpr float kTapDistance = 0.1f;      // rig travel below this is a tap
    static constexpr float kFlickTime = 0.3f;        // seconds; quicker lifts are flicks
    static constexpr float kFlickDistance = 0.05f;   // rig travel a flick needs to turn a page
    static constexpr float kCurrentPageBias = 1.3f;  // the current page counts this much further
    static constexpr int kPageChangesPerHook = 3;    // page changes per advertisement hook

    // Whether the table takes this finger (a hit on the strip or on a tool); choosing a tool
    // happens here.
    virtual bool shouldAcceptTouch(int fingerIndex, engine::Vector2 fingerPos);
    // A move of a finger the table owns: drags the strip sideways.
    virtual void onTouchMoved(int fingerIndex, engine::Vector2 fingerPos);
    // The finger was lifted, or taken away from the table (timeHeldDown 1): settle on a page.
    virtual void onTouchUp(int fingerIndex, engine::Vector2 fingerPos, float timeHeldDown);

    // Jumps to the photo-booth page at once; the chosen tool stays.
    void ForceCameraPage();
    // Shows the marker under toolHolder (hidden for tools that hide it); nothing for nullptr.
    void PositionMarkerForTool(engine::GameObject* toolHolder);
    // The page in view chooses its tool.
    void SelectToolInActiveGroup();
    void OpenUI() {}

    int pageMoveCount = 0;  // page changes since the last advertisement hook
    std::vector<engine::Ref<engine::GameObject>> paginationMarkers;  // page dots, one per page
    engine::Ref<engine::GameObject> paginationMarker;      // moving page indicator (x only)
    engine::Ref<engine::GameObject> selectedToolMarker;    // under the chosen tool (x and z only)
    engine::Ref<engine::GameObject> cameraHolder;          // the rig; its world x is the scroll
    int cameraPage = 0;                                    // the photo-booth page
    std::vector<engine::Ref<engine::GameObject>> markers;  // the dots in use
    engine::Ref<ToolSounds> toolSounds;                    // on "Sounds"
    std::vector<engine::Ref<ToolGroup>> toolGroups;        // pages, largest cameraPosition first
    bool isDragging = false;
    engine::Vector3 startPosition{0.0f};  // rig position when the touch began
    std::vector<float> positions;         // x of each page
    int currentPage = 3;
    float distanceTraveled = 0.0f;  // pixels of horizontal finger travel in this drag
    // Where the rig rests while idle, besides its x (the scene may put the rig elsewhere).
    float restHeight = 1.6f;
    float restDepth = 2.3f;

protected:
    void Start() override;
    void Update() override;

private:
    void SetUp();
    void DetectSideSwipe();
    void GoToClosestPage();
    int pageCount() const { return int(positions.size()); }

    bool setUp_ = false;
};

}  // namespace game
