#pragma once
// PaintBucket: one spray can on the paint page. Choosing it opens its cap, copies its four hair
// colours and its own colour into the shared game state and makes the colour spray the tool in
// hand; putting it back closes the cap. The can's top shows its colour.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/common/shared_game_state.h"

namespace engine {
class GameObject;
}

namespace game {

class PaintBucket : public engine::Component {
public:
    static constexpr const char* kCapName = "tool_color_cap";
    static constexpr const char* kCanName = "tool_color_can";
    static constexpr const char* kOpenClip = "color_can_open";
    static constexpr const char* kCloseClip = "color_can_close";
    static constexpr float kCapFade = 0.05f;  // seconds

    // Makes this can the chosen colour and the spray the active tool; opens the cap.
    void SelectColor();
    // Runs first in SelectColor; a can that changes its colours on every choice does it here.
    virtual void WillSelectColor() {}
    // Closes the cap if it is open.
    void DeselectColor();

    // Stored in this order (root to tip, then the can), which the rainbow can relies on.
    engine::Color hairColor = engine::Color::White();     // slot 0, the root
    engine::Color centerColor1 = engine::Color::White();  // slot 1
    engine::Color centerColor2 = engine::Color::White();  // slot 2
    engine::Color tipColor = engine::Color::White();      // slot 3
    engine::Color canColor = engine::Color::White();      // the can's top and its mist
    engine::Ref<engine::GameObject> sprayCanTop;          // tinted with canColor
    ActiveTool toolId = kColor;                           // set by the scene; not read
    bool isActive = false;                                // the cap is open
    engine::Ref<engine::GameObject> cap;                  // child "tool_color_cap"
    engine::Ref<engine::GameObject> can;                  // child "tool_color_can"

protected:
    void Awake() override;
    void Start() override;

private:
    // The first-update work (tint, opaque colours), done early when the can is chosen first.
    void Prepare();
    void PlayCapClip(const char* clip);

    bool prepared_ = false;
};

}  // namespace game
