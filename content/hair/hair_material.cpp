#include "content/hair/hair_material.h"

#include <utility>

#include "content/hair/hair_atlas.h"
#include "content/hair/hair_ribbon_fit.h"
#include "engine/resources/resources.h"
#include "game/common/shared_game_state.h"

namespace content {

void HairMaterial::Register() {
    // Drawn once per run: every visit to the salon uses the same atlas.
    constexpr auto kKeep = engine::Resources::WhenUnused::Keep;
    engine::Resources::RegisterMaker<engine::Texture2D>(
        kAtlasPath, [] { return MakeAtlasTexture(); }, kKeep);
    engine::Resources::RegisterMaker<engine::Material>(
        kPath, [] { return Make(engine::Resources::Load<engine::Texture2D>(kAtlasPath)); }, kKeep);
}

std::shared_ptr<engine::Texture2D> HairMaterial::MakeAtlasTexture() {
    const HairAtlas atlas = HairAtlas::TakePrepared();
    // The ribbons narrow to what this atlas draws; they read the table whenever a frame is set.
    HairRibbonFit::FillShared(atlas, game::SharedGameState::Instance().numberOfPointsPerHair);
    auto texture = std::make_shared<engine::Texture2D>(atlas.width, atlas.height);
    texture->name = "HairAtlas";
    texture->filterMode = engine::FilterMode::Bilinear;
    // Clamped, so the transparent texel at (0, 0) that hidden strands sample blends with nothing
    // from the opposite edge.
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    texture->SetPixels32(atlas.pixels);
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Material> HairMaterial::Make(std::shared_ptr<engine::Texture2D> atlas) {
    auto material = std::make_shared<engine::Material>("Hair");
    material->mainTexture = std::move(atlas);
    material->blendMode = engine::BlendMode::Alpha;
    material->cullBack = false;
    return material;
}

}  // namespace content
