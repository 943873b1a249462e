/*
 * Builds the hair's two materials: the strands' goes through a maker registered with the resources
 * and draws with HairShader's programs, while the crown's bypasses the resources and sets no
 * shader of its own.
 */
#include "content/hair/hair_material.h"

#include "content/hair/hair_shader.h"
#include "engine/resources/resources.h"

namespace content {

void HairMaterial::Register() {
    engine::Resources::RegisterMaker<engine::Material>(
        kPath, [] { return Make(); }, engine::Resources::WhenUnused::Keep);
}

// Each call builds a separate material, so changing one result leaves the others alone.
std::shared_ptr<engine::Material> HairMaterial::Make() {
    auto material = std::make_shared<engine::Material>("Hair");
    material->fragmentShaderVariants = HairShader::Variants();
    material->variantCount = HairShader::kVariants;
    material->vertexShader = HairShader::Vertex();
    material->blendMode = engine::BlendMode::Alpha;
    material->cullBack = false;
    return material;
}

std::shared_ptr<engine::Material> HairMaterial::MakeCrown() {
    // Built on the first call and then shared: a change made through one returned pointer shows
    // for every holder.
    static const std::shared_ptr<engine::Material> crown = [] {
        auto material = std::make_shared<engine::Material>("HairCrown");
        material->blendMode = engine::BlendMode::Alpha;
        material->cullBack = false;
        material->renderQueue = -1;
        return material;
    }();
    return crown;
}

}  // namespace content
