#pragma once
// Rendering tests: a hidden offscreen window with a real GLES 3 context on a fresh headless
// world. Skips (with the reason) only when no GL context can be made at all.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/runtime/display.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"

namespace tress_test {

class GlFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        harness_ = std::make_unique<engine::HeadlessHarness>();
        engine::DisplayOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        if (!engine::Display::Open(options)) GTEST_SKIP() << "no GL context can be made here";
        engine::Screen::SetSize(kWidth, kHeight);
        engine::Display::SetSwapEnabled(false);  // read the frame back after Step()
    }
    void TearDown() override {
        harness_.reset();  // scene objects and their GPU buffers go while the context lives
        engine::Display::Close();
        engine::Screen::SetSize(1280, 800);
    }

    // An orthographic camera at z = 10 showing x in [-aspect, aspect], y in [-1, 1].
    engine::Camera* MakeCamera(engine::Color background = engine::Color::Black()) {
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetLocalPosition({0, 0, 10});
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 1.0f;
        cam->backgroundColor = background;
        return cam;
    }

    // A quad from (x0, y0) to (x1, y1) at z, one colour per corner (counter-clockwise from
    // bottom-left), on a fresh object.
    engine::MeshRenderer* MakeQuad(float x0, float y0, float x1, float y1, float z,
                                   engine::Color32 c, std::shared_ptr<engine::Material> m = {}) {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->vertices = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
        mesh->colors32 = {c, c, c, c};
        mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        mesh->RecalculateBounds();
        auto* go = engine::GameObject::Create("Quad");
        go->AddComponent<engine::MeshFilter>()->mesh = mesh;
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->material = m ? m : std::make_shared<engine::Material>();
        return r;
    }

    // The screen after the last frame, bottom row first.
    std::vector<engine::Color32> Pixels() {
        std::vector<engine::Color32> px;
        int w = 0, h = 0;
        EXPECT_TRUE(engine::Graphics::ReadScreenPixels(px, w, h));
        EXPECT_EQ(w * h, kWidth * kHeight);
        return px;
    }
    engine::Color32 Pixel(int x, int y) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return {};
        return Pixels()[std::size_t(y) * std::size_t(kWidth) + std::size_t(x)];
    }
    std::unique_ptr<engine::HeadlessHarness> harness_;
};

// Channel-wise closeness, for blending results that round.
inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 3) {
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance &&
           d(a.a, b.a) <= tolerance;
}

}  // namespace tress_test

namespace engine {
// Readable pixels in failure messages.
inline std::ostream& operator<<(std::ostream& os, const Color32& c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine
