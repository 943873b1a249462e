#pragma once
// What the framing tests share: the screen shapes the salon is framed for, and a box of world
// points as a camera shows them, in its pixels.
#include "engine/core/bounds.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace tress_e2e {

struct ScreenSize {
    int width, height;
};
// 16:10, 4:3 (iPad-like), 16:9 and a 19.5:9 phone.
inline constexpr ScreenSize kScreenShapes[] = {
    {1280, 800}, {1024, 768}, {1920, 1080}, {2340, 1080}};

struct ScreenBox {
    engine::Vector2 lo{1e9f}, hi{-1e9f};
    const engine::Camera* camera = nullptr;  // null: the main camera at each Add

    void Add(engine::Vector3 world) {
        const engine::Camera* c = camera ? camera : engine::Camera::main();
        const engine::Vector3 s = c->WorldToScreenPoint(world);
        lo = glm::min(lo, engine::Vector2(s));
        hi = glm::max(hi, engine::Vector2(s));
    }
    void AddBounds(const engine::Bounds& b) {
        for (int i = 0; i < 8; ++i)
            Add({(i & 1) ? b.max().x : b.min().x, (i & 2) ? b.max().y : b.min().y,
                 (i & 4) ? b.max().z : b.min().z});
    }
    bool Inside(const ScreenBox& outer, float slack = 0.5f) const {
        return lo.x >= outer.lo.x - slack && lo.y >= outer.lo.y - slack &&
               hi.x <= outer.hi.x + slack && hi.y <= outer.hi.y + slack;
    }
};

}  // namespace tress_e2e
