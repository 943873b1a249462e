/*
 * Shows a page of text over the game, one at a time. Open creates the object, records it in
 * gCurrent, builds the elements and tells the Controller that the page is coming; a second Open
 * just returns the page already there. LateUpdate then lays the elements out again each frame,
 * until the back key or the close button calls Close. Close only destroys the game object:
 * OnDestroy clears gCurrent and tells the Controller that the page has gone, so that notice does
 * not depend on who removed the page.
 */
#include "game/services/parents_page.h"

#include <algorithm>

#include "engine/gui/interface.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/prefs/persistent_data.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/services/controller.h"
#include "game/services/parental_gate/grown_up_texts.h"
#include "game/services/settings_screen.h"

namespace game {

namespace {

// Set in Open and cleared in OnDestroy; Open, IsOpen and Current all go by it.
engine::Ref<ParentsPage> gCurrent;
constexpr engine::Color kInk{0.24f, 0.17f, 0.24f, 1.0f};

engine::CanvasElement* MakeElement(engine::Transform* parent, const char* name,
                                   const char* texture) {
    auto* e = engine::GameObject::Create(name, parent)->AddComponent<engine::CanvasElement>();
    if (texture) e->texture = engine::Resources::Load<engine::Texture2D>(texture);
    e->style.textColor = kInk;
    e->style.alignment = engine::TextAnchor::UpperLeft;
    return e;
}

}  // namespace

std::string ParentsPage::Text() {
    return GrownUpTexts::Fill(GrownUpTexts::Get("parents-text"), engine::PersistentData::Path());
}

ParentsPage* ParentsPage::Open() {
    if (ParentsPage* open = gCurrent.Get()) return open;
    auto* page = engine::GameObject::Create(kObjectName)->AddComponent<ParentsPage>();
    gCurrent = page;
    page->Build();
    // The page covers the game as a web page would: the sound steps aside meanwhile.
    if (Controller* controller = Controller::Existing())
        controller->InvokeOnParentsWebViewWillAppear("");
    return page;
}

bool ParentsPage::IsOpen() {
    return gCurrent.Get() != nullptr;
}

ParentsPage* ParentsPage::Current() {
    return gCurrent.Get();
}

void ParentsPage::Close() {
    engine::Destroy(gameObject());
}

void ParentsPage::Build() {
    engine::Transform* root = transform();
    // 200 puts the page above the services overlay, whose canvas sorts at 100.
    root->gameObject()->AddComponent<engine::Canvas>()->sortingOrder = 200;
    backdrop_ = MakeElement(root, "ParentsBackdrop", "Services/white");
    backdrop_->color = engine::Color(0.24f, 0.17f, 0.24f, 0.45f);
    panel_ = MakeElement(root, "ParentsPanel", "Services/panel");
    title_ = MakeElement(root, "ParentsTitle", nullptr);
    title_->text = GrownUpTexts::Get("parents-title");
    title_->raycastTarget = false;
    body_ = MakeElement(root, "ParentsText", nullptr);
    body_->text = Text();
    body_->raycastTarget = false;
    close_ = MakeElement(root, kCloseName, "Services/close");
    close_->onClick.Subscribe([this] { Close(); });
    Layout();
}

void ParentsPage::LateUpdate() {
    // The back key (Escape on desktop) leaves the page, as on any grown-up screen.
    if (engine::Input::GetKeyDown(engine::KeyCode::Back)) {
        Close();
        // No Layout for a page that has just been given up for destruction.
        return;
    }
    Layout();
}

// On 1920x1080 the panel is 1728 x 928.8 and row stops at its cap of 120 (14% of the height would
// be 130). The title, starting half a row in and two rows narrower than the panel, ends 180 pixels
// before the right edge, clear of the close button, which starts 126 before it.
void ParentsPage::Layout() {
    const float W = float(engine::Screen::width());
    const float H = float(engine::Screen::height());
    const float panelW = std::min(W * 0.9f, H * 1.6f);
    const float panelH = H * 0.86f;
    const float x0 = (W - panelW) / 2, y0 = (H - panelH) / 2;
    const float row = std::min(panelH * 0.14f, 120.0f);
    if (auto* b = backdrop_.Get()) b->rect = {0, 0, W, H};
    if (auto* p = panel_.Get()) p->rect = {x0, y0, panelW, panelH};
    if (auto* t = title_.Get()) {
        t->rect = {x0 + row * 0.5f, y0 + row * 0.3f, panelW - row * 2, row * 0.8f};
        t->style.fontSize = int(row * 0.45f);
    }
    if (auto* b = body_.Get()) {
        b->rect = {x0 + row * 0.5f, y0 + row * 1.3f, panelW - row, panelH - row * 1.6f};
        // Sized so the longest line, in whichever language, fits the panel.
        b->style.fontSize = FittingFontSize(b->text, b->style, int(row * 0.3f), b->rect.width);
    }
    if (auto* c = close_.Get())
        c->rect = {x0 + panelW - row * 1.05f, y0 + row * 0.25f, row * 0.8f, row * 0.8f};
}

void ParentsPage::OnDestroy() {
    // A page that is no longer the recorded one must neither clear the record of another nor
    // report that the page has gone.
    if (gCurrent.Get() != this) return;
    gCurrent = nullptr;
    if (Controller* controller = Controller::Existing())
        controller->InvokeOnParentsWebViewDidDisappear("");
}

}  // namespace game
