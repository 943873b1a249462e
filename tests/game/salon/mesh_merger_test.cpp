/*
 * Checks how the separate ribbon meshes of a head's strands are joined into one skinned mesh.
 * MergeMeshes appends the ribbons in list order, 36 vertices each, and ties each slice to a bone
 * of its own; create gathers the strands' filters, builds the skinned renderer and makes the
 * strand objects its bones. From then on a strand moves its slice through its transform, or
 * rewrites it through UseSharedMesh with the slice's offset. The order of the strands therefore
 * has to match in slices, bones and offsets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/mesh_merger.h"

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

// Merges three ribbons directly, without a scene hierarchy, to check the layout of each vertex
// array.
TEST(MeshMergerTest, RibbonsFollowEachOtherWithRaisedIndicesAndOneBoneEach) {
    engine::HeadlessHarness harness;
    game::SharedGameState::ResetForTests();
    std::vector<game::CustomLineRenderer*> lines;
    std::vector<const engine::Mesh*> meshes;
    for (int j = 0; j < 3; ++j) {
        auto* line = engine::GameObject::Create("strand")->AddComponent<game::CustomLineRenderer>();
        // A count of 0 still yields the 18 points of a ribbon: two vertices per point make the 36
        // that the sizes below rely on.
        line->SetVertexCount(0);
        // Ribbon j stands at x = j, so a vertex copied from the wrong ribbon shows up in its
        // position.
        for (int i = 0; i < line->vertexCount; ++i)
            line->SetPosition(i, Vector3(float(j), 0.1f * float(i), 0));
        line->width = 0.05f;
        line->UpdateMesh();
        // Frames 0, 40 and 80: a straight lock, a curl and a frizzy one, which give the ribbons
        // different texture cells and widths.
        line->index = 40 * j;
        line->updateCurls();
        // The red channel carries the ribbon's number and is read back per vertex below.
        line->SetColor(Color32(std::uint8_t(j), 0, 0), Color32(std::uint8_t(j), 0, 0),
                       Color32(std::uint8_t(j), 0, 0), Color32(std::uint8_t(j), 0, 0));
        lines.push_back(line);
        meshes.push_back(line->m_Mesh.get());
    }
    auto merged = game::MeshMerger::MergeMeshes(meshes, "HairHolder");
    EXPECT_EQ(merged->name, "HairHolder");
    ASSERT_EQ(merged->vertices.size(), 108u);
    ASSERT_EQ(merged->triangles.size(), 324u);
    // Indices are raised by the vertices that come before: ribbon 2 starts at index 2 * 108 = 216,
    // and its values grow by 2 * 36 = 72.
    EXPECT_EQ(merged->triangles[216], meshes[2]->triangles[0] + 72);
    EXPECT_EQ(merged->triangles[108 + 5], meshes[1]->triangles[5] + 36);
    ASSERT_EQ(merged->boneWeights.size(), 108u);
    ASSERT_EQ(merged->bindposes.size(), 3u);
    ASSERT_EQ(merged->uv.size(), 108u);
    ASSERT_EQ(merged->colors32.size(), 108u);
    ASSERT_EQ(merged->normals.size(), 108u);
    for (std::size_t v = 0; v < 108; ++v) {
        // Vertex 40, for example, is vertex 4 of ribbon 1 and must follow bone 1 alone, with full
        // weight.
        const std::size_t j = v / 36, local = v % 36;
        SCOPED_TRACE(v);
        EXPECT_EQ(merged->boneWeights[v].boneIndex, int(j));
        EXPECT_EQ(merged->boneWeights[v].weight, 1.0f);
        EXPECT_EQ(merged->vertices[v], meshes[j]->vertices[local]);
        EXPECT_EQ(merged->uv[v], meshes[j]->uv[local]);
        EXPECT_EQ(merged->colors32[v].r, j);
    }
    // Identity bind poses mean the merged vertices stay in each strand's local space, so the
    // bone's transform alone places them.
    for (const auto& bind : merged->bindposes)
        EXPECT_EQ(bind, engine::Matrix4x4(1.0f));
    // The straight first ribbon keeps only the width its lock draws in.
    EXPECT_NEAR(merged->bounds.min().x, -0.05f * game::CustomLineRenderer::ReachOf(0), 1e-5f);
    // The right edge comes from the frizzy ribbon at x = 2, which keeps its full reach.
    EXPECT_NEAR(merged->bounds.max().x, 2.0f + 0.05f * game::CustomLineRenderer::kFullReach, 1e-5f);

    // Strand j writes into its own slice once it uses the merged mesh.
    lines[1]->UseSharedMesh(merged, 36);
    lines[1]->SetPosition(0, Vector3(9, 9, 0));
    lines[1]->UpdateMesh();
    // The vertex lies on the ribbon's edge, up to the half-width of 0.05 from the point at x = 9,
    // hence the tolerance.
    EXPECT_NEAR(merged->vertices[36].x, 9.0f, 0.06f);
    EXPECT_EQ(merged->vertices[0], meshes[0]->vertices[0]);
}

// Three strands under one head, each with its own mesh filter and renderer, as a character
// template carries them.
class MeshMergerSceneTest : public ::testing::Test {
protected:
    MeshMergerSceneTest() {
        game::SharedGameState::ResetForTests();
        // The shared material is static, so it is emptied before and after each test; otherwise
        // one test's material would carry over into the next.
        game::CustomLineRenderer::mat.reset();
        head = engine::GameObject::Create("HairHolder");
        for (int j = 0; j < 3; ++j) {
            auto* go = engine::GameObject::Create("strand", head->transform());
            go->transform()->SetLocalPosition(Vector3(0.3f * float(j), 0, 0));
            go->AddComponent<engine::MeshFilter>();
            // Set before the strand is installed, because the shared material is taken from a
            // strand's renderer.
            go->AddComponent<engine::MeshRenderer>()->material = strandMaterial;
            auto* hair = go->AddComponent<game::Hair>();
            hair->InstallInTarget(go, 1.0f, 0.05f, Color32(200, 100, 50), Color32(200, 100, 50),
                                  Color32(200, 100, 50), Color32(200, 100, 50),
                                  Color32(250, 220, 200), 0, false, false);
            hair->InitialCalculations();
            hairs.push_back(hair);
        }
    }
    ~MeshMergerSceneTest() override { game::CustomLineRenderer::mat.reset(); }

    engine::HeadlessHarness harness;
    std::shared_ptr<engine::Material> strandMaterial = std::make_shared<engine::Material>("Hair");
    engine::GameObject* head = nullptr;
    std::vector<game::Hair*> hairs;
};

TEST_F(MeshMergerSceneTest, RibbonMeshesGoToTheirFiltersAndTheMaterialIsShared) {
    // Filter and line hold the very same mesh, not a copy, so a ribbon update shows in the filter
    // without further work.
    for (game::Hair* h : hairs)
        EXPECT_EQ(h->GetComponent<engine::MeshFilter>()->mesh, h->customLineRenderer->m_Mesh);
    EXPECT_EQ(game::CustomLineRenderer::mat, strandMaterial);
}

TEST_F(MeshMergerSceneTest, MergedRendererSkinsEachStrandToItsOwnObject) {
    auto* merger = head->AddComponent<game::MeshMerger>();
    engine::SkinnedMeshRenderer* skinned = merger->create();  // no list: every filter below
    ASSERT_NE(skinned, nullptr);
    EXPECT_EQ(skinned->material, strandMaterial);
    EXPECT_TRUE(skinned->updateWhenOffscreen);
    ASSERT_EQ(skinned->bones.size(), 3u);
    for (int j = 0; j < 3; ++j) {
        // Bone j has to be strand j's own transform, in the same order as the slices.
        EXPECT_EQ(skinned->bones[std::size_t(j)], hairs[std::size_t(j)]->transform());
        // The strands' own renderers are switched off, or each lock would be drawn twice.
        EXPECT_FALSE(hairs[std::size_t(j)]->GetComponent<engine::MeshRenderer>()->enabled());
    }
    // The gathered list is emptied after the merge, so it does not linger for a second one.
    EXPECT_TRUE(merger->meshFilters.empty());
    ASSERT_EQ(skinned->sharedMesh->vertexCount(), 108);
    EXPECT_EQ(skinned->sharedMesh->name, "HairHolder");

    // Skinning is called by hand because no frame is drawn here. The result is copied, since the
    // next Skin call changes the vertices.
    skinned->Skin();
    const std::vector<Vector3> before = skinned->skinnedMesh().vertices;
    // Strand 1 sits at its object (a straight lock's ribbon keeps only the width it draws in).
    EXPECT_NEAR(before[36 + 2].x, 0.3f - 0.05f * game::CustomLineRenderer::ReachOf(0), 1e-5f);
    hairs[1]->transform()->SetLocalPosition(Vector3(0.3f, 0.5f, 0));
    skinned->Skin();
    const auto& after = skinned->skinnedMesh().vertices;
    for (std::size_t v = 0; v < 108; ++v) {
        SCOPED_TRACE(v);
        // Moving strand 1 may shift only its slice, vertices 36 to 71.
        const bool moved = v >= 36 && v < 72;
        EXPECT_NEAR(after[v].y - before[v].y, moved ? 0.5f : 0.0f, 1e-5f);
    }
}

TEST_F(MeshMergerSceneTest, NothingToMergeLogsAndGivesNoRenderer) {
    auto* empty = engine::GameObject::Create("Empty");
    auto* merger = empty->AddComponent<game::MeshMerger>();
    // Capturing starts before create so that its message is caught.
    engine::LogCapture log;
    EXPECT_EQ(merger->create(), nullptr);
    EXPECT_TRUE(log.Contains("[salon] MeshMerger"));
    EXPECT_EQ(empty->GetComponent<engine::SkinnedMeshRenderer>(), nullptr);
}

TEST_F(MeshMergerSceneTest, DestroyedMergerTakesItsObjectsOwnMeshFilterAlong) {
    // A filter on the merging object itself belongs to no strand, so it must not add a fourth
    // bone.
    auto* own = head->AddComponent<engine::MeshFilter>();
    auto* merger = head->AddComponent<game::MeshMerger>();
    ASSERT_NE(merger->create(), nullptr);
    EXPECT_EQ(merger->GetComponent<engine::SkinnedMeshRenderer>()->bones.size(), 3u);  // not own
    engine::Destroy(merger);
    // Destruction takes effect during the step. The merger removes the filter beside it, while the
    // skinned renderer stays on the object.
    harness.Step();
    EXPECT_EQ(head->GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_NE(head->GetComponent<engine::SkinnedMeshRenderer>(), nullptr);
    (void)own;
}

}  // namespace
