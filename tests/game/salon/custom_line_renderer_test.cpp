#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "game/common/shared_game_state.h"
#include "game/salon/custom_line_renderer.h"

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using game::CustomLineRenderer;

class CustomLineRendererTest : public ::testing::Test {
protected:
    CustomLineRendererTest() {
        game::SharedGameState::ResetForTests();
        line = engine::GameObject::Create("strand")->AddComponent<CustomLineRenderer>();
        line->SetVertexCount(0);
        line->width = 0.05f;
    }
    void Straight(float step = 0.1f) {
        for (int i = 0; i < line->vertexCount; ++i)
            line->SetPosition(i, Vector3(0.0f, step * float(i), 0.0f));
    }
    engine::HeadlessHarness harness;
    CustomLineRenderer* line = nullptr;
};

// 18 points make 17 quads, or 102 indices. The array holds 6 x 18 = 108, and the six left over are
// all zero, so they form two triangles without area.
TEST_F(CustomLineRendererTest, OwnMeshIsAStripOfQuadsWithTwoDegenerateTrianglesAtTheEnd) {
    const int n = line->vertexCount;
    ASSERT_EQ(n, 18);
    const auto& tris = line->m_Mesh->triangles;
    ASSERT_EQ(tris.size(), std::size_t(6 * n));
    EXPECT_EQ(line->vertices().size(), std::size_t(2 * n));
    EXPECT_EQ((std::vector<std::uint32_t>(tris.begin(), tris.begin() + 12)),
              (std::vector<std::uint32_t>{0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5}));
    for (std::size_t i = tris.size() - 6; i < tris.size(); ++i)
        EXPECT_EQ(tris[i], 0u);
    EXPECT_EQ(line->uv()[2 * 17], Vector2(1.0f, 0.0f));
    EXPECT_EQ(line->uv()[2 * 17 + 1], Vector2(1.0f, 1.0f));
    // One atlas cell is 0.125 high and 18 points have 17 gaps between them, hence the division by
    // 17 and not 18.
    EXPECT_FLOAT_EQ(line->textureDy, 0.125f / 17.0f);
}

// The gradient splits 18 points into three runs of six: 0 to 5, 6 to 11 and 12 to 17. Neighbours
// across a border, such as 5 and 6, both carry the full stop colour, and both vertices of a point
// share it.
TEST_F(CustomLineRendererTest, GradientThirdsStartAndEndExactlyOnTheirStops) {
    const Color32 a{200, 0, 0}, m1{0, 200, 0}, m2{0, 0, 200}, e{90, 90, 90};
    line->SetColor(a, m1, m2, e);
    struct Case {
        int point;
        Color32 expected;
    };
    for (const Case& c :
         {Case{0, a}, Case{5, m1}, Case{6, m1}, Case{11, m2}, Case{12, m2}, Case{17, e}}) {
        SCOPED_TRACE(c.point);
        EXPECT_EQ(line->m_Points[std::size_t(c.point)].color, c.expected);
        EXPECT_EQ(line->colors()[std::size_t(2 * c.point)], c.expected);
        EXPECT_EQ(line->colors()[std::size_t(2 * c.point + 1)], c.expected);
    }
    // Halfway through the first third: strictly between its stops.
    const Color32 mid = line->m_Points[3].color;
    EXPECT_GT(mid.r, 0);
    EXPECT_LT(mid.r, 200);
    EXPECT_GT(mid.g, 0);
}

TEST_F(CustomLineRendererTest, FramesPickTheirAtlasCell) {
    struct Case {
        int frame, column, row;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{31, 31, 0}, Case{64, 0, 2}, Case{127, 31, 3}}) {
        SCOPED_TRACE(c.frame);
        line->index = c.frame;
        line->updateCurls();
        const float left = float(c.column) / 32.0f, right = float(c.column + 1) / 32.0f;
        const float bottom = 1.0f - 0.125f * float(c.row + 1);
        const auto& uv = line->uv();
        // The minus-side vertex takes the right side unless flipped, both within the cell and
        // even about its middle (a straight lock's ribbon keeps only the room it draws in).
        EXPECT_GT(uv[0].x, uv[1].x);
        EXPECT_LE(uv[0].x, right);
        EXPECT_GE(uv[1].x, left);
        EXPECT_GT(uv[0].x - uv[1].x, 0.85f * (right - left));
        EXPECT_NEAR(uv[0].x + uv[1].x, left + right, 1e-6f);
        EXPECT_FLOAT_EQ(uv[0].y, bottom);  // root at the bottom of the cell
        EXPECT_FLOAT_EQ(uv[1].y, bottom);
        EXPECT_NEAR(uv[34].y, bottom + 0.125f, 1e-6f);  // tip at its top
        EXPECT_NEAR(uv[35].y, bottom + 0.125f, 1e-6f);
    }
}

TEST_F(CustomLineRendererTest, StubbleUsesTheBottomStripAndInvisibleTheTransparentTexel) {
    line->SetShavedFrame(3);
    const auto& uv = line->uv();
    // Within column 3 of the strip, just inside its edges.
    EXPECT_NEAR(uv[0].x, 4.0f / 32.0f, 0.01f / 32.0f);
    EXPECT_LT(uv[0].x, 4.0f / 32.0f);
    EXPECT_NEAR(uv[1].x, 3.0f / 32.0f, 0.01f / 32.0f);
    EXPECT_GT(uv[1].x, 3.0f / 32.0f);
    EXPECT_FLOAT_EQ(uv[35].y, 17.0f / 32.0f / 18.0f);
    EXPECT_LT(uv[35].y, 1.0f / 32.0f);
    // Stubble of the first column is still stubble: no vertex on the razored texel (0, 0),
    // which the shader takes for a strand shaved off and moves out of view.
    line->SetShavedFrame(0);
    for (const Vector2& t : uv)
        EXPECT_FALSE(t.x <= 0.0f && t.y <= 0.0f) << t.x << ", " << t.y;
    line->isInvisible = true;
    line->SetShavedFrame(3);
    for (const Vector2& t : uv)
        EXPECT_EQ(t, Vector2(0.0f));
}

TEST_F(CustomLineRendererTest, StraightStrandAlongYPutsMinusSideLeftAndPlusSideRight) {
    Straight();
    line->UpdateMesh();
    for (int k = 0; k < line->vertexCount; ++k) {
        SCOPED_TRACE(k);
        const Vector3& minus = line->vertices()[std::size_t(2 * k)];
        const Vector3& plus = line->vertices()[std::size_t(2 * k + 1)];
        // The width field is the distance from the centre line to one edge, so this ribbon is 0.1
        // across.
        EXPECT_NEAR(minus.x, -0.05f, 1e-6f);
        EXPECT_NEAR(plus.x, 0.05f, 1e-6f);
        EXPECT_NEAR(minus.y, 0.1f * float(k), 1e-6f);
        EXPECT_NEAR(plus.y, 0.1f * float(k), 1e-6f);
    }
}

TEST_F(CustomLineRendererTest, InnerPointsUseTheMeanOfTheirTwoSegmentSides) {
    // A right-angle bend at point 1: up, then along +x.
    Straight();
    line->SetPosition(1, Vector3(0, 1, 0));
    for (int i = 2; i < line->vertexCount; ++i)
        line->SetPosition(i, Vector3(float(i - 1), 1, 0));
    line->UpdateMesh();
    // Vertex 3 is the plus side of point 1. The segment going up has its plus side at +x, the one
    // going right has it at -y. Their mean is scaled back to the full 0.05, giving (0.035,
    // -0.035); a plain average would pinch the corner to about 0.035.
    const Vector3 plus = line->vertices()[3] - Vector3(0, 1, 0);
    const float diag = 0.05f / std::sqrt(2.0f);
    EXPECT_NEAR(plus.x, diag, 1e-6f);
    EXPECT_NEAR(plus.y, -diag, 1e-6f);
}

TEST_F(CustomLineRendererTest, FlippedMirrorsTheTextureAndMovesNoVertex) {
    Straight();
    line->UpdateMesh();
    for (bool shaved : {false, true}) {
        SCOPED_TRACE(shaved);
        // Sets up either stubble or a curl frame with the current flipped value; the flag takes
        // effect only when the texture coordinates are written again.
        auto apply = [&] {
            shaved ? line->SetShavedFrame(2) : (line->index = 70, line->updateCurls());
        };
        line->flipped = false;
        apply();
        // Both arrays are copied, because the second apply overwrites them in place.
        const auto verticesBefore = line->vertices();
        const auto uvBefore = line->uv();
        line->flipped = true;
        apply();
        line->UpdateMesh();
        EXPECT_EQ(line->vertices(), verticesBefore);
        for (int k = 0; k < line->vertexCount; ++k) {
            EXPECT_EQ(line->uv()[std::size_t(2 * k)], uvBefore[std::size_t(2 * k + 1)]);
            EXPECT_EQ(line->uv()[std::size_t(2 * k + 1)], uvBefore[std::size_t(2 * k)]);
        }
    }
}

// A zero-length segment has no direction to build a side from, and normalising it would give NaN.
// Points 3 and 4 coincide here, as do points 11 to 17, so the tip has no usable segment and both
// its vertices fall on the point itself.
TEST_F(CustomLineRendererTest, CoincidentPointsGiveFiniteVerticesOnThePoint) {
    Straight();
    line->SetPosition(4, Vector3(0, 0.3f, 0));  // same as point 3
    for (int i = 12; i < line->vertexCount; ++i)
        line->SetPosition(i, Vector3(0, 1.1f, 0));  // the tail collapsed onto one spot
    line->UpdateMesh();
    for (const Vector3& v : line->vertices()) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    }
    EXPECT_EQ(line->vertices()[34], Vector3(0, 1.1f, 0));
    EXPECT_EQ(line->vertices()[35], Vector3(0, 1.1f, 0));
}

// The shared mesh has room for three strands of 36 vertices, and this strand is given the middle
// one, 36 to 71. The filler value 7 is one that the strand never writes, so any stray write before
// or after its slice shows.
TEST_F(CustomLineRendererTest, AfterMergingWritesOnlyItsOwnSliceOfTheSharedMesh) {
    auto shared = std::make_shared<engine::Mesh>();
    shared->vertices.assign(3 * 36, Vector3(7.0f));
    shared->uv.assign(3 * 36, Vector2(7.0f));
    shared->colors32.assign(3 * 36, Color32(7, 7, 7, 7));
    line->UseSharedMesh(shared, 36);
    Straight();
    line->UpdateMesh();
    line->updateCurls();
    line->SetColor(Color32{1, 2, 3}, Color32{1, 2, 3}, Color32{1, 2, 3}, Color32{1, 2, 3});
    for (int v = 0; v < 3 * 36; ++v) {
        const bool mine = v >= 36 && v < 72;
        SCOPED_TRACE(v);
        EXPECT_EQ(shared->vertices[std::size_t(v)] != Vector3(7.0f), mine);
        EXPECT_EQ(shared->uv[std::size_t(v)] != Vector2(7.0f), mine);
        EXPECT_EQ(shared->colors32[std::size_t(v)] == (Color32{1, 2, 3}), mine);
    }
}

// A bent strand: the rungs of neighbouring points are not parallel.
void Bend(CustomLineRenderer& line) {
    for (int i = 0; i < line.vertexCount; ++i) {
        const float a = 0.15f * float(i);
        line.SetPosition(i, Vector3(std::sin(a), 1.0f - std::cos(a), 0.0f) * 0.8f);
    }
}

// A lock is whole over its first half and narrows towards its tip; the texture coordinates
// narrow with it, so u stays an even ramp across every rung (the shader's lines along the lock
// would otherwise bend at each quad's diagonal). Stubble stands at the root at full width.
TEST_F(CustomLineRendererTest, ALockNarrowsTowardsItsTipAndItsTextureWithIt) {
    Bend(*line);
    const int n = line->vertexCount;
    for (const int frame : {6, 70})
        for (const bool flipped : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "frame " << frame << " flipped " << flipped);
            line->index = frame;
            line->flipped = flipped;
            line->updateCurls();  // moves the vertices itself: no UpdateMesh in between
            auto rung = [&](int k) {
                return glm::distance(line->vertices()[std::size_t(2 * k)],
                                     line->vertices()[std::size_t(2 * k + 1)]);
            };
            // A straight lock's ribbon keeps only the room it draws in; frizz the whole width.
            if (frame == 6) {
                EXPECT_GT(rung(0), 1.75f * line->width);
                EXPECT_LT(rung(0), 1.95f * line->width);
            } else {
                EXPECT_NEAR(rung(0), 2.0f * game::CustomLineRenderer::kFullReach * line->width,
                            1e-5f);
            }
            EXPECT_NEAR(rung(n / 2 - 1), rung(0), 1e-5f);
            EXPECT_LT(rung(n - 1), 0.5f * rung(n / 2));
            EXPECT_LT(rung(n - 1), rung(n - 2));
            const float middle = (float(frame % 32) + 0.5f) / 32.0f;
            for (int k = 0; k < n; ++k) {
                const float share = rung(k) / (2.0f * line->width);
                const float du = std::abs(line->uv()[std::size_t(2 * k)].x -
                                          line->uv()[std::size_t(2 * k + 1)].x);
                EXPECT_NEAR(du * 32.0f, share, 1e-4f) << k;
                EXPECT_NEAR(line->uv()[std::size_t(2 * k)].x + line->uv()[std::size_t(2 * k + 1)].x,
                            2.0f * middle, 1e-5f)
                    << k;
            }
        }
    for (const bool invisible : {false, true}) {
        line->isInvisible = invisible;
        line->SetShavedFrame(4);
        EXPECT_NEAR(glm::distance(line->vertices()[std::size_t(2 * n - 2)],
                                  line->vertices()[std::size_t(2 * n - 1)]),
                    2.0f * line->width, 1e-5f)
            << invisible;
    }
}

}  // namespace
