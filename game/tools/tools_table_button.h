#pragma once
// ToolsTableButton: the base of the tap buttons on table pages (camera, wallpapers). It turns
// raw finger events into highlight, normal and select calls: a finger that goes down on the
// button and is lifted on it, having moved less than 10 pixels, selects it.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class ToolsTableButton : public engine::Component {
public:
    static constexpr float kSubscribeDelay = 0.1f;  // seconds after enabling before fingers count
    static constexpr float kTapPixels = 10.0f;      // finger travel that still counts as a tap

    virtual void ButtonHighlighted() {}
    virtual void ButtonNormal() {}
    virtual void DidSelectButton() {}

    bool touchInside = false;
    bool isHighlighted = false;
    engine::Vector2 fingerDownPosition{0.0f};  // screen pixels

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Sequence SubscribeAfterDelay();
    void Unsubscribe();
    void OnFingerDown(int fingerIndex, engine::Vector2 fingerPos);
    void OnFingerMove(int fingerIndex, engine::Vector2 fingerPos);
    void OnFingerUp(int fingerIndex, engine::Vector2 fingerPos);

    std::uint64_t downId_ = 0, moveId_ = 0, upId_ = 0;
};

}  // namespace game
