#pragma once
// ToolsTableButton: the base of the tap buttons on table pages (camera, wallpapers). A button
// like any other, except that the table pages slide under a finger: only a finger that went down
// on the button and is lifted on it, having moved less than 10 pixels, selects it.
#include "game/common/button_listener.h"

namespace game {

class ToolsTableButton : public ButtonListener {
public:
    static constexpr float kTapPixels = 10.0f;  // finger travel that still counts as a tap

protected:
    bool IsSelection(engine::Vector2 downPos, engine::Vector2 upPos) const override {
        return glm::distance(downPos, upPos) < kTapPixels;
    }
};

}  // namespace game
