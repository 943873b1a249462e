#include "content/hair/hair_atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/installed_data.h"
#include "engine/resources/picture_reader.h"

namespace content {

using engine::Color32;
using engine::Vector2;

namespace {

// One drawn pass of a strand: the distance field of a union of tapered capsules, with the signed
// offset across the strand at the nearest capsule for shading.
struct Layer {
    int w = 0, h = 0;
    std::vector<float> field;   // distance to the edge; negative inside
    std::vector<float> across;  // -1..1 from one edge to the other

    Layer(int width, int height)
        : w(width),
          h(height),
          field(std::size_t(width * height), 1e9f),
          across(std::size_t(width * height), 0.0f) {}

    // Capsule from a (radius ra) to b (radius rb), in cell pixels with y up.
    void Segment(Vector2 a, Vector2 b, float ra, float rb) {
        const float r = std::max(ra, rb) + 1.5f;
        const int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - r)));
        const int x1 = std::min(w - 1, int(std::ceil(std::max(a.x, b.x) + r)));
        const int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - r)));
        const int y1 = std::min(h - 1, int(std::ceil(std::max(a.y, b.y) + r)));
        const Vector2 ab = b - a;
        const float len2 = std::max(glm::dot(ab, ab), 1e-6f);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vector2 q(float(x) + 0.5f, float(y) + 0.5f);
                const float t = std::clamp(glm::dot(q - a, ab) / len2, 0.0f, 1.0f);
                const Vector2 rel = q - (a + ab * t);
                const float radius = ra + (rb - ra) * t;
                const float reach = radius + 1.0f;  // past it a texel is clear of this capsule
                const float dist2 = glm::dot(rel, rel);
                if (dist2 > reach * reach) continue;
                const float dist = std::sqrt(dist2);
                const float d = dist - radius;
                const std::size_t i = std::size_t(y * w + x);
                if (d < field[i]) {
                    field[i] = d;
                    const float side = ab.x * rel.y - ab.y * rel.x >= 0.0f ? 1.0f : -1.0f;
                    across[i] = std::clamp(side * dist / std::max(radius, 0.5f), -1.0f, 1.0f);
                }
            }
    }
};

float Smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Small deterministic hash in 0..1, so frames that neighbour each other share their jitter.
float Hash(int k, int salt) {
    std::uint32_t x = std::uint32_t(k) * 747796405u + std::uint32_t(salt) * 2891336453u + 1u;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return float(x & 0xFFFFFFu) / float(0xFFFFFF);
}

// Grey value of the strand at a signed offset across it: a lighter streak off the middle, faint
// fibres along it and a soft darker rim.
float Shade(float a, float dim) {
    float v = 0.9f - 0.2f * a * a;
    v += 0.1f * std::exp(-((a + 0.35f) / 0.18f) * ((a + 0.35f) / 0.18f));
    v *= 0.95f + 0.05f * std::cos(a * 9.0f);
    v *= 1.0f - 0.18f * Smoothstep(0.72f, 1.0f, std::fabs(a));
    return std::clamp(v * dim, 0.0f, 1.0f);
}

constexpr float kEmptyGrey = 0.6f;  // colour under transparent texels, so filtering adds no halo

void Composite(HairAtlas& atlas, int cellX, int cellY, const Layer& layer, float dim) {
    for (int y = 0; y < layer.h; ++y)
        for (int x = 0; x < layer.w; ++x) {
            const std::size_t i = std::size_t(y * layer.w + x);
            const float cover = std::clamp(0.5f - layer.field[i], 0.0f, 1.0f);
            if (cover <= 0.0f) continue;
            Color32& out = atlas.pixels[std::size_t((cellY + y) * atlas.width + cellX + x)];
            const float srcA = cover, dstA = float(out.a) / 255.0f;
            const float v = Shade(layer.across[i], dim);
            const float outA = srcA + dstA * (1.0f - srcA);
            const float dstV = float(out.r) / 255.0f;
            const float outV = (v * srcA + dstV * dstA * (1.0f - srcA)) / outA;
            const auto g = std::uint8_t(std::lround(outV * 255.0f));
            out = Color32(g, g, g, std::uint8_t(std::lround(outA * 255.0f)));
        }
}

// Radius of a strand of base radius r at height s (0 root .. 1 tip): full at the root, tapering
// to a rounded point at the tip.
float Taper(float r, float s) {
    return r * (1.0f - 0.6f * Smoothstep(0.45f, 1.0f, s));
}

constexpr float kTipMargin = 4.0f;  // pixels left clear above the tip

// Curl c in 0..1: a coil seen slightly from above, front turns over back turns.
void DrawCurl(HairAtlas& atlas, int cellX, int cellY, float c) {
    const float W = HairAtlas::kCellWidth, H = HairAtlas::kCellHeight;
    const float radius = 12.5f - 7.0f * c;
    const float amplitude = (W * 0.5f - radius - 1.5f) * Smoothstep(0.0f, 0.35f, c);
    const float turns = 5.5f * c;
    const float tilt = 0.9f * c;  // how far the coil's depth shows as height: loops when large
    const float len = H - kTipMargin - Taper(radius, 1.0f);
    // The coil crosses itself once its depth swing outruns its climb per turn; before that it is
    // a wave with no far side to show.
    const float crossing =
        turns > 0.0f ? (tilt * amplitude * 0.5f) / (len / (2.0f * engine::kPi * turns)) : 0.0f;
    const bool layered = crossing > 0.6f;
    Layer back{int(W), int(H)}, front{int(W), int(H)};
    const int steps = 200;
    Vector2 prev(0.0f);
    float prevR = 0.0f, prevZ = 1.0f;
    for (int k = 0; k <= steps; ++k) {
        const float s = float(k) / float(steps);
        const float phase = 2.0f * engine::kPi * turns * s;
        const float a =
            amplitude * Smoothstep(0.0f, 0.12f, s);  // the root leaves the head straight
        const float z = std::cos(phase);
        const Vector2 q(W * 0.5f + a * std::sin(phase), s * len + tilt * a * (z - 1.0f) * 0.5f);
        // A flat root: start below the cell so the strand meets its bottom edge at full width.
        const Vector2 at = k == 0 ? Vector2(q.x, -radius) : q;
        const float r = Taper(radius, s);
        if (k > 0)
            (layered && std::min(z, prevZ) < 0.0f ? back : front).Segment(prev, at, prevR, r);
        prev = at, prevR = r, prevZ = z;
    }
    Composite(atlas, cellX, cellY, back, 1.0f - 0.28f * Smoothstep(0.6f, 1.0f, crossing));
    Composite(atlas, cellX, cellY, front, 1.0f);
}

// Frizz f in 0..1: a zig-zag that gets faster, wider and more uneven, with a few stray hairs.
void DrawFrizz(HairAtlas& atlas, int cellX, int cellY, float f) {
    const float W = HairAtlas::kCellWidth, H = HairAtlas::kCellHeight;
    const float radius = 12.5f - 8.0f * f;
    const float amplitude = (W * 0.5f - radius - 1.5f) * Smoothstep(0.0f, 0.3f, f);
    const float zigs = 12.0f * f;
    const float len = H - kTipMargin - Taper(radius, 1.0f);
    Layer strand{int(W), int(H)}, strays{int(W), int(H)};
    const int steps = 200;
    Vector2 prev(0.0f);
    float prevR = 0.0f;
    for (int k = 0; k <= steps; ++k) {
        const float s = float(k) / float(steps);
        const float phase = zigs * s;
        const int corner = int(std::floor(phase));
        const float frac = phase - float(corner);
        // Each corner has its own reach; the wave runs straight between corners.
        auto reach = [&](int n) {
            const float side = (n % 2 == 0) ? 1.0f : -1.0f;
            return side * (1.0f - 0.55f * f * Hash(n, 1));
        };
        const float x = reach(corner) + (reach(corner + 1) - reach(corner)) * frac;
        const float a = amplitude * Smoothstep(0.0f, 0.1f, s);
        const float wobble = 2.5f * f * (Hash(corner, 2) - 0.5f) * std::sin(engine::kPi * frac);
        const Vector2 q(W * 0.5f + a * x, s * len + wobble);
        const Vector2 at = k == 0 ? Vector2(q.x, -radius) : q;
        const float r = Taper(radius, s);
        if (k > 0) strand.Segment(prev, at, prevR, r);
        prev = at, prevR = r;
    }
    // Flyaways: thin short hairs leaving the strand at a few heights once it is frizzy enough.
    const int strayCount = int(f * 7.0f);
    for (int n = 0; n < strayCount; ++n) {
        const float s = 0.2f + 0.7f * Hash(n, 3);
        const float side = n % 2 == 0 ? 1.0f : -1.0f;
        const Vector2 from(W * 0.5f + side * 2.0f, s * len);
        const Vector2 to(W * 0.5f + side * (W * 0.5f - 2.0f),
                         s * len + (6.0f + 10.0f * Hash(n, 4)) * f);
        strays.Segment(from, to, 1.4f, 0.8f);
    }
    Composite(atlas, cellX, cellY, strays, 0.8f);
    Composite(atlas, cellX, cellY, strand, 1.0f);
}

// Stubble column k, in a strip 32 pixels tall: one short, soft, rounded bristle tuft at the root
// that stands taller with k (regrowth). On screen a stubble ribbon is a narrow dash at its root,
// so detail across the cell is lost; a solid tuft makes each shaved strand a dark dot of stubble
// along the hairline. Drawn darker than the strands, so stubble of any hair colour shows on light
// and on dark skin.
void DrawStubble(HairAtlas& atlas, int column) {
    const float W = HairAtlas::kCellWidth, H = float(HairAtlas::kStubbleHeight);
    const float grown = std::min(float(column) / 10.0f, 1.0f);
    // Kept off the cell's sides, so the texel at (0, 0) and the neighbouring columns stay clear.
    const float r = 0.28f * W;
    const float top = 5.0f + (H - 14.0f) * grown;
    Layer tuft{int(W), int(H)};
    tuft.Segment(Vector2(0.5f * W, 6.0f), Vector2(0.5f * W, std::max(top, 6.0f)), r, 0.6f * r);
    Composite(atlas, column * HairAtlas::kCellWidth, 0, tuft, 0.55f);
}

}  // namespace

namespace {
// A run that ends before anything took the atlas (one that never opened the salon) stops the
// drawing at the next cell rather than waiting for all of it.
struct Background {
    std::atomic<bool> cancel{false};
    std::future<HairAtlas> pending;
    ~Background() {
        cancel = true;
        if (pending.valid()) pending.wait();
    }
};
Background& Pending() {
    static Background background;
    return background;
}
}  // namespace

HairAtlas HairAtlas::ReadBaked() {
    HairAtlas atlas;
    const std::string& folder = engine::InstalledData::Folder();
    if (folder.empty()) return atlas;
    const std::string path = folder + "/" + kBakedFile;
    if (!std::filesystem::exists(path)) return atlas;
    engine::PictureResult read = engine::PictureReader::ReadFile(path);
    if (!read.ok() || read.picture.width != kWidth || read.picture.height != kHeight) {
        const std::string why = !read.ok() ? read.error
                                           : std::to_string(read.picture.width) + "x" +
                                                 std::to_string(read.picture.height) + " pixels";
        engine::Log::Warning("[hair] the atlas at " + path + " does not serve (" + why +
                             "); drawing it");
        return atlas;
    }
    atlas.pixels = std::move(read.picture.pixels);
    return atlas;
}

void HairAtlas::PrepareInBackground() {
#ifdef __EMSCRIPTEN__
    return;  // the browser build has no threads: TakePrepared draws the atlas then
#endif
    const std::string& folder = engine::InstalledData::Folder();
    if (!folder.empty() && std::filesystem::exists(folder + "/" + kBakedFile)) return;
    Background& b = Pending();
    if (b.pending.valid()) return;
    b.pending = std::async(std::launch::async, [&b] { return Draw(&b.cancel); });
}

HairAtlas HairAtlas::TakePrepared() {
    if (Pending().pending.valid()) return Pending().pending.get();
    if (HairAtlas baked = ReadBaked(); !baked.pixels.empty()) return baked;
    return Make();
}

HairAtlas HairAtlas::Make() {
    return Draw(nullptr);
}

HairAtlas HairAtlas::Draw(const std::atomic<bool>* cancel) {
    HairAtlas atlas;
    const auto grey = std::uint8_t(kEmptyGrey * 255.0f);
    atlas.pixels.assign(std::size_t(kWidth * kHeight), Color32(grey, grey, grey, 0));
    for (int frame = 0; frame < 128; ++frame) {
        if (cancel && *cancel) return atlas;
        const int column = frame % 32, row = frame / 32;  // rows count from the top
        const int cellX = column * kCellWidth;
        const int cellY = kHeight - (row + 1) * kCellHeight;
        const float amount = float(frame % 64) / 63.0f;
        if (frame < 64)
            DrawCurl(atlas, cellX, cellY, amount);
        else
            DrawFrizz(atlas, cellX, cellY, amount);
    }
    // The bottom texel row of every frame cell stays clear: a strand's tip samples the edge it
    // shares with the cell above, whose root would otherwise bleed in as a line.
    for (int row = 0; row < 4; ++row) {
        const int y = kHeight - (row + 1) * kCellHeight;
        for (int x = 0; x < kWidth; ++x)
            atlas.pixels[std::size_t(y * kWidth + x)] = Color32(grey, grey, grey, 0);
    }
    for (int column = 0; column < 32; ++column)
        DrawStubble(atlas, column);
    atlas.pixels[0] = Color32(grey, grey, grey, 0);
    return atlas;
}

}  // namespace content
