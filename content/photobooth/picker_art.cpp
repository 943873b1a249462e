#include "content/photobooth/picker_art.h"

#include "content/art/palette.h"
#include "content/art/pixel_painter.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"

namespace content {

namespace {

using palette::Darken;
using palette::Lighten;

std::shared_ptr<engine::Texture2D> MakeFrame() {
    const int s = 160;
    PixelPainter p(s, s);
    p.RoundedRect(2, 6, float(s - 4), float(s - 6), 18, palette::WithAlpha(palette::kShadow, 80));
    p.RoundedRect(0, 0, float(s), float(s - 4), 18, palette::kWhite,
                  Lighten(palette::kTableRim, 0.3f));
    return p.ToTexture("PickerFrame");
}

// An empty picture: a frame with a pale sun and two hills, the picture a child knows means
// "a photo goes here", in soft greys — there is nothing here yet.
std::shared_ptr<engine::Texture2D> MakeEmpty() {
    const int s = 256;
    PixelPainter p(s, s);
    const engine::Color32 ink = Darken(palette::kGrey, 0.05f);
    const engine::Color32 pale = Lighten(palette::kGrey, 0.45f);
    p.RoundedRect(16, 30, 224, 200, 30, palette::WithAlpha(palette::kShadow, 60));
    p.RoundedRect(16, 24, 224, 200, 30, ink);
    p.RoundedRect(30, 38, 196, 172, 20, palette::kWhite, pale);
    p.Circle(178, 84, 22, Lighten(palette::kGrey, 0.2f));
    p.Stroke({52, 184}, {100, 118}, 16, ink);
    p.Stroke({100, 118}, {140, 170}, 16, ink);
    p.Stroke({124, 150}, {160, 128}, 16, ink);
    p.Stroke({160, 128}, {204, 184}, 16, ink);
    return p.ToTexture("PickerEmpty");
}

}  // namespace

void RegisterPickerArt() {
    engine::Resources::RegisterMaker<engine::Texture2D>("PhotoBooth/PickerFrame", MakeFrame);
    engine::Resources::RegisterMaker<engine::Texture2D>("PhotoBooth/PickerEmpty", MakeEmpty);
}

}  // namespace content
