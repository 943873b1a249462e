#pragma once
// ToolShower: the water of the shower head. Each held frame every strand with a control point
// within 0.2 across of the finger (whatever the height: the water falls all the way) gets wetter
// and heavier and loses its foam; the head follows the finger, the water runs and the character
// squeezes its eyes. Letting go puts the shower back: the child takes it from its hook each time.
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "game/salon/tool_implementation.h"

namespace game {

class Hair;
class ShowerHandle;

class ToolShower : public ToolImplementation {
public:
    static constexpr float kReach = 0.2f;          // across, world units
    static constexpr float kWettingRate = 0.048f;  // wetFactor per second per point under water
    static constexpr float kPullDown = 1.2f;       // world units per second, times the point index
    static constexpr float kHeadDepth = 0.2f;      // where the held head is asked to go
    static constexpr float kHeadRayLength = 100.0f;

    // false: water off, head let go, character back to idle, sounds stopped, shower put away.
    void SetActive(bool active) override;
    // Waters every strand, moves the head, plays the water and the character's shower face.
    void Action(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
                float dt) override;
    // One strand under the water column at the finger.
    void Shower(const engine::Vector3& mousePosition, float dt, Hair& hair);
    // True when a ray from the finger straight down meets the head collider.
    bool didHitHead(const engine::Vector3& mousePosition) const;
    // The ShowerHandle on "ShowerHandle", looked up until found.
    ShowerHandle* handle();

    engine::Ref<ShowerHandle> showerHandle;
};

}  // namespace game
