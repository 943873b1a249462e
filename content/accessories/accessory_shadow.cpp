/*
 * Builds the blob mesh that lies under an accessory and the blended material it is drawn with.
 */
#include "content/accessories/accessory_shadow.h"

#include "content/art/palette.h"
#include "content/art/shape_builder.h"
#include "engine/render/material.h"

namespace content {

std::shared_ptr<engine::Mesh> AccessoryShadow::Make(engine::Vector2 radii) {
    // Three faint layers, each a little smaller: a dark core with a feathered edge.
    ShapeBuilder s;
    const engine::Color32 shade = palette::WithAlpha(palette::kShadow, 30);
    for (int i = 0; i < 3; ++i) {
        // Grows the radii by 0.03, 0.015 and then 0. Where all three layers overlap, alpha 30 of
        // 255 adds up to about 31 percent cover, against 12 percent at the outermost edge.
        const float grow = 0.015f * float(2 - i);
        s.Ellipse(kOffset, radii + engine::Vector2(grow), shade, kDepth);
    }
    return s.Finish("AccessoryShadow");
}

const std::shared_ptr<engine::Material>& AccessoryShadow::SharedMaterial() {
    // Made on first use, then handed to every caller.
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>("AccessoryShadow");
        m->blendMode = engine::BlendMode::Alpha;
        m->cullBack = false;
        return m;
    }();
    return material;
}

}  // namespace content
