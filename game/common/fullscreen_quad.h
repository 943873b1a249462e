#pragma once
// FullscreenQuad: one plain colour over the whole screen, for the fades and the photo flash.
// Draw it after the frame has been drawn (from an end-of-frame sequence). The shared material
// "Materials/TransitionMaterial" is loaded on first use and kept for the run; it carries the
// colour and opacity of each draw.
#include <memory>

#include "engine/core/math.h"

namespace engine {
class Material;
}

namespace game {

class FullscreenQuad {
public:
    static constexpr const char* kMaterialPath = "Materials/TransitionMaterial";

    // Draws one quad with corners (0, 0)-(W, H) in pixels at depth zoffset; alpha is the
    // opacity, clamped to 0..1.
    static void DrawFullScreenQuad(const engine::Color& color, float alpha, float zoffset = 0.0f);

    // The shared material, null when the resource is missing (the engine's plain quad draws
    // instead).
    static engine::Material* material();
    static void ResetForTests();  // forgets the material so the next draw loads it again
};

}  // namespace game
