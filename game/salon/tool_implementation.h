#pragma once
// ToolImplementation: the base of every salon tool operation. The character holder keeps one per
// ActiveTool value and calls the active one once per input frame while a finger works on the
// character. The base does nothing, so a tool that has no operation yet is a quiet table entry.
#include "engine/core/math.h"

namespace game {

class CharacterHolder;

class ToolImplementation {
public:
    virtual ~ToolImplementation() = default;

    // One-time set-up when the holder builds its table; `c` is not set yet.
    virtual void Initialize() {}
    // The holder passes false when the finger leaves the character or the tool is put away.
    virtual void SetActive(bool active) { (void)active; }
    // One input frame: current and previous finger points on the plane z = 0, and the smoothed
    // frame time in seconds.
    virtual void Action(const engine::Vector3& mousePosition,
                        const engine::Vector3& previousMousePosition, float dt) {
        (void)mousePosition;
        (void)previousMousePosition;
        (void)dt;
    }

    CharacterHolder* c = nullptr;  // the holder that owns the operation; set after Initialize
};

}  // namespace game
