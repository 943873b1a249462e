#pragma once
// The strand material: unlit, alpha-blended, both faces drawn (a ribbon's two triangles per quad
// wind opposite ways), drawing each ribbon as a lock with the strand shader, tinted by the
// ribbon's vertex colours. Registered under "Materials/Hair"; made at first load.
#include <memory>

#include "engine/render/material.h"

namespace content {

class HairMaterial {
public:
    static constexpr const char* kPath = "Materials/Hair";

    // Registers the material with the resources.
    static void Register();
    static std::shared_ptr<engine::Material> Make();
    // The crown's: vertex colours with soft faded edges, drawn before the strands so they lie
    // over it (one shared material).
    static std::shared_ptr<engine::Material> MakeCrown();
};

}  // namespace content
