/*
 * Paints the pictures of the gate, the overlay and the settings screen in code. Apart from the
 * plain white texture, each maker draws on a PixelPainter from back to front, shadow first, then
 * turns the canvas into a named texture. Coordinates are pixels with y growing downwards, so a
 * shadow is the same shape set a little lower. RegisterServicesArt ties the makers to the paths by
 * which they are loaded.
 */
#include "content/services/services_art.h"

#include <string>

#include "content/art/palette.h"
#include "content/art/pixel_painter.h"
#include "engine/resources/resources.h"

namespace content {

namespace {

using engine::Color32;
using engine::Texture2D;
using palette::Darken;
using palette::Lighten;

// The card at scale 1 is 300 x 190 pixels: room for the title and the instruction lines the
// gate draws over it.
constexpr int kCardWidth = 300, kCardHeight = 190;

// Both states use one canvas size and layout, so swapping the textures changes just the colour and
// the knob's side.
std::shared_ptr<Texture2D> MakeToggle(bool on) {
    const int w = 180, h = 72;
    PixelPainter p(w, h);
    const Color32 body = on ? palette::kAccentGreen : palette::kGrey;
    p.RoundedRect(0, 2, float(w), float(h - 2), float(h) / 2,
                  palette::WithAlpha(palette::kShadow, 60));
    p.RoundedRect(0, 0, float(w), float(h - 4), float(h - 4) / 2, Darken(body, 0.18f));
    p.RoundedRect(4, 4, float(w - 8), float(h - 12), float(h - 12) / 2, Lighten(body, 0.15f), body);
    // The inner pill is 60 pixels high, so the knob's radius is 30 - 5 = 25, leaving a 5-pixel gap
    // around it.
    const float r = float(h - 12) / 2 - 5;
    // r + 5 is the radius of the pill's round end, so the knob shares that end's centre: x = 146
    // when on, 34 when off.
    const float cx = on ? float(w) - 4 - (r + 5) : 4 + r + 5;
    p.Circle(cx, 4 + float(h - 12) / 2 + 2, r, palette::WithAlpha(palette::kShadow, 70));
    p.Circle(cx, 4 + float(h - 12) / 2, r, palette::kWhite);
    return p.ToTexture(on ? "toggle_on" : "toggle_off");
}

std::shared_ptr<Texture2D> MakeGrownUpButton() {
    const int s = 128;
    PixelPainter p(s, s);
    // The shadow's lower edge is 67 + 60 = 127, just inside the 128-pixel canvas. A larger radius
    // or offset would be cut off.
    p.Circle(64, 67, 60, palette::WithAlpha(palette::kShadow, 60));
    p.Circle(64, 63, 60, Darken(palette::kAccentBlue, 0.2f));
    p.Circle(64, 63, 55, palette::kAccentBlue);
    p.Gear(64, 63, 36, 8, palette::kWhite);
    return p.ToTexture("grown_up_button");
}

std::shared_ptr<Texture2D> MakeParentsTile() {
    const int w = 333, h = 128;
    PixelPainter p(w, h);
    p.RoundedRect(0, 6, float(w), float(h - 6), 56, palette::WithAlpha(palette::kShadow, 60));
    p.RoundedRect(0, 0, float(w), float(h - 6), 56, palette::kTableRim);
    // Inset by 5 pixels on each side, with the radius cut from 56 to 51 as well, so the rim keeps
    // an even width round the corners.
    p.RoundedRect(5, 5, float(w - 10), float(h - 16), 51, palette::kWhite,
                  Lighten(palette::kTableRim, 0.4f));
    // A grown-up and a child, side by side: heads and shoulders.
    p.Circle(58, 42, 16, palette::kAccentPink);
    p.RoundedRect(34, 62, 48, 40, 20, palette::kAccentPink);
    p.Circle(96, 58, 11, palette::kMirrorFrame);
    // Shoulders are centred under their head (80 + 16 = 96) and both figures end at y = 102. The
    // child is drawn last because it overlaps the grown-up by 2 pixels.
    p.RoundedRect(80, 72, 32, 30, 14, palette::kMirrorFrame);
    return p.ToTexture("parents_tile");
}

std::shared_ptr<Texture2D> MakeClose() {
    const int s = 112;
    PixelPainter p(s, s);
    p.Circle(56, 59, 52, palette::WithAlpha(palette::kShadow, 60));
    p.Circle(56, 55, 52, Darken(palette::kAccentPink, 0.2f));
    p.Circle(56, 55, 47, palette::kAccentPink);
    // The two strokes cross at (56, 55), the centre of the disc and not of the canvas, which is
    // one pixel lower.
    p.Stroke({38, 37}, {74, 73}, 13, palette::kWhite);
    p.Stroke({74, 37}, {38, 73}, 13, palette::kWhite);
    return p.ToTexture("close");
}

std::shared_ptr<Texture2D> MakePanel() {
    const int w = 480, h = 320;
    PixelPainter p(w, h);
    p.RoundedRect(0, 8, float(w), float(h - 8), 48, palette::WithAlpha(palette::kShadow, 70));
    p.RoundedRect(0, 0, float(w), float(h - 8), 48, palette::kTableRim);
    p.RoundedRect(6, 6, float(w - 12), float(h - 20), 42, palette::kWhite,
                  Lighten(palette::kSalonWall, 0.55f));
    return p.ToTexture("panel");
}

std::shared_ptr<Texture2D> MakeWhite() {
    auto t = std::make_shared<Texture2D>(4, 4);
    // Must hold exactly 4 x 4 pixels, so change both sizes together.
    std::vector<Color32> px(16, palette::kWhite);
    t->SetPixels32(px);
    t->Apply();
    t->name = "white";
    return t;
}

}  // namespace

// Lengths are either multiplied by s or taken as a fraction of the card, so the layout is the same
// at each scale: 300 x 190, 600 x 380 or 1200 x 760.
std::shared_ptr<Texture2D> MakeParentalLockCard(int scale) {
    const float s = float(scale);
    const int w = kCardWidth * scale, h = kCardHeight * scale;
    PixelPainter p(w, h);
    const float radius = 26 * s;
    p.RoundedRect(0, 5 * s, float(w), float(h) - 5 * s, radius,
                  palette::WithAlpha(palette::kShadow, 70));
    p.RoundedRect(0, 0, float(w), float(h) - 5 * s, radius, palette::kTableRim);
    // The height loses 5 for the shadow and 4 for the rim at top and bottom, 13 in all, before
    // scaling.
    p.RoundedRect(4 * s, 4 * s, float(w) - 8 * s, float(h) - 13 * s, radius - 4 * s,
                  palette::kWhite, Lighten(palette::kSalonWall, 0.5f));
    // A soft band behind the title line (which the gate draws at 0.18 of the card's height).
    p.RoundedRect(24 * s, 0.13f * float(h), float(w) - 48 * s, 0.2f * float(h), 0.1f * float(h),
                  Lighten(palette::kAccentBlue, 0.7f));
    // Two fingertips, the hint a grown-up reads without words.
    const float y = 0.83f * float(h);
    // Centres 22 units apart with a radius of 7 leave a gap of 8, so the two dots stay separate at
    // scale 1.
    p.Circle(0.5f * float(w) - 11 * s, y, 7 * s, palette::kSkin2);
    p.Circle(0.5f * float(w) + 11 * s, y, 7 * s, palette::kSkin2);
    return p.ToTexture("parental_lock");
}

// A maker takes no arguments, so the lambdas fix the scale or the switch state. Note that "-hd2"
// means scale 4, while "-hd" means 2.
void RegisterServicesArt() {
    using engine::Resources;
    Resources::RegisterMaker<Texture2D>("parental_lock", [] { return MakeParentalLockCard(1); });
    Resources::RegisterMaker<Texture2D>("parental_lock-hd", [] { return MakeParentalLockCard(2); });
    Resources::RegisterMaker<Texture2D>("parental_lock-hd2",
                                        [] { return MakeParentalLockCard(4); });
    Resources::RegisterMaker<Texture2D>("Services/grown_up_button", MakeGrownUpButton);
    Resources::RegisterMaker<Texture2D>("Services/parents_tile", MakeParentsTile);
    Resources::RegisterMaker<Texture2D>("Services/toggle_on", [] { return MakeToggle(true); });
    Resources::RegisterMaker<Texture2D>("Services/toggle_off", [] { return MakeToggle(false); });
    Resources::RegisterMaker<Texture2D>("Services/close", MakeClose);
    Resources::RegisterMaker<Texture2D>("Services/panel", MakePanel);
    Resources::RegisterMaker<Texture2D>("Services/white", MakeWhite);
}

}  // namespace content
