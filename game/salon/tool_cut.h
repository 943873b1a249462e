#pragma once
// ToolCut: the scissors. The first input frame of a stroke snips the strands right under the
// finger (within 0.1); after that only strands whose control polygon the finger path crosses are
// cut, at their drawn point nearest the finger. Up to maxCutoffs pieces fall per input frame.
#include "engine/scene/object.h"
#include "game/salon/tool_implementation.h"

namespace engine {
class GameObject;
}

namespace game {

class Hair;

class ToolCut : public ToolImplementation {
public:
    static constexpr float kMinLength = 0.1f;       // a cut never leaves less
    static constexpr float kSnipRadius = 0.1f;      // first frame of a stroke
    static constexpr float kCrossingRadius = 5.1f;  // later frames: the nearest point wins
    static constexpr float kDryWetFactor = 0.01f;   // below this the gradient follows the cut

    // Finds "ScissorsTrailRenderer" and takes the per-frame piece limit from the game state.
    void Initialize() override;
    // false: the next input frame starts a new stroke.
    void SetActive(bool active) override;
    // Cuts every strand the finger snips or crosses; plays the snip; moves the trail.
    void Action(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
                float dt) override;
    // Cuts one strand; true when it was cut.
    bool Cut(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
             Hair& hair, bool ignoreIntersection);

    engine::Ref<engine::GameObject> scissorsTrailRenderer;
    int cutoffs = 0;                     // falling pieces started in this input frame
    int maxCutoffs = 5;                  // numberOfCutoffs
    bool didIgnoreIntersection = false;  // false until a stroke's first frame is handled
};

}  // namespace game
