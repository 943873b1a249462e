#pragma once
// The strand material: unlit, alpha-blended, both faces drawn (a ribbon's two triangles per quad
// wind opposite ways), showing the hair atlas tinted by the ribbon's vertex colours. Registered
// under "Materials/Hair", its texture under "Textures/HairAtlas"; both are made at first load.
#include <memory>

#include "engine/render/material.h"
#include "engine/render/texture2d.h"

namespace content {

class HairMaterial {
public:
    static constexpr const char* kPath = "Materials/Hair";
    static constexpr const char* kAtlasPath = "Textures/HairAtlas";

    // Registers the material and the atlas texture with the resources.
    static void Register();
    // A new atlas texture (bilinear, clamped) and a new material showing it; making the atlas
    // also fills the ribbons' fit table (RibbonFit) from it.
    static std::shared_ptr<engine::Texture2D> MakeAtlasTexture();
    static std::shared_ptr<engine::Material> Make(std::shared_ptr<engine::Texture2D> atlas);
};

}  // namespace content
