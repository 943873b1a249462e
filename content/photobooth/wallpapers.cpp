/*
 * Paints six wallpapers from flat shapes, or takes them ready-made from the data folder.
 * RegisterWallpapers hands the resource system one maker for each number; such a maker runs
 * LoadWallpaper, which tries ReadBaked first and falls back to PaintWallpaper, and that picks a
 * painter function from a table. Each painter lays a gradient over the whole picture and then adds
 * shapes back to front, so the order of its calls is the layering. Positions of scattered shapes
 * come from a generator with a fixed seed for each painter, so adding or moving a draw shifts
 * everything scattered after it.
 */
#include "content/photobooth/wallpapers.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "content/art/palette.h"
#include "content/photobooth/picture_painter.h"
#include "engine/core/log.h"
#include "engine/platform/installed_data.h"
#include "engine/render/texture2d.h"
#include "engine/resources/picture_reader.h"
#include "engine/resources/resources.h"

namespace content {

namespace {

using engine::Color32;
using engine::Vector2;
namespace pal = palette;

constexpr int W = kWallpaperWidth, H = kWallpaperHeight;
// Scattered things come as thickly as they were first drawn on a 640 x 480 wallpaper.
constexpr int Scattered(int onTheFirstWallpaper) {
    // Multiplies before dividing, so the fraction is dropped once, at the end: at 640 x 768 the
    // factor is 1.6, and 60 becomes 96 while 16 becomes 25 (from 25.6).
    return onTheFirstWallpaper * W * H / (640 * 480);
}

// A small fixed-seed generator, so every run paints the same wallpaper.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    // Steps a linear congruential generator that relies on unsigned wrap-around. The low 8 bits
    // are dropped because they vary least, and the remaining 24 fit a float exactly, so the result
    // is at least 0 and below 1.
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / float(1u << 24);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
    // The braces fix the order of the two draws, x before y; a call in parentheses would leave it
    // to the compiler.
    Vector2 Point() { return {Range(0.0f, float(W)), Range(0.0f, float(H))}; }

private:
    std::uint32_t state_;
};

constexpr Color32 kSunYellow{0xFF, 0xD1, 0x66};
constexpr Color32 kDeepSpace{0x2E, 0x2A, 0x5C};
constexpr Color32 kOrange{0xF6, 0x9A, 0x4C};
constexpr Color32 kSand{0xF4, 0xD9, 0x9C};

void Stars(PicturePainter& p) {
    p.VerticalGradient(pal::Lighten(pal::kAccentBlue, 0.15f),
                       pal::Lighten(pal::kAccentBlue, 0.55f));
    Scatter s(11);
    for (int i = 0; i < Scattered(60); ++i)
        p.Disc(s.Point(), s.Range(1.5f, 3.0f), pal::WithAlpha(pal::kWhite, 200));
    for (int i = 0; i < Scattered(16); ++i) {
        const Vector2 c = s.Point();
        const float r = s.Range(18.0f, 38.0f);
        const float turn = s.Range(-20.0f, 20.0f);
        // A faint copy 2 pixels right and 3 down goes first, so the yellow star covers all but a
        // sliver that reads as its shadow.
        p.Star(c + Vector2(2.0f, -3.0f), r, r * 0.5f, 5, turn, pal::WithAlpha(pal::kInk, 40));
        p.Star(c, r, r * 0.5f, 5, turn, kSunYellow);
        p.Disc(c + Vector2(-r * 0.2f, r * 0.25f), r * 0.12f, pal::WithAlpha(pal::kWhite, 170));
    }
}

void Stripes(PicturePainter& p) {
    p.VerticalGradient(pal::Lighten(pal::kAccentPink, 0.7f), pal::Lighten(pal::kAccentPink, 0.6f));
    // Each band leans 0.6 H, about 461 pixels, to the right on its way up. The start at i = -6 (x
    // = -480) is what fills the top left corner, where that band arrives at x = -19; starting at 0
    // would leave a bare triangle.
    for (int i = -6; i < 12; ++i) {
        const Vector2 a(float(i) * 80.0f, 0.0f);
        p.Band(a, a + Vector2(H * 0.6f, float(H)), 34.0f, pal::kAccentPink);
        // The thin white line runs half of the 80 pixel spacing further on, midway between two
        // pink bands.
        p.Band(a + Vector2(40.0f, 0.0f), a + Vector2(40.0f + H * 0.6f, float(H)), 6.0f,
               pal::WithAlpha(pal::kWhite, 220));
    }
    Scatter s(23);
    for (int i = 0; i < Scattered(14); ++i)
        p.Disc(s.Point(), s.Range(6.0f, 11.0f), pal::WithAlpha(pal::kMirrorFrame, 230));
}

void Beach(PicturePainter& p) {
    p.VerticalGradient(pal::Lighten(pal::kAccentBlue, 0.35f), pal::Lighten(pal::kAccentBlue, 0.8f));
    // The pale, larger disc goes under the sun and shows as a 16 pixel halo round it.
    p.Disc({W * 0.78f, H * 0.78f}, 62.0f, pal::WithAlpha(pal::Lighten(kSunYellow, 0.6f), 120));
    p.Disc({W * 0.78f, H * 0.78f}, 46.0f, kSunYellow);
    // Two soft clouds.
    for (Vector2 c : {Vector2(W * 0.22f, H * 0.8f), Vector2(W * 0.5f, H * 0.68f)}) {
        p.Disc(c, 26.0f, pal::kWhite);
        p.Disc(c + Vector2(30.0f, -6.0f), 20.0f, pal::kWhite);
        p.Disc(c + Vector2(-28.0f, -8.0f), 18.0f, pal::kWhite);
    }
    // The sea, its waves and the sand.
    p.Ellipse({W * 0.5f, -H * 0.55f}, {W * 1.2f, H * 1.0f}, 0.0f, pal::kAccentBlue);
    // Little white crests on the waves.
    for (int i = 0; i < 7; ++i)
        p.Ellipse(
            {float(i) * 100.0f + 20.0f + float(i % 2) * 40.0f, H * (0.34f - 0.05f * float(i % 2))},
            {26.0f, 5.0f}, 0.0f, pal::WithAlpha(pal::kWhite, 190));
    // The sand's crest is at 0.25 H (-0.95 H + 1.2 H) and the sea's at 0.45 H, so painting the
    // sand second leaves a strip of sea above it.
    p.Ellipse({W * 0.5f, -H * 0.95f}, {W * 1.1f, H * 1.2f}, 0.0f, kSand);
    p.Disc({W * 0.2f, H * 0.12f}, 9.0f, pal::kAccentPink);  // shells
    p.Disc({W * 0.63f, H * 0.08f}, 7.0f, pal::kWhite);
    p.Star({W * 0.85f, H * 0.14f}, 20.0f, 9.0f, 5, 10.0f, kOrange);  // a starfish
}

void Space(PicturePainter& p) {
    p.VerticalGradient(kDeepSpace, pal::Mix(kDeepSpace, pal::kAccentBlue, 0.35f));
    Scatter s(37);
    for (int i = 0; i < Scattered(110); ++i)
        p.Disc(s.Point(), s.Range(1.0f, 2.6f), pal::WithAlpha(pal::kWhite, 220));
    for (int i = 0; i < Scattered(8); ++i)
        p.Star(s.Point(), 9.0f, 3.5f, 4, s.Range(0.0f, 45.0f), kSunYellow);
    // A ringed planet, a little green one and the moon.
    const Vector2 big(W * 0.3f, H * 0.62f);
    // The ring takes two ellipses with the planet between them: this one is painted before the
    // disc, which hides its middle, and the slimmer one after it passes in front.
    p.Ellipse(big, {96.0f, 20.0f}, -15.0f, pal::WithAlpha(pal::kMirrorFrame, 200));
    p.Disc(big, 58.0f, kOrange);
    p.Disc(big + Vector2(-18.0f, 18.0f), 18.0f, pal::Lighten(kOrange, 0.3f));
    p.Ellipse(big + Vector2(0.0f, -6.0f), {92.0f, 9.0f}, -15.0f, pal::kMirrorFrame);
    p.Disc({W * 0.78f, H * 0.3f}, 34.0f, pal::kAccentGreen);
    p.Disc({W * 0.78f - 10.0f, H * 0.3f + 10.0f}, 9.0f, pal::Lighten(pal::kAccentGreen, 0.35f));
    p.Disc({W * 0.86f, H * 0.8f}, 22.0f, pal::Lighten(pal::kGrey, 0.3f));
    p.Disc({W * 0.86f - 6.0f, H * 0.8f + 4.0f}, 5.0f, pal::kGrey);
}

void Flowers(PicturePainter& p) {
    p.VerticalGradient(pal::Lighten(pal::kAccentGreen, 0.5f),
                       pal::Lighten(pal::kAccentGreen, 0.3f));
    Scatter s(53);
    const Color32 petals[] = {pal::kAccentPink, pal::kWhite, kOrange,
                              pal::Lighten(pal::kAccentBlue, 0.3f)};
    for (int i = 0; i < Scattered(22); ++i) {
        const Vector2 c = s.Point();
        const float r = s.Range(14.0f, 26.0f);
        const Color32 petal = petals[i % 4];
        // Five petals repeat every 72 degrees, so this range already holds every distinct turn.
        const float turn = s.Range(0.0f, 72.0f);
        for (int k = 0; k < 5; ++k) {
            const float a = glm::radians(turn + 72.0f * float(k));
            // Petals of radius 0.72 r sit r from the centre and so overlap their neighbours, but
            // stop 0.28 r short of the middle. The yellow disc of 0.55 r must come after them to
            // close that gap.
            p.Disc(c + Vector2(std::cos(a), std::sin(a)) * r, r * 0.72f, petal);
        }
        p.Disc(c, r * 0.55f, kSunYellow);
        p.Disc(c + Vector2(-r * 0.15f, r * 0.15f), r * 0.16f, pal::WithAlpha(pal::kWhite, 180));
    }
}

void Bubbles(PicturePainter& p) {
    const Color32 aqua{0x9E, 0xE0, 0xE6};
    p.VerticalGradient(pal::Lighten(aqua, 0.5f), aqua);
    Scatter s(71);
    for (int i = 0; i < Scattered(30); ++i) {
        const Vector2 c = s.Point();
        const float r = s.Range(14.0f, 46.0f);
        // A faint fill lets the gradient and earlier bubbles show through; the ring drawn over it
        // gives the bubble its edge.
        p.Disc(c, r, pal::WithAlpha(pal::kWhite, 60));
        p.Ring(c, r, 3.0f, pal::WithAlpha(pal::kWhite, 210));
        p.Ellipse(c + Vector2(-r * 0.4f, r * 0.4f), {r * 0.22f, r * 0.12f}, 40.0f,
                  pal::WithAlpha(pal::kWhite, 230));
        p.Disc(c + Vector2(r * 0.45f, -r * 0.35f), r * 0.08f,
               pal::WithAlpha(pal::kAccentPink, 160));
    }
}

using Painter = void (*)(PicturePainter&);
// The order is the wallpapers' numbering, entry 0 being number 1. Raising kWallpaperCount without
// adding a painter here would leave a null pointer at the end.
constexpr Painter kPainters[kWallpaperCount] = {Stars, Stripes, Beach, Space, Flowers, Bubbles};

// The picture the build painted into the data folder, read like any picture from outside: a
// missing file (a tree that was never staged, the browser's package) is told once, a damaged
// or odd-sized one each time, and the caller paints instead.
std::shared_ptr<engine::Texture2D> ReadBaked(int number) {
    const std::string& folder = engine::InstalledData::Folder();
    if (folder.empty()) return nullptr;
    const std::string file = folder + "/" + WallpaperFile(number);
    std::error_code ec;
    // With an error code the check doesn't throw; a path that can't be examined counts as missing.
    if (!std::filesystem::exists(file, ec)) {
        static std::mutex toldMutex;  // the first wallpaper is read on a worker
        static std::string toldOf;    // once for each data folder
        // Held over both the comparison and the update, so two threads can't both find the folder
        // untold.
        std::lock_guard lock(toldMutex);
        if (toldOf != folder)
            engine::Log::Info("[photobooth] no " + WallpaperFile(number) + " under " + folder +
                              ": wallpapers without a file are painted at their first use");
        toldOf = folder;
        return nullptr;
    }
    engine::PictureResult read = engine::PictureReader::ReadFile(file);
    // A wrong size is written into the read's own error, so the branch below reports it just like
    // a failed read.
    if (read.ok() && (read.picture.width != W || read.picture.height != H))
        read.error = std::to_string(read.picture.width) + "x" +
                     std::to_string(read.picture.height) + " pixels, not " + std::to_string(W) +
                     "x" + std::to_string(H);
    if (!read.ok()) {
        engine::Log::Warning("[photobooth] " + file + " is not used (" + read.error +
                             "): the wallpaper is painted instead");
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>(W, H);
    texture->name = WallpaperPath(number);
    texture->SetPixels32(read.picture.pixels);
    texture->Apply();
    return texture;
}

}  // namespace

std::string WallpaperPath(int number) {
    return "PhotoBooth/Textures/PhotoBoothBg" + std::to_string(number);
}

std::string WallpaperFile(int number) {
    return WallpaperPath(number) + ".png";
}

// The range check must come before the table lookup, which has none of its own.
std::shared_ptr<engine::Texture2D> PaintWallpaper(int number) {
    if (number < 1 || number > kWallpaperCount) return nullptr;
    PicturePainter painter(W, H);
    kPainters[number - 1](painter);
    return painter.Finish(WallpaperPath(number).c_str());
}

std::shared_ptr<engine::Texture2D> LoadWallpaper(int number) {
    if (auto baked = ReadBaked(number)) return baked;
    return PaintWallpaper(number);
}

// Nothing is read or painted here. Each maker captures its number by value, because the loop
// variable is gone by the time it runs.
void RegisterWallpapers() {
    for (int number = 1; number <= kWallpaperCount; ++number)
        engine::Resources::RegisterMaker<engine::Texture2D>(
            WallpaperPath(number), [number] { return LoadWallpaper(number); });
}

}  // namespace content
