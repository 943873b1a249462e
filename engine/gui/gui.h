#pragma once
// GUI: the immediate-mode interface, called from Component::OnGUI. Rects are pixels with a
// top-left origin. Draws are collected during OnGUI and drawn after the cameras, lower `depth`
// on top (within one depth, in call order). Buttons take clicks from finger 0 / the mouse.
#include <memory>
#include <string_view>

#include "engine/gui/gui_style.h"
#include "engine/render/rect.h"

namespace engine {

class GUI {
public:
    static inline int depth = 0;                 // lower draws on top
    static inline Color color = Color::White();  // tints everything drawn

    static void DrawTexture(const Rect& rect, const std::shared_ptr<Texture2D>& texture);
    static void DrawTexture(const Rect& rect, const Texture2D* texture);  // must live to frame end
    static void DrawTextureWithTexCoords(const Rect& rect,
                                         const std::shared_ptr<Texture2D>& texture, const Rect& uv);
    static void Label(const Rect& rect, std::string_view text, const GUIStyle& style = {});
    // Draws the button; true on the frame a press that began on it is released on it.
    static bool Button(const Rect& rect, std::string_view text, const GUIStyle& style = {});
    // Width and height the text would take in the style.
    static Vector2 CalcSize(std::string_view text, const GUIStyle& style = {});

    // The frame (engine systems): reset before OnGUI, draw after it.
    static void BeginFrame();
    static void EndFrame();
    static int queuedDraws();  // draws collected since BeginFrame (tests)
};

}  // namespace engine
