#pragma once
// FullscreenOverlay: covers the whole screen with one colour through the immediate-mode GUI,
// at GUIDepth (lower draws on top). The start screen's white cover uses it.
#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Texture2D;
}

namespace game {

class FullscreenOverlay : public engine::Component {
public:
    FullscreenOverlay();
    ~FullscreenOverlay() override;

    // The colour drawn (white after creation); setting it rebuilds the 1 x 1 texture.
    const engine::Color& color() const { return color_; }
    void SetColor(const engine::Color& color);
    const std::shared_ptr<engine::Texture2D>& texture() const { return texture_; }

    int GUIDepth = 0;

protected:
    void OnGUI() override;

private:
    engine::Color color_ = engine::Color::White();
    std::shared_ptr<engine::Texture2D> texture_;
};

}  // namespace game
