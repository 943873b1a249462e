/*
 * Builds meshes with ShapeBuilder and judges them by geometry instead of comparing them with
 * stored vertices: index range, winding, depth, colours at the extremes and total area. The two
 * table-driven tests give each row a fresh builder, call Finish for the mesh and read its
 * vertices, colors32 and triangles arrays by shared index. A triangle faces the viewer when the z
 * of its edges' cross product is not negative, which means counter-clockwise with x right and y
 * up. The last two tests check outline growth and the palette's colour changes on plain values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/art/palette.h"
#include "content/art/shape_builder.h"

namespace {

using content::Fill;
using content::Rim;
using content::ShapeBuilder;
using engine::Color32;
using engine::Vector2;

// The rim colour is also how the test below tells rim vertices from fill vertices, so no fill
// vertex may have it. A blend of kTop and kBottom keeps red at 50 or more, while kRimColor has red
// 10.
const Color32 kTop(250, 200, 100), kBottom(50, 20, 10), kRimColor(10, 10, 10);

struct ShapeCase {
    const char* name;
    std::function<void(ShapeBuilder&)> build;
    Vector2 halfSize;  // of the filled shape, centred on the origin
};

// Every shape: indices in range, triangles facing the viewer, the gradient's stops at the
// shape's own top and bottom, and the rim behind it, grown by its width.
TEST(ShapeBuilderTest, ShapesFaceTheViewerWithGradientAndRimBehind) {
    const Rim rim{0.05f, kRimColor};
    const Fill fill(kTop, kBottom);
    const Vector2 pts[] = {{-0.4f, -0.1f}, {0.0f, 0.1f}, {0.4f, -0.1f}};
    const ShapeCase cases[] = {
        {"ellipse",
         [&](ShapeBuilder& b) {
             // The ellipse takes its radii, so they equal halfSize as they stand.
             b.RimmedEllipse({0, 0}, {0.6f, 0.3f}, fill, rim, 1);
         },
         {0.6f, 0.3f}},
        {"capsule",
         [&](ShapeBuilder& b) {
             // The ends are the centres of the caps: 0.2 up to the centre plus the radius 0.1
             // gives the half height 0.3.
             b.RimmedCapsule({0, -0.2f}, {0, 0.2f}, 0.1f, fill, rim, 1);
         },
         {0.1f, 0.3f}},
        {"rounded rect",
         [&](ShapeBuilder& b) {
             // Here the size is the full one, so 1 by 0.5 gives halves of 0.5 and 0.25.
             b.RimmedRoundedRect({0, 0}, {1, 0.5f}, 0.1f, fill, rim, 1);
         },
         {0.5f, 0.25f}},
        {"stroke",
         [&](ShapeBuilder& b) { b.RimmedStroke(pts, 0.1f, fill, rim, 1); },
         {0.45f, 0.15f}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeBuilder b;
        c.build(b);
        auto mesh = b.Finish(c.name);
        // Fatal, because the loop over vertices below reads colors32 with the same index.
        ASSERT_EQ(mesh->colors32.size(), mesh->vertices.size());
        ASSERT_EQ(mesh->triangles.size() % 3, 0u);
        for (std::size_t i = 0; i < mesh->triangles.size(); i += 3) {
            // The index check has to come first and be fatal, since the next lines use these
            // indices to read vertices.
            for (int k = 0; k < 3; ++k)
                ASSERT_LT(mesh->triangles[i + k], mesh->vertices.size());
            const auto& a = mesh->vertices[mesh->triangles[i]];
            const auto& p = mesh->vertices[mesh->triangles[i + 1]];
            const auto& q = mesh->vertices[mesh->triangles[i + 2]];
            // The small negative allowance lets rounding and triangles of no area through; a
            // really flipped one falls well below it.
            EXPECT_GE(glm::cross(p - a, q - a).z, -1e-7f) << "triangle " << i / 3;
        }
        float fillTop = -1e9f, fillBottom = 1e9f, rimTop = -1e9f;
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            const auto& v = mesh->vertices[i];
            // Rim vertices are checked for depth and height only, then skipped, so they can't
            // widen the fill's own extremes.
            if (mesh->colors32[i] == kRimColor) {
                EXPECT_FLOAT_EQ(v.z, 1.0f - ShapeBuilder::kRimDepth);
                rimTop = std::max(rimTop, v.y);
                continue;
            }
            EXPECT_FLOAT_EQ(v.z, 1.0f);
            // Only vertices at the very top or bottom must carry a pure stop colour; those between
            // may have any blend.
            if (v.y >= c.halfSize.y - 1e-4f) {
                EXPECT_EQ(mesh->colors32[i], kTop) << "top stop at the top";
            }
            if (v.y <= -c.halfSize.y + 1e-4f) {
                EXPECT_EQ(mesh->colors32[i], kBottom) << "bottom stop at the bottom";
            }
            fillTop = std::max(fillTop, v.y);
            fillBottom = std::min(fillBottom, v.y);
        }
        EXPECT_NEAR(fillTop, c.halfSize.y, 1e-3f);
        EXPECT_NEAR(fillBottom, -c.halfSize.y, 1e-3f);
        // For the ellipse this is 0.3 + 0.05 = 0.35.
        EXPECT_NEAR(rimTop, c.halfSize.y + rim.width, 2e-3f) << "rim grown by its width";
    }
}

// A fill's triangles must tile its outline: all facing the viewer and adding up to its area (a
// missing, doubled or flipped triangle shows as a gap or a hole in the shape).
TEST(ShapeBuilderTest, FilledOutlinesAreTiledExactly) {
    // The outlines written out here wind counter-clockwise, which makes the signed area below
    // positive.
    const std::vector<Vector2> triangle = {{0, 0}, {1, 0}, {0, 1}};
    const std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<Vector2> pentagon = {{0, 0}, {2, 0}, {3, 1}, {1, 2}, {-1, 1}};
    // The points (1, 0) and (1, 1) lie in the middle of straight edges, so a triangle made of
    // three neighbours there would have no area.
    const std::vector<Vector2> withStraightRun = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}};
    // The inner corners at 0.3 turn inward, so a plain fan from one tip would not do. Its area is
    // 1.2: eight edges, each adding 0.15.
    const std::vector<Vector2> star = {{0, -1}, {0.3f, -0.3f}, {1, 0},  {0.3f, 0.3f},
                                       {0, 1},  {-0.3f, 0.3f}, {-1, 0}, {-0.3f, -0.3f}};
    const struct {
        const char* name;
        std::vector<Vector2> outline;
    } cases[] = {
        {"triangle", triangle},
        {"square", square},
        {"pentagon (odd)", pentagon},
        {"straight run", withStraightRun},
        {"ellipse", ShapeBuilder::EllipseOutline({0, 0}, {2.0f, 1.0f})},
        {"capsule", ShapeBuilder::CapsuleOutline({0, -1}, {0, 1}, 0.5f)},
        {"rounded rect", ShapeBuilder::RoundedRectOutline({0, 0}, {3, 2}, 0.4f)},
        {"star (not convex)", star},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeBuilder b;
        b.Polygon(c.outline, Fill(kTop), 0.0f);
        auto mesh = b.Finish(c.name);
        // The expected area comes from the outline alone by the shoelace sum, with the modulus
        // closing the last edge back to the first point. The pentagon gives 5.
        double area = 0.0;
        for (std::size_t i = 0; i < c.outline.size(); ++i) {
            const Vector2 p = c.outline[i], q = c.outline[(i + 1) % c.outline.size()];
            area += 0.5 * (double(p.x) * q.y - double(q.x) * p.y);
        }
        double tiled = 0.0;
        for (std::size_t i = 0; i < mesh->triangles.size(); i += 3) {
            const auto& a = mesh->vertices[mesh->triangles[i]];
            const auto& p = mesh->vertices[mesh->triangles[i + 1]];
            const auto& q = mesh->vertices[mesh->triangles[i + 2]];
            const double twice = glm::cross(p - a, q - a).z;
            EXPECT_GE(twice, -1e-6) << "triangle " << i / 3 << " faces away";
            tiled += 0.5 * twice;
        }
        // The tolerance grows with the shape, 5e-4 for the pentagon's area of 5, and needs a
        // positive area to mean anything.
        EXPECT_NEAR(tiled, area, 1e-4 * area);
    }
}

// Moving each edge out by 0.1 takes a corner from 1 to 1.1 on both axes. A direction taken from
// the winding alone would give 0.9 for one of the two orders, and std::abs lets one check serve
// all four corners.
TEST(ShapeBuilderTest, GrowPushesAnOutlineOutwardWhicheverWayItWinds) {
    std::vector<Vector2> square = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (bool reversed : {false, true}) {
        auto outline = square;
        if (reversed) std::reverse(outline.begin(), outline.end());
        for (const Vector2& p : ShapeBuilder::Grow(outline, 0.1f)) {
            EXPECT_NEAR(std::abs(p.x), 1.1f, 1e-4f);
            EXPECT_NEAR(std::abs(p.y), 1.1f, 1e-4f);
        }
    }
}

// Half of 200, 100, 50 is 100, 50, 25, and lightening by 1 reaches white whatever the start. The
// alphas 128 and 7 must come through unchanged.
TEST(PaletteTest, DarkenAndLightenKeepHueAndAlpha) {
    Color32 c = content::palette::Darken({200, 100, 50, 128}, 0.5f);
    EXPECT_EQ(c, Color32(100, 50, 25, 128));
    EXPECT_EQ(content::palette::Lighten({0, 100, 255, 7}, 1.0f), Color32(255, 255, 255, 7));
}

}  // namespace
