#pragma once
// A minimal retained interface: a Canvas on a root object draws the CanvasElements below it
// (screen-space rects, top-left origin, in hierarchy order, later ones on top) under the
// immediate-mode GUI, and routes fingers to them: pointer down and up on the element the finger
// went down on, and a click when it comes up on that element without having moved more than
// dragThreshold pixels.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/gui/gui_style.h"
#include "engine/input/input.h"
#include "engine/render/rect.h"
#include "engine/scene/component.h"

namespace engine {

class CanvasElement;

class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;

    float dragThreshold = 10.0f;  // pixels a finger may move and still click
    int sortingOrder = 0;         // canvases with a higher order draw and take fingers first

    // The element a screen point (pixels, bottom-left origin) is over, on any canvas; or null.
    static CanvasElement* ElementAt(Vector2 screenPoint);
    static bool IsPointerOverElement(Vector2 screenPoint) {
        return ElementAt(screenPoint) != nullptr;
    }

    // The frame (engine systems): fingers in the input phase, drawing before OnGUI.
    static void ProcessInput();
    static void DrawAll();

private:
    void Collect();
    std::vector<CanvasElement*> elements_;  // hierarchy order, refreshed each use
    std::size_t registryIndex_ = 0;
    static inline std::vector<Canvas*> registry_;
};

class CanvasElement final : public Component {
public:
    Rect rect;                           // pixels, top-left origin
    std::shared_ptr<Texture2D> texture;  // drawn when set
    Color color = Color::White();        // tints the texture
    std::string text;                    // drawn when not empty, in style
    GUIStyle style;
    bool raycastTarget = true;  // takes fingers

    Event<> onClick;
    Event<Vector2> onPointerDown;  // screen point, bottom-left origin
    Event<Vector2> onPointerUp;
};

}  // namespace engine
