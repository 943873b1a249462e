#pragma once
// ToolCamera: the photo booth's entry in the character holder's tool-operation table. The camera
// page takes photos through its buttons, not strokes on the hair, so Action does nothing; set-up
// makes sure the photo camera draws only when a shot asks it to.
#include "game/salon/tool_implementation.h"

namespace game {

class ToolCamera : public ToolImplementation {
public:
    static constexpr const char* kPhotoCameraName = "CameraPhoto";

    // Disables the "CameraPhoto" camera.
    void Initialize() override;
};

}  // namespace game
