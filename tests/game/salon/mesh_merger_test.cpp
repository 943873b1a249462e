#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/headless_harness.h"
#include "engine/scene/game_object.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/mesh_merger.h"
#include "game/salon/shared_game_state.h"

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

TEST(MeshMergerTest, RibbonsFollowEachOtherWithRaisedIndicesAndOneBoneEach) {
    engine::HeadlessHarness harness;
    game::SharedGameState::ResetForTests();
    std::vector<game::CustomLineRenderer*> lines;
    std::vector<const engine::Mesh*> meshes;
    for (int j = 0; j < 3; ++j) {
        auto* line = engine::GameObject::Create("strand")->AddComponent<game::CustomLineRenderer>();
        line->SetVertexCount(0);
        for (int i = 0; i < line->vertexCount; ++i)
            line->SetPosition(i, Vector3(float(j), 0.1f * float(i), 0));
        line->width = 0.05f;
        line->UpdateMesh();
        line->index = 40 * j;
        line->updateCurls();
        line->SetColor(Color32(std::uint8_t(j), 0, 0), Color32(std::uint8_t(j), 0, 0),
                       Color32(std::uint8_t(j), 0, 0), Color32(std::uint8_t(j), 0, 0));
        lines.push_back(line);
        meshes.push_back(line->m_Mesh.get());
    }
    auto merged = game::MeshMerger::MergeMeshes(meshes, "HairHolder");
    EXPECT_EQ(merged->name, "HairHolder");
    ASSERT_EQ(merged->vertices.size(), 108u);
    ASSERT_EQ(merged->triangles.size(), 324u);
    EXPECT_EQ(merged->triangles[216], meshes[2]->triangles[0] + 72);
    EXPECT_EQ(merged->triangles[108 + 5], meshes[1]->triangles[5] + 36);
    ASSERT_EQ(merged->boneWeights.size(), 108u);
    ASSERT_EQ(merged->bindposes.size(), 3u);
    ASSERT_EQ(merged->uv.size(), 108u);
    ASSERT_EQ(merged->colors32.size(), 108u);
    ASSERT_EQ(merged->normals.size(), 108u);
    for (std::size_t v = 0; v < 108; ++v) {
        const std::size_t j = v / 36, local = v % 36;
        SCOPED_TRACE(v);
        EXPECT_EQ(merged->boneWeights[v].boneIndex, int(j));
        EXPECT_EQ(merged->boneWeights[v].weight, 1.0f);
        EXPECT_EQ(merged->vertices[v], meshes[j]->vertices[local]);
        EXPECT_EQ(merged->uv[v], meshes[j]->uv[local]);
        EXPECT_EQ(merged->colors32[v].r, j);
    }
    for (const auto& bind : merged->bindposes)
        EXPECT_EQ(bind, engine::Matrix4x4(1.0f));
    EXPECT_NEAR(merged->bounds.min().x, -0.05f, 1e-5f);
    EXPECT_NEAR(merged->bounds.max().x, 2.05f, 1e-5f);

    // Strand j writes into its own slice once it uses the merged mesh.
    lines[1]->UseSharedMesh(merged, 36);
    lines[1]->SetPosition(0, Vector3(9, 9, 0));
    lines[1]->UpdateMesh();
    EXPECT_NEAR(merged->vertices[36].x, 9.0f, 0.06f);
    EXPECT_EQ(merged->vertices[0], meshes[0]->vertices[0]);
}

}  // namespace
