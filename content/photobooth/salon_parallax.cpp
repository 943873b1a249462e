#include "content/photobooth/salon_parallax.h"

#include <algorithm>
#include <cmath>

namespace content {

void SalonParallax::Step(std::optional<engine::Vector2> lean, bool fingerDown, float dt) {
    if (fingerDown || !(dt > 0.0f)) return;
    engine::Vector2 target(0.0f);
    if (lean && std::isfinite(lean->x) && std::isfinite(lean->y)) {
        target = glm::clamp(*lean, engine::Vector2(-1.0f), engine::Vector2(1.0f));
        const float length = glm::length(target);
        if (length > 1.0f) target /= length;  // a corner leans as far as an edge
    }
    // Frame-rate independent easing; a long hitch (dt clamped) still only closes the gap.
    const float k = 1.0f - std::exp(-std::min(dt, 0.25f) / kEaseSeconds);
    offset_ += (target - offset_) * k;
    // Within a thousandth of a pixel the room comes to rest, so still frames cost nothing.
    if (glm::length(target - offset_) < 1e-4f) offset_ = target;
}

}  // namespace content
