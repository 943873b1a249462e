#pragma once
// The strand shader: draws each ribbon as a lock of hair, worked out per pixel from the ribbon's
// own coordinates (which frame it shows and where in it the pixel lies), so the lock stays sharp
// at any size: a soft tapered tip, fine fibre lines a few pixels apart, a darker inner layer, and
// one highlight band that follows the lock's direction under a single light. GLSL ES 3.00.

namespace content {

extern const char* const kHairFragmentShader;

}  // namespace content
