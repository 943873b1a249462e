/*
 * Draws a GameObject tree into an image on the CPU. Collect flattens the active objects' shapes,
 * and on request a preview of each hair strand, into one list of world-space triangles. Rasterize
 * sorts that list back to front, blends it into a buffer twice the size of the picture and
 * averages the buffer down; Strip and WritePng then join and save the results. There is no depth
 * buffer, so what covers what rests on the sort alone, with larger z nearer the viewer.
 */
#include "content/characters/soft_raster.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "content/art/shape_attach.h"
#include "game/salon/hair_info.h"

namespace tests {

using engine::Color32;
using engine::Vector3;

namespace {

// A triangle in world space with a colour per corner. z is the one depth it is sorted by, and
// order is its place in the collected list, which settles ties.
struct Tri {
    Vector3 p[3];
    Color32 c[3];
    float z;
    int order;
};

// Appends the triangles of go and everything below it. An inactive object ends the walk there, so
// its children are left out with it.
void Collect(engine::GameObject* go, const RasterView& view, std::vector<Tri>& out) {
    if (!go->activeInHierarchy()) return;
    const engine::Matrix4x4& m = go->transform()->localToWorldMatrix();
    if (auto mesh = content::GetShape(go)) {
        // Testing i + 2 leaves out an incomplete group at the end instead of reading past the
        // indices.
        for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
            Tri t;
            float z = 0;
            for (int k = 0; k < 3; ++k) {
                std::uint32_t idx = mesh->triangles[i + k];
                t.p[k] = engine::matrix::MultiplyPoint3x4(m, mesh->vertices[idx]);
                t.c[k] = mesh->colors32[idx];
                z += t.p[k].z;
            }
            // The mean of the corners: depths 0, 0 and 0.3 sort as 0.1. The whole triangle moves
            // as one, so two that pass through each other are not split.
            t.z = z / 3.0f;
            t.order = int(out.size());
            out.push_back(t);
        }
    }
    if (auto* info = go->GetComponent<game::HairInfo>(); info && view.strandPreviewLength > 0) {
        // Local frame: x across (scaled to the width), y along the strand.
        float L = view.strandPreviewLength;
        // The strand is a quad that narrows from its full width at the root to 0.7 of it at the
        // tip: an x scale of 0.2 gives 0.2 and 0.14.
        Vector3 a = engine::matrix::MultiplyPoint3x4(m, {-0.5f, 0, 0});
        Vector3 b = engine::matrix::MultiplyPoint3x4(m, {0.5f, 0, 0});
        Vector3 c = engine::matrix::MultiplyPoint3x4(m, {0.35f, L, 0});
        Vector3 d = engine::matrix::MultiplyPoint3x4(m, {-0.35f, L, 0});
        Color32 r = info->rootColor, tip = info->tipColor;
        // Both halves get the same depth and consecutive orders, so no other triangle can be
        // sorted in between them.
        float z = (a.z + c.z) * 0.5f;
        out.push_back({{a, b, c}, {r, r, tip}, z, int(out.size())});
        out.push_back({{a, c, d}, {r, tip, tip}, z, int(out.size())});
    }
    // Children come after their parent, so at equal depth a child is drawn over it.
    for (engine::Transform* child : go->transform()->children())
        Collect(child->gameObject(), view, out);
}

// Twice the signed area of the triangle a, b, p: zero when p is on the line through a and b, with
// the sign telling the side. For (0, 0), (2, 0) and (0, 1) it is 2.
float Edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

RasterImage Rasterize(engine::GameObject* root, const RasterView& view) {
    std::vector<Tri> tris;
    Collect(root, view, tris);
    // Blending needs what lies behind to be in the buffer already, so the farthest triangles come
    // first.
    std::stable_sort(tris.begin(), tris.end(), [](const Tri& a, const Tri& b) {
        return a.z < b.z || (a.z == b.z && a.order < b.order);
    });
    // Each output pixel is the mean of ss by ss samples. The division by 4 at the end is ss * ss,
    // so the two must change together.
    const int ss = 2, W = view.width * ss, H = view.height * ss;
    std::vector<float> buf(std::size_t(W) * H * 3);
    for (int i = 0; i < W * H; ++i) {
        buf[i * 3] = view.background.r;
        buf[i * 3 + 1] = view.background.g;
        buf[i * 3 + 2] = view.background.b;
    }
    // Maps world to buffer pixels and flips y, as row 0 is the top. With left -1, right 1 and W
    // 200, x = 0 lands at 100. The view's width and height must not be zero.
    auto toPx = [&](const Vector3& p) {
        return engine::Vector2((p.x - view.left) / (view.right - view.left) * W,
                               (view.top - p.y) / (view.top - view.bottom) * H);
    };
    for (const Tri& t : tris) {
        engine::Vector2 q[3] = {toPx(t.p[0]), toPx(t.p[1]), toPx(t.p[2])};
        float area = Edge(q[0].x, q[0].y, q[1].x, q[1].y, q[2].x, q[2].y);
        // A triangle seen edge-on covers nothing, and the weights below divide by its area.
        if (std::abs(area) < 1e-9f) continue;
        // The bounding box is clamped to the buffer, so a triangle wholly outside it leaves an
        // empty loop.
        int x0 = std::max(0, int(std::floor(std::min({q[0].x, q[1].x, q[2].x}))));
        int x1 = std::min(W - 1, int(std::ceil(std::max({q[0].x, q[1].x, q[2].x}))));
        int y0 = std::max(0, int(std::floor(std::min({q[0].y, q[1].y, q[2].y}))));
        int y1 = std::min(H - 1, int(std::ceil(std::max({q[0].y, q[1].y, q[2].y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                // Each weight is the share of the area opposite its corner. Dividing by the signed
                // area makes the weights positive inside for either winding, so triangles facing
                // away are drawn too.
                float w0 = Edge(q[1].x, q[1].y, q[2].x, q[2].y, px, py) / area;
                float w1 = Edge(q[2].x, q[2].y, q[0].x, q[0].y, px, py) / area;
                float w2 = 1.0f - w0 - w1;
                // A sample exactly on an edge has weight 0 and counts as inside, so neighbours
                // leave no gap along it.
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                float* d = &buf[(std::size_t(y) * W + x) * 3];
                // Alpha is blended between the corners like the colours, then moves the buffer
                // that far towards the new colour: 200 over 50 at alpha 0.5 gives 125.
                float a = (w0 * t.c[0].a + w1 * t.c[1].a + w2 * t.c[2].a) / 255.0f;
                d[0] += (w0 * t.c[0].r + w1 * t.c[1].r + w2 * t.c[2].r - d[0]) * a;
                d[1] += (w0 * t.c[0].g + w1 * t.c[1].g + w2 * t.c[2].g - d[1]) * a;
                d[2] += (w0 * t.c[0].b + w1 * t.c[1].b + w2 * t.c[2].b - d[2]) * a;
            }
    }
    RasterImage img;
    img.width = view.width;
    img.height = view.height;
    img.pixels.resize(std::size_t(img.width) * img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Adds up the four samples per channel; a sum of 62 gives 15.5, and the added 0.5
            // rounds it to 16.
            float s[3] = {0, 0, 0};
            for (int dy = 0; dy < ss; ++dy)
                for (int dx = 0; dx < ss; ++dx)
                    for (int k = 0; k < 3; ++k)
                        s[k] += buf[((std::size_t(y) * ss + dy) * W + x * ss + dx) * 3 + k];
            img.pixels[std::size_t(y) * img.width + x] =
                Color32(std::uint8_t(s[0] / 4 + 0.5f), std::uint8_t(s[1] / 4 + 0.5f),
                        std::uint8_t(s[2] / 4 + 0.5f), 255);
        }
    return img;
}

// The strip is as wide as all images together and as high as the tallest. Images line up at the
// top, with white left below shorter ones; an empty list gives an image of size 0 by 0.
RasterImage Strip(const std::vector<RasterImage>& images) {
    RasterImage out;
    for (const auto& i : images) {
        out.width += i.width;
        out.height = std::max(out.height, i.height);
    }
    out.pixels.assign(std::size_t(out.width) * out.height, Color32(255, 255, 255, 255));
    int x0 = 0;
    for (const auto& i : images) {
        for (int y = 0; y < i.height; ++y)
            for (int x = 0; x < i.width; ++x)
                out.pixels[std::size_t(y) * out.width + x0 + x] = i.At(x, y);
        x0 += i.width;
    }
    return out;
}

// The row stride of width * 4 needs pixels packed without gaps, four bytes each. stb returns 0
// when writing fails, which becomes false here.
bool RasterImage::WritePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

}  // namespace tests
