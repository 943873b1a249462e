/*
 * Rotates four colours by one slot: A, B, C, D becomes B, C, D, A.
 */
#include "game/tools/rainbow_paint_bucket.h"

namespace game {

void RainbowPaintBucket::WillSelectColor() {
    const engine::Color root = hairColor;
    hairColor = centerColor1;
    centerColor1 = centerColor2;
    centerColor2 = tipColor;
    tipColor = root;
}

}  // namespace game
