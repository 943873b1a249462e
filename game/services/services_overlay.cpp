/*
 * Draws two corner buttons on a canvas of their own and passes taps on them to the Controller.
 * Awake creates both hidden; from then on LateUpdate decides each frame whether they show, from
 * Native's tile flags and from whether the gate, the settings or the parents page is in front. The
 * buttons keep no state of their own, so a change to a flag shows at the next LateUpdate. The
 * Controller must sit on the same game object, or both stay hidden.
 */
#include "game/services/services_overlay.h"

#include <algorithm>

#include "engine/gui/interface.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "game/services/controller.h"
#include "game/services/native.h"
#include "game/services/parental_gate/parental_lock.h"
#include "game/services/parents_page.h"
#include "game/services/settings_screen.h"

namespace game {

void ServicesOverlay::Awake() {
    auto* canvasObject = engine::GameObject::Create("ServicesCanvas", transform());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 100;  // over any scene's own interface

    auto make = [&](const char* name, const char* texture) {
        auto* element = engine::GameObject::Create(name, canvasObject->transform())
                            ->AddComponent<engine::CanvasElement>();
        element->texture = engine::Resources::Load<engine::Texture2D>(texture);
        // Without its picture the button becomes a plain blue block, so it can still be seen and
        // tapped.
        if (!element->texture) element->color = engine::Color(0.35f, 0.66f, 0.9f, 1.0f);
        element->gameObject()->SetActive(false);
        return element;
    };
    settings_ = make(kSettingsButtonName, kSettingsTexture);
    parents_ = make(kParentsTileName, kParentsTexture);
    parents_->text = "for parents";
    parents_->style.fontSize = 18;
    parents_->style.alignment = engine::TextAnchor::MiddleCenter;
    parents_->style.textColor = engine::Color(0.24f, 0.17f, 0.24f, 1.0f);

    // The handlers capture nothing and look the Controller up at the tap, so a tap without one
    // does nothing.
    settings_->onClick.Subscribe([] {
        if (Controller* c = Controller::Existing()) c->OnSettingsTap();
    });
    parents_->onClick.Subscribe([] {
        if (Controller* c = Controller::Existing()) c->OnParentsTap();
    });
}

void ServicesOverlay::LateUpdate() {
    Controller* controller = GetComponent<Controller>();
    Native* native = controller ? controller->Native() : nullptr;
    // Nothing to tap while a grown-up's page or the gate is in front.
    const bool free =
        !ParentalLock::visible() && !SettingsScreen::IsOpen() && !ParentsPage::IsOpen();
    if (engine::CanvasElement* s = settings_.Get())
        s->gameObject()->SetActive(free && native && native->isSettingsTileVisible);
    if (engine::CanvasElement* p = parents_.Get())
        p->gameObject()->SetActive(free && native && native->isParentsTileVisible);
    // Runs for hidden buttons too, so their place is already right in the frame they appear.
    Layout();
}

// On 1920x1080 the unit is 81 (7.5% of the shorter side) and the margin 24.3, so the settings
// button starts at x = 1814.7 and the parents tile is 210.6 wide. The limits take over when the
// shorter side is under 480 pixels (unit 36) or over 1600 (unit 120).
void ServicesOverlay::Layout() {
    const float W = float(engine::Screen::width());
    const float H = float(engine::Screen::height());
    // Small on purpose (about 1 cm on a tablet) and tucked into the corners.
    const float unit = std::clamp(std::min(W, H) * 0.075f, 36.0f, 120.0f);
    const float margin = unit * 0.3f;
    if (engine::CanvasElement* s = settings_.Get())
        s->rect = {W - margin - unit, margin, unit, unit};
    if (engine::CanvasElement* p = parents_.Get()) {
        p->rect = {margin, margin, unit * 2.6f, unit};
        p->style.fontSize = int(unit * 0.32f);
        p->style.padding.left = int(unit * 0.75f);  // past the picture of the two heads
    }
}

}  // namespace game
