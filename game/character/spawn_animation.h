#pragma once
// SpawnAnimation: slides a new object (a fresh accessory) into its place at its parent's origin,
// then removes itself.
#include "engine/scene/component.h"

namespace game {

class SpawnAnimation : public engine::Component {
public:
    static constexpr float kSpeed = 15.0f;            // lerp factor per second
    static constexpr float kArriveDistance = 0.001f;  // units

protected:
    void Update() override;
};

}  // namespace game
