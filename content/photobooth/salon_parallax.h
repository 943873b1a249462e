#pragma once
// SalonParallax: the room's gentle depth. A lean of the device (or, on a desktop, where the
// mouse hovers) becomes a small offset that the wall, the mirror and the customer follow by
// different amounts. The offset is bounded to the unit disc, eased towards its target so nothing
// jumps, drifts home when there is no input, and holds still while a finger is down, so the hair
// never slides away under a styling finger.
#include <optional>

#include "engine/core/math.h"

namespace content {

class SalonParallax {
public:
    // World units the wall moves at full lean: about 2 % of the view's height.
    static constexpr float kMaxShift = 0.11f;
    static constexpr float kEaseSeconds = 0.4f;  // time constant of the easing

    // lean: -1..1 per axis (values beyond are clamped); nullopt when the platform gives none.
    void Step(std::optional<engine::Vector2> lean, bool fingerDown, float dt);
    engine::Vector2 offset() const { return offset_; }  // within the unit disc
    engine::Vector2 shift(float depth) const { return offset_ * (kMaxShift * depth); }

private:
    engine::Vector2 offset_{0.0f};
};

}  // namespace content
