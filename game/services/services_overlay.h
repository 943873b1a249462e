#pragma once
// ServicesOverlay: what the platform side draws for the services entries, on our own desktop
// build: a small grown-up (settings) button in the top right corner and a "for parents" tile in
// the top left, both away from where a child plays, both opening the parental gate. Shown while
// Native's tile flags say so and nothing grown-up is already open. Lives on "KefaHubKit".
#include "engine/scene/component.h"

namespace engine {
class CanvasElement;
}

namespace game {

class ServicesOverlay final : public engine::Component {
public:
    static constexpr const char* kSettingsButtonName = "GrownUpButton";
    static constexpr const char* kParentsTileName = "ForParentsTile";
    static constexpr const char* kSettingsTexture = "Services/grown_up_button";
    static constexpr const char* kParentsTexture = "Services/parents_tile";

    engine::CanvasElement* settingsButton() const { return settings_.Get(); }
    engine::CanvasElement* parentsTile() const { return parents_.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Layout();
    engine::Ref<engine::CanvasElement> settings_, parents_;
};

}  // namespace game
