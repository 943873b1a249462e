// One bone per vertex: moving a bone moves only the vertices bound to it, on screen and off.
#include <gtest/gtest.h>

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/world.h"
#include "tests/support/gl_fixture.h"

namespace {

using engine::Color32;
using tress_test::GlFixture;
using tress_test::Near;

struct TwoPartMesh {
    engine::SkinnedMeshRenderer* renderer;
    engine::Transform* left;
    engine::Transform* right;
};

// Two squares, the left one bound to bone 0 and the right one to bone 1.
TwoPartMesh MakeTwoParts() {
    auto mesh = std::make_shared<engine::Mesh>();
    for (float x0 : {-1.5f, 0.5f}) {
        const float x1 = x0 + 1.0f;
        mesh->vertices.insert(mesh->vertices.end(),
                              {{x0, -0.5f, 0}, {x1, -0.5f, 0}, {x1, 0.5f, 0}, {x0, 0.5f, 0}});
    }
    mesh->colors32.assign(8, Color32(255, 255, 255, 255));
    mesh->triangles = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    for (int i = 0; i < 8; ++i)
        mesh->boneWeights.push_back({i < 4 ? 0 : 1, 1.0f});
    mesh->bindposes.assign(2, engine::Matrix4x4(1.0f));
    mesh->RecalculateBounds();
    auto* root = engine::GameObject::Create("Skinned");
    auto* left = engine::GameObject::Create("boneL", root->transform());
    auto* right = engine::GameObject::Create("boneR", root->transform());
    auto* r = root->AddComponent<engine::SkinnedMeshRenderer>();
    r->sharedMesh = mesh;
    r->bones = {left->transform(), right->transform()};
    r->material = std::make_shared<engine::Material>();
    return {r, left->transform(), right->transform()};
}

class SkinnedMeshTest : public GlFixture {};

TEST_F(SkinnedMeshTest, MovingOneBoneMovesOnlyItsPart) {
    MakeCamera();
    TwoPartMesh parts = MakeTwoParts();
    harness_->Step();
    // Left square covers x in [-1.5, -0.5] -> pixels ~[20, 60); right [0.5, 1.5] -> [100, 140).
    EXPECT_TRUE(Near(Pixel(40, 60), Color32(255, 255, 255, 255))) << Pixel(40, 60);
    EXPECT_TRUE(Near(Pixel(120, 60), Color32(255, 255, 255, 255))) << Pixel(120, 60);

    parts.right->SetLocalPosition({0, 0.8f, 0});  // right part up by 0.8 = 48 pixels
    harness_->Step();
    EXPECT_TRUE(Near(Pixel(40, 60), Color32(255, 255, 255, 255))) << "left part stayed";
    EXPECT_TRUE(Near(Pixel(120, 40), Color32(0, 0, 0, 255))) << "right part left its place";
    EXPECT_TRUE(Near(Pixel(120, 100), Color32(255, 255, 255, 255))) << "right part moved up";
}

TEST(SkinnedMeshHeadlessTest, SkinsOffScreenAndSurvivesADestroyedBone) {
    engine::HeadlessHarness harness;  // no camera at all
    TwoPartMesh parts = MakeTwoParts();
    parts.left->SetLocalPosition({0, -2, 0});
    harness.Step();
    const auto& v = parts.renderer->skinnedMesh().vertices;
    ASSERT_EQ(v.size(), 8u);
    EXPECT_FLOAT_EQ(v[0].y, -2.5f);
    EXPECT_FLOAT_EQ(v[4].y, -0.5f);
    EXPECT_FLOAT_EQ(parts.renderer->bounds().min().y, -2.5f);

    engine::DestroyImmediate(parts.left->gameObject());
    parts.renderer->transform()->SetLocalPosition({0, 1, 0});
    harness.Step();  // the dead bone's vertices follow the renderer instead
    EXPECT_FLOAT_EQ(parts.renderer->skinnedMesh().vertices[0].y, 0.5f);
}

}  // namespace
