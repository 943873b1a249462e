#pragma once
// AnimationGroup: which offsets a reaction may turn around. The eyeballs always follow the
// finger; face, head and brows lean away from it while the blow-dryer blows.
#include <cstdint>

namespace game {

enum AnimationGroup : std::int32_t {
    kAnimationGroupAlways = 0,   // always follows the finger
    kAnimationGroupBlowDry = 1,  // turns away from the finger under the blow-dryer
};

}  // namespace game
