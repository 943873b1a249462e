#pragma once
// ToolsTable: the paged table of tools under the character. This is only the seam the touch
// dispatcher talks to; until the table is built it takes no finger, so every touch goes to the
// character.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class ToolsTable : public engine::Component {
public:
    // Whether the table takes this finger for paging or choosing a tool.
    virtual bool shouldAcceptTouch(int fingerIndex, engine::Vector2 fingerPos) {
        (void)fingerIndex;
        (void)fingerPos;
        return false;
    }
    // A move of a finger the table owns.
    virtual void onTouchMoved(int fingerIndex, engine::Vector2 fingerPos) {
        (void)fingerIndex;
        (void)fingerPos;
    }
    // The finger was lifted, or taken away from the table (timeHeldDown 1).
    virtual void onTouchUp(int fingerIndex, engine::Vector2 fingerPos, float timeHeldDown) {
        (void)fingerIndex;
        (void)fingerPos;
        (void)timeHeldDown;
    }
};

}  // namespace game
