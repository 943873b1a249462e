#include "game/services/services_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/gui/interface.h"
#include "engine/platform/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "game/services/controller.h"
#include "game/services/native.h"
#include "game/services/parental_gate/grown_up_texts.h"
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
        if (!element->texture) element->color = engine::Color(0.35f, 0.66f, 0.9f, 1.0f);
        element->gameObject()->SetActive(false);
        return element;
    };
    settings_ = make(kSettingsButtonName, kSettingsTexture);
    parents_ = make(kParentsTileName, kParentsTexture);
    parents_->text = GrownUpTexts::Get("parents-tile-label");
    parents_->style.fontSize = 18;
    parents_->style.alignment = engine::TextAnchor::MiddleCenter;
    parents_->style.textColor = engine::Color(0.24f, 0.17f, 0.24f, 1.0f);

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
    Layout();
}

void ServicesOverlay::Layout() {
    const float W = float(engine::Screen::width());
    const float H = float(engine::Screen::height());
    // Small on purpose (about 1 cm on a tablet) and tucked into the corners.
    const float unit = std::clamp(std::min(W, H) * 0.075f, 36.0f, 120.0f);
    const float margin = unit * 0.3f;
    // After a wrong answer the entries rest: smaller, paler, slowly breathing, until the gate
    // may open again. No words: the child just sees a sleepy button.
    const float rest = ParentalLock::RestRemaining();
    const float breath = 0.5f + 0.5f * std::sin(engine::Time::time() * 3.0f);
    const float scale = rest > 0.0f ? 0.8f + 0.06f * breath : 1.0f;
    const engine::Color tint(1.0f, 1.0f, 1.0f, rest > 0.0f ? 0.5f + 0.15f * breath : 1.0f);
    auto shrink = [scale](engine::Rect r) {
        const float w = r.width * scale, h = r.height * scale;
        return engine::Rect{r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    };
    if (engine::CanvasElement* s = settings_.Get()) {
        s->rect = shrink({W - margin - unit, margin, unit, unit});
        if (s->texture) s->color = tint;
    }
    if (engine::CanvasElement* p = parents_.Get()) {
        // Its words readable at arm's length, like the gate's, and the tile as wide as they need.
        const int readable = ParentalLock::InstructionFontSize(engine::Screen::dpi()) * 4 / 5;
        p->style.fontSize = std::min(readable, int(unit * 0.5f));
        p->style.padding.left = int(unit * 0.75f);  // past the picture of the two heads
        const float width =
            std::max(unit * 2.6f, engine::GUI::CalcSize(p->text, p->style).x + unit * 0.35f);
        p->rect = shrink({margin, margin, std::min(width, W * 0.45f), unit});
        p->style.fontSize = int(float(p->style.fontSize) * scale);
        p->style.padding.left = int(float(p->style.padding.left) * scale);
        if (p->texture) p->color = tint;
        p->style.textColor.a = tint.a;
    }
}

}  // namespace game
