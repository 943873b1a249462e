/*
 * Keeps a one-pixel texture in the chosen colour and stretches it over the current screen size on
 * each OnGUI call.
 */
#include "game/common/fullscreen_overlay.h"

#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "engine/render/texture2d.h"

namespace game {

FullscreenOverlay::FullscreenOverlay() {
    SetColor(engine::Color::White());
}

FullscreenOverlay::~FullscreenOverlay() = default;

// Builds a new texture instead of recolouring the old one, so a copy of the earlier pointer keeps
// the earlier colour.
void FullscreenOverlay::SetColor(const engine::Color& color) {
    color_ = color;
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->name = "FullscreenOverlay";
    texture->SetPixel(0, 0, engine::Color32(color));
    texture->Apply();
    texture_ = std::move(texture);
}

void FullscreenOverlay::OnGUI() {
    engine::GUI::depth = GUIDepth;
    engine::GUI::DrawTexture(
        engine::Rect(0.0f, 0.0f, float(engine::Screen::width()), float(engine::Screen::height())),
        texture_);
}

}  // namespace game
