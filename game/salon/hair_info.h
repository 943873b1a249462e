#pragma once
// HairInfo: what a character's designer sets on each strand placeholder — the strand's colours
// and whether it lies behind the head. Read once when the strand is made.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class HairInfo : public engine::Component {
public:
    // Alpha is ignored: strands are made fully opaque.
    engine::Color32 rootColor{138, 75, 42, 255};
    engine::Color32 centerColor1{138, 75, 42, 255};
    engine::Color32 centerColor2{138, 75, 42, 255};
    engine::Color32 baseColor{138, 75, 42, 255};
    engine::Color32 tipColor{138, 75, 42, 255};
    std::int32_t hairVariance = 0;  // darkening range, in colour steps
    bool isBackHair = false;
};

}  // namespace game
