#pragma once
// The colour a clip animates. A clip's colour curves go to the first component of the target
// object that implements AnimatedColorTarget; AnimatedColor is a ready one that forwards to two
// callbacks, so content can point it at a material without this module knowing materials:
//
//   obj->AddComponent<AnimatedColor>([m] { return m->color; }, [m](Color c) { m->color = c; });
#include <functional>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class AnimatedColorTarget {
public:
    virtual ~AnimatedColorTarget() = default;
    virtual Color GetAnimatedColor() const = 0;
    virtual void SetAnimatedColor(const Color& color) = 0;
};

class AnimatedColor : public Component, public AnimatedColorTarget {
public:
    std::function<Color()> get;
    std::function<void(const Color&)> set;

    AnimatedColor() = default;
    AnimatedColor(std::function<Color()> getter, std::function<void(const Color&)> setter)
        : get(std::move(getter)), set(std::move(setter)) {}

    Color GetAnimatedColor() const override { return get ? get() : Color::White(); }
    void SetAnimatedColor(const Color& color) override {
        if (set) set(color);
    }
};

}  // namespace engine
