#pragma once
// Tool: one tool lying on the tools table. Choosing it lifts its model holder
// ("ToolSelectionActive"), choosing another lets it settle back ("ToolSelectionInactive"); a
// model may add its own clips on top. The table hit-tests the tool by the collider on its object.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/common/shared_game_state.h"

namespace engine {
class GameObject;
}

namespace game {

class Tool : public engine::Component {
public:
    static constexpr float kSelectionFade = 0.2f;  // seconds of the holder cross-fades

    // Shows the tool as chosen; nothing if it already is.
    void playActiveAnimation();
    // Shows the tool as put down; nothing if it already is.
    void playInactiveAnimation();

    ActiveTool toolId = kNoTool;
    engine::Ref<engine::GameObject> mainModel;    // carries the custom clips
    engine::Ref<engine::GameObject> modelHolder;  // carries the selection clips
    std::string customAnimationActive;            // played on the model when chosen; "" none
    std::string customAnimationInactive;  // played on the model when another is chosen; "" none
    std::string customAnimationIdle;      // queued after customAnimationActive; "" none
    bool InstantUse = false;  // a touch that chooses it goes on as a stroke, not a table drag
    bool skipActiveAndInactiveAnimations = false;
    bool isActive = false;
    bool hideToolMarker = false;  // set by the table: true for the shower only

protected:
    // Runs when the tool object first becomes active (the table activates every tool).
    void Awake() override;
};

}  // namespace game
