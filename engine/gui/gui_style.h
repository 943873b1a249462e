#pragma once
// How the immediate-mode GUI draws a label or button: font, pixel size, alignment in its rect,
// padding (bottom padding lifts the text), colour, background.
#include <memory>

#include "engine/core/math.h"
#include "engine/gui/font.h"
#include "engine/render/texture2d.h"

namespace engine {

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

struct GUIStyle {
    std::shared_ptr<Font> font;  // none = Font::Default()
    int fontSize = 16;           // pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    RectOffset padding;
    Color textColor = Color::White();
    bool richText = true;                   // "#RRGGBBAA" switches the colour
    std::shared_ptr<Texture2D> background;  // buttons: drawn under the text
    Color backgroundColor{1, 1, 1, 0};      // buttons without a background texture
};

}  // namespace engine
