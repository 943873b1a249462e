#pragma once
// RainbowPaintBucket: a can whose gradient turns one step towards the root each time it is
// chosen, so tapping it again gives the next rainbow; four choices bring it back.
#include "game/tools/paint_bucket.h"

namespace game {

class RainbowPaintBucket : public PaintBucket {
public:
    // Root <- first middle <- second middle <- tip <- old root; the can's colour stays.
    void WillSelectColor() override;
};

}  // namespace game
