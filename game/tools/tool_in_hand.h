#pragma once
// ToolInHand: the chosen tool's picture in the child's hand. While a finger works on the
// character, a copy of the tool's table model follows the finger in front of the hair (the
// interface still draws over it), leaning with the stroke, and the table's own model hides; on
// lift the copy flies back to the table and the table's model shows again. The shower head
// carries itself and the spray's mist is its own picture, so those two are never carried.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/common/shared_game_state.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace game {

class Tool;
class TouchHandler;

class ToolInHand : public engine::Component {
public:
    static constexpr float kHandZ = 0.9f;           // world z: before the hair and accessories
    static constexpr float kHandScale = 0.85f;      // of the table model's world size
    static constexpr float kReturnSeconds = 0.2f;   // the flight back to the table
    static constexpr float kMaxLean = 28.0f;        // degrees the stroke tilts the tool
    static constexpr float kLeanPerSpeed = 9.0f;    // degrees per world unit per second
    static constexpr float kLeanSmoothing = 12.0f;  // per second, towards the stroke's lean

    // How a tool sits in the hand: the model point under the finger (the comb's teeth, the
    // blades' tips), its angle at rest, and its little habits.
    struct Grip {
        engine::Vector2 point{0.0f};  // model space
        float restDegrees = 0.0f;
        bool aimsAtHead =
            false;           // the dryer's nozzle turns to the head's centre, never upside down
        bool snips = false;  // the scissors open and close as they move
        bool rubs = false;   // the towel and shampoo wobble as they scrub
    };
    // How `tool` is held; nullptr for tools the hand does not carry.
    static const Grip* GripFor(ActiveTool tool);

    // True while the copy is shown, in the hand or flying back.
    bool isShown() const { return shown_; }
    bool isInHand() const { return shown_ && !returning_; }
    ActiveTool carried() const { return carried_; }
    // The copy's world angle about z, degrees.
    float angle() const { return angle_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void PickUp(Tool& tool);
    void Follow(engine::Vector3 finger, float dt);
    void FlyBack(float dt);
    void PutDown();
    bool FingerWorking(engine::Vector3& finger) const;
    Tool* TableTool(ActiveTool id);

    engine::Ref<TouchHandler> handler_;
    engine::Ref<Tool> tool_;                     // the table tool whose copy is shown
    std::vector<engine::Ref<Tool>> tableTools_;  // every tool on the table, found once
    engine::MeshFilter* filter_ = nullptr;
    engine::MeshRenderer* renderer_ = nullptr;
    std::shared_ptr<engine::Material> material_;  // the table's, drawn from both sides
    ActiveTool carried_ = kNoTool;
    bool shown_ = false;
    bool returning_ = false;
    float lean_ = 0.0f;     // degrees, smoothed
    float phase_ = 0.0f;    // of the snip and the rub
    float angle_ = 0.0f;    // degrees
    float returnT_ = 0.0f;  // seconds into the flight back
    engine::Vector3 lastFinger_{0.0f};
    engine::Vector3 fromPosition_{0.0f};
    engine::Vector3 handScale_{1.0f};
};

}  // namespace game
