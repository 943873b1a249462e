// Real GLES frames offscreen, read back: where meshes land, how colours and blending combine.
#include <gtest/gtest.h>

#include "engine/render/render_backend.h"
#include "engine/render/render_pipeline.h"
#include "tests/support/gl_fixture.h"

namespace {

using engine::Color32;
using tress_test::GlFixture;
using tress_test::Near;

class MeshDrawingTest : public GlFixture {};

TEST_F(MeshDrawingTest, ColouredMeshLandsWhereTheCameraSeesIt) {
    MakeCamera(engine::Color(0, 0, 1, 1));
    // Left half of the view, lower half: x in [-aspect, 0], y in [-1, 0].
    MakeQuad(-2.0f, -1.0f, 0.0f, 0.0f, 0.0f, Color32(255, 0, 0, 255));
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(40, 30), Color32(255, 0, 0, 255))) << Pixel(40, 30);
    EXPECT_TRUE(Near(Pixel(120, 30), Color32(0, 0, 255, 255))) << Pixel(120, 30);
    EXPECT_TRUE(Near(Pixel(40, 90), Color32(0, 0, 255, 255))) << Pixel(40, 90);
}

TEST_F(MeshDrawingTest, VertexColourTimesMaterialColourAndAlphaBlending) {
    MakeCamera(engine::Color(0, 0, 0, 1));
    auto tint = std::make_shared<engine::Material>();
    tint->color = engine::Color(1.0f, 0.5f, 1.0f, 1.0f);
    MakeQuad(-2.0f, -1.0f, 0.0f, 1.0f, 0.0f, Color32(200, 200, 0, 255), tint);
    // A half-transparent white quad in front of the right half, over a green one.
    MakeQuad(0.0f, -1.0f, 2.0f, 1.0f, 0.0f, Color32(0, 255, 0, 255));
    auto glass = std::make_shared<engine::Material>();
    glass->blendMode = engine::BlendMode::Alpha;
    MakeQuad(0.0f, -1.0f, 2.0f, 1.0f, 1.0f, Color32(255, 255, 255, 128), glass);
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(40, 60), Color32(200, 100, 0, 255))) << Pixel(40, 60);
    EXPECT_TRUE(Near(Pixel(120, 60), Color32(128, 255, 128, 255), 4)) << Pixel(120, 60);
}

TEST_F(MeshDrawingTest, TransparentRenderersDrawBackToFront) {
    MakeCamera(engine::Color(0, 0, 0, 1));
    auto glass = std::make_shared<engine::Material>();
    glass->blendMode = engine::BlendMode::Alpha;
    // Created near first: drawn in creation order the far red one would end on top.
    MakeQuad(-2, -1, 2, 1, 2.0f, Color32(0, 0, 255, 128), glass);
    MakeQuad(-2, -1, 2, 1, 0.0f, Color32(255, 0, 0, 255), glass);
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(80, 60), Color32(127, 0, 128, 255), 4)) << Pixel(80, 60);
}

TEST_F(MeshDrawingTest, BackFacesCullUnlessTheMaterialSaysNot) {
    MakeCamera();
    // Clockwise as seen by the camera: a back face.
    auto* culled = MakeQuad(0, -1, -2, 1, 0, Color32(255, 255, 0, 255));
    auto ribbon = std::make_shared<engine::Material>();
    ribbon->cullBack = false;
    MakeQuad(2, -1, 0, 1, 0, Color32(0, 255, 255, 255), ribbon);
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(40, 60), Color32(0, 0, 0, 255))) << Pixel(40, 60);
    EXPECT_TRUE(Near(Pixel(120, 60), Color32(0, 255, 255, 255))) << Pixel(120, 60);
    (void)culled;
}

TEST_F(MeshDrawingTest, ChangedMeshUploadsOnceAndAStillOneNever) {
    MakeCamera();
    auto* quad = MakeQuad(-1, -1, 1, 1, 0, Color32(255, 255, 255, 255));
    harness_->Step();
    auto& backend = engine::Graphics::backend();
    backend.ResetCounters();
    harness_->Step(3);
    EXPECT_EQ(backend.uploads, 0);
    auto mesh = quad->GetComponent<engine::MeshFilter>()->mesh;
    mesh->colors32.assign(4, Color32(255, 0, 255, 255));
    mesh->MarkChanged();
    harness_->Step(2);
    EXPECT_EQ(backend.uploads, 1);
    EXPECT_TRUE(Near(Pixel(80, 60), Color32(255, 0, 255, 255))) << Pixel(80, 60);
}

TEST_F(MeshDrawingTest, CullingMaskHidesOtherLayers) {
    auto* cam = MakeCamera();
    cam->cullingMask = ~(1u << 5);
    auto* hidden = MakeQuad(-2, -1, 2, 1, 0, Color32(255, 255, 255, 255));
    hidden->gameObject()->SetLayer(5);
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(80, 60), Color32(0, 0, 0, 255))) << Pixel(80, 60);
    hidden->gameObject()->SetLayer(0);
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(80, 60), Color32(255, 255, 255, 255))) << Pixel(80, 60);
}

// Meshes wholly outside the view are not drawn; one reaching in a little is, and a mesh whose
// vertices move into the view is drawn from the frame it is marked changed (its stored bounds
// left stale on purpose, as a ribbon rewritten in place leaves them).
TEST_F(MeshDrawingTest, MeshesOutsideTheViewAreNotDrawn) {
    MakeCamera();                                          // sees x in [-4/3, 4/3], y in [-1, 1]
    MakeQuad(5, -1, 7, 1, 0, Color32(255, 0, 0, 255));     // right of the view
    MakeQuad(-1, 3, 1, 4, 0, Color32(255, 0, 0, 255));     // above it
    MakeQuad(-1, -1, 1, 1, 20, Color32(255, 0, 0, 255));   // behind the camera
    MakeQuad(1.3f, -1, 3, 1, 0, Color32(0, 255, 0, 255));  // reaching in at the edge
    auto* moving = MakeQuad(-7, -1, -5, 1, 1, Color32(255, 255, 255, 255));  // left of it
    harness_->Step();
    EXPECT_EQ(engine::RenderPipeline::lastDrawCount(), 1);
    EXPECT_TRUE(Near(Pixel(159, 60), Color32(0, 255, 0, 255))) << Pixel(159, 60);

    auto mesh = moving->GetComponent<engine::MeshFilter>()->mesh;
    for (auto& v : mesh->vertices)
        v.x += 6.0f;  // now -1 .. 1, in the middle
    mesh->MarkChanged();
    harness_->Step();
    EXPECT_EQ(engine::RenderPipeline::lastDrawCount(), 2);
    EXPECT_TRUE(Near(Pixel(80, 60), Color32(255, 255, 255, 255))) << Pixel(80, 60);
}

// A mesh whose object is scaled flat along any axis (an eyelid opened by squashing it, a pop-in
// from scale 0) has no area left and is not drawn at all: rounding would otherwise leave a few
// triangles a sliver wide, and those lit stray pixels. Nearly flat is still drawn.
TEST_F(MeshDrawingTest, MeshesScaledFlatAreNotDrawn) {
    MakeCamera();
    auto* quad = MakeQuad(-1, -1, 1, 1, 0, Color32(255, 255, 255, 255));
    engine::Transform* t = quad->transform();
    const struct {
        engine::Vector3 scale;
        int drawn;
    } cases[] = {
        {{1, 0, 1}, 0}, {{0, 1, 1}, 0}, {{1, 1, 0}, 0}, {{1, 0.01f, 1}, 1}, {{1, 1, 1}, 1}};
    for (const auto& c : cases) {
        t->SetLocalScale(c.scale);
        harness_->Step();
        EXPECT_EQ(engine::RenderPipeline::lastDrawCount(), c.drawn)
            << c.scale.x << " " << c.scale.y << " " << c.scale.z;
    }
}

}  // namespace
