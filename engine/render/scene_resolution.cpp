#include "engine/render/scene_resolution.h"

#include <algorithm>
#include <cmath>

#include "engine/core/global_reset.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

// A plain copy: on a software rasteriser the built-in shader's two colour products made a
// capped 2340x1080 frame a fifth dearer.
const char* kCopyFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv);
}
)";

// The scene's target and the quad that stretches it over the screen, made once per screen size.
struct Stretch {
    std::shared_ptr<RenderTexture> target;  // null while the scene draws straight to the screen
    PixelSize screen;                       // the screen the target was made for
    int madeForBudget = -1;                 // and the budget
    int budget = SceneResolution::kDefaultPixelBudget;
    Mesh quad;
    Material material{"SceneStretch"};

    Stretch() {
        quad.name = "SceneStretch";
        // Corners in clip space, drawn with an identity matrix: the quad is the whole viewport.
        quad.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        quad.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        quad.triangles = {0, 1, 2, 0, 2, 3};
        quad.RecalculateBounds();
        // A copy, alpha and all: the screen holds what the cameras would have left on it.
        material.blendMode = BlendMode::Opaque;
        material.depthTest = false;
        material.cullBack = false;
        material.fragmentShader = kCopyFragmentShader;
    }
};

Stretch& TheStretch() {
    static Stretch stretch;
    // A fresh world starts without the last one's target (its GL objects belong to a display
    // that may be gone).
    static const bool reset = GlobalReset::Register([] {
        stretch.target.reset();
        stretch.material.mainTexture.reset();
        stretch.screen = {};
        stretch.madeForBudget = -1;
        stretch.budget = SceneResolution::kDefaultPixelBudget;
    });
    (void)reset;
    return stretch;
}

}  // namespace

void SceneResolution::SetPixelBudget(int pixels) {
    TheStretch().budget = std::max(pixels, 0);
}

int SceneResolution::pixelBudget() {
    return TheStretch().budget;
}

PixelSize SceneResolution::SizeFor(int screenWidth, int screenHeight, int budget) {
    const PixelSize screen{std::max(screenWidth, 1), std::max(screenHeight, 1)};
    const double pixels = double(screen.width) * double(screen.height);
    if (budget <= 0 || pixels <= double(budget)) return screen;
    const double scale = std::sqrt(double(budget) / pixels);
    // Rounded down, so the target never passes the budget; the stretch takes up the fraction of
    // a pixel the shape may lose.
    return {std::max(1, int(double(screen.width) * scale)),
            std::max(1, int(double(screen.height) * scale))};
}

RenderTexture* SceneResolution::Target() {
    Stretch& s = TheStretch();
    const PixelSize screen{Screen::width(), Screen::height()};
    if (screen == s.screen && s.budget == s.madeForBudget) return s.target.get();
    s.screen = screen;
    s.madeForBudget = s.budget;
    const PixelSize size = SizeFor(screen.width, screen.height, s.budget);
    if (size == screen) {
        s.target.reset();
    } else {
        // The screen's depth is 24 bits: the stacked cut-out layers sort the same in the target.
        s.target = std::make_shared<RenderTexture>(size.width, size.height, 24);
        s.target->name = "Scene";
        s.target->filterMode = FilterMode::Bilinear;
    }
    s.material.mainTexture = s.target;
    return s.target.get();
}

void SceneResolution::DrawTargetToScreen() {
    Stretch& s = TheStretch();
    if (!s.target) return;
    RenderBackend& b = Graphics::backend();
    b.SetTarget(nullptr, Screen::width(), Screen::height());
    b.SetViewport(0, 0, Screen::width(), Screen::height());
    b.DrawMesh(s.quad, s.material, Matrix4x4(1.0f));
}

}  // namespace engine
