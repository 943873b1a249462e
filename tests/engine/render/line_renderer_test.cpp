// Lines and trails: a ribbon of the given width through the positions; a trail that keeps only
// the last `time` seconds of its object's path.
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "tests/support/gl_fixture.h"

namespace {

using engine::Color32;
using tress_test::GlFixture;
using tress_test::Near;

class LineRendererTest : public GlFixture {};

TEST_F(LineRendererTest, DrawsARibbonOfItsWidthThroughThePositions) {
    MakeCamera();
    auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
    line->material = std::make_shared<engine::Material>();
    line->material->cullBack = false;
    line->SetPositions({{-2, 0, 0}, {0, 0, 0}, {0, 2, 0}});
    line->startWidth = line->endWidth = 0.5f;  // 15 pixels
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(40, 60), Color32(255, 255, 255, 255))) << "on the first segment";
    EXPECT_TRUE(Near(Pixel(40, 72), Color32(0, 0, 0, 255))) << "beside it, past half the width";
    EXPECT_TRUE(Near(Pixel(80, 100), Color32(255, 255, 255, 255))) << "on the second segment";
    EXPECT_TRUE(Near(Pixel(120, 60), Color32(0, 0, 0, 255)));
}

TEST(TrailRendererTest, KeepsOnlyTheRecentPath) {
    engine::HeadlessHarness harness(0.1f);
    auto* go = engine::GameObject::Create("Comet");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->material = std::make_shared<engine::Material>();
    trail->time = 0.35f;
    trail->minVertexDistance = 0.1f;
    for (int i = 0; i < 10; ++i) {
        go->transform()->SetLocalPosition({float(i), 0, 0});
        harness.Step();
    }
    // Points recorded at 0.1 s steps; those older than 0.35 s are gone.
    EXPECT_EQ(trail->positionCount(), 4);
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), engine::Vector3(9, 0, 0));
    const engine::Mesh* mesh = trail->GetDrawMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 8);
    trail->Clear();
    EXPECT_EQ(trail->GetDrawMesh(), nullptr);
}

}  // namespace
