#pragma once
// ButtonScaleFx: an interface element swells by 10 % while pressed. Each pointer down scales the
// current scale again (two fingers: 1.21); a pointer up restores the scale it had when enabled.
// Works on the CanvasElement of its own object.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class ButtonScaleFx : public engine::Component {
public:
    static constexpr float kPressedScale = 1.1f;

    void OnPointerDown();
    void OnPointerUp();

    engine::Vector3 originalScale{1.0f};

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    std::uint64_t downId_ = 0, upId_ = 0;
};

}  // namespace game
