#pragma once
// The strand shader: draws each ribbon as a lock of hair, worked out per pixel from the ribbon's
// own coordinates (which frame it shows and where in it the pixel lies), so the lock stays sharp
// at any size: a soft tapered tip, fine fibre lines a few pixels apart, a darker inner layer, and
// one highlight band that follows the lock's direction under a single light. GLSL ES 3.00.
//
// It comes in variants by the looks it can draw beyond straight locks (stubble, tight
// coils, frizz, waves): the salon asks for the ones its strands show (game::HairLooks).
#include "game/salon/hair_looks.h"

namespace content {

class HairShader {
public:
    static constexpr int kStubble = game::HairLooks::kStubble;
    static constexpr int kCoils = game::HairLooks::kCoils;
    static constexpr int kFrizz = game::HairLooks::kFrizz;
    static constexpr int kWaves = game::HairLooks::kWaves;
    static constexpr int kVariants = game::HairLooks::kAll + 1;
    // kVariants fragment shader sources, indexed by a set of looks; static storage.
    static const char* const* Variants();
    // The vertex shader all variants share (it reads each strand's frame once per vertex).
    static const char* Vertex();
};

}  // namespace content
