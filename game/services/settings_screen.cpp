/*
 * Turns a JSON list of settings into a panel of switches that write straight to the preferences.
 * Open reads the names and defaults first and builds the elements afterwards, one label and one
 * toggle per name. A tap goes through Toggle, which stores the new value, tells the Controller
 * where that setting has an effect at once, and calls Refresh to redraw the switches from the
 * preferences. names_, defaults_, labels_ and toggles_ run in parallel: one index means the same
 * setting in all four. LateUpdate lays the panel out again each frame until the screen is closed.
 */
#include "game/services/settings_screen.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/gui/interface.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/services/controller.h"

namespace game {

namespace {

// The open screen, if there is one. Open returns it instead of making a second, and the new
// description is then not read.
engine::Ref<SettingsScreen> gCurrent;

constexpr engine::Color kInk{0.24f, 0.17f, 0.24f, 1.0f};

engine::CanvasElement* MakeElement(engine::Transform* parent, const std::string& name,
                                   const char* texture) {
    auto* e = engine::GameObject::Create(name, parent)->AddComponent<engine::CanvasElement>();
    if (texture) e->texture = engine::Resources::Load<engine::Texture2D>(texture);
    e->style.textColor = kInk;
    e->style.alignment = engine::TextAnchor::MiddleLeft;
    return e;
}

}  // namespace

SettingsScreen* SettingsScreen::Open(const std::string& settingsString) {
    if (SettingsScreen* open = gCurrent.Get()) return open;
    auto* object = engine::GameObject::Create(kObjectName);
    auto* screen = object->AddComponent<SettingsScreen>();
    gCurrent = screen;
    // A throw ends the reading, not the opening: names already collected stay, later entries are
    // left out, and the screen is built with what there is. An entry that is not an object, or a
    // field of the wrong JSON type, throws as well, so in [{"Name":"a","Type":1}, 5,
    // {"Name":"b","Type":1}] only "a" gets a switch.
    try {
        const auto list = nlohmann::json::parse(settingsString);
        if (!list.is_array()) throw std::runtime_error("not a list");
        for (const auto& entry : list) {
            const auto name = entry.value("Name", std::string());
            const int type = entry.value("Type", 0);
            if (name.empty() || (type != 1 && type != 3)) {
                engine::Log::Info(
                    "[services] settings screen shows only on/off switches; skipped " +
                    entry.dump());
                continue;
            }
            screen->names_.push_back(name);
            // A missing DefaultValue counts as on. Pushed together with the name, to keep the two
            // lists the same length.
            screen->defaults_.push_back(entry.value("DefaultValue", true));
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[services] settings description unreadable: ") +
                             e.what());
    }
    // Must follow the reading, as Build makes its rows from names_.
    screen->Build();
    return screen;
}

bool SettingsScreen::IsOpen() {
    return gCurrent.Get() != nullptr;
}

SettingsScreen* SettingsScreen::Current() {
    return gCurrent.Get();
}

std::string SettingsScreen::LabelFor(const std::string& name) {
    if (name == "sound_enabled") return "Sound and music";
    if (name == "save_snapshots_enabled") return "Save photos to the device";
    if (name == "camera_enabled") return "Photo booth: pictures from this device";
    if (name == "parents_enabled") return "Show the \"for parents\" button";
    if (name == "cross_promotion_enabled") return "Show our other games";
    // A setting without a label here still gets a switch, under its raw name.
    return name;
}

void SettingsScreen::Build() {
    engine::Transform* root = transform();
    root->gameObject()->AddComponent<engine::Canvas>()->sortingOrder = 200;
    // The backdrop takes every tap that misses the panel, so nothing behind reacts.
    backdrop_ = MakeElement(root, "SettingsBackdrop", nullptr);
    backdrop_->color = engine::Color(0.24f, 0.17f, 0.24f, 0.45f);
    backdrop_->texture = engine::Resources::Load<engine::Texture2D>("Services/white");
    panel_ = MakeElement(root, "SettingsPanel", "Services/panel");
    title_ = MakeElement(root, "SettingsTitle", nullptr);
    title_->text = "Settings";
    title_->raycastTarget = false;
    for (const std::string& name : names_) {
        auto* label = MakeElement(root, "Label " + name, nullptr);
        label->text = LabelFor(name);
        label->raycastTarget = false;
        labels_.push_back(label);
        auto* toggle = MakeElement(root, "Toggle " + name, "Services/toggle_on");
        // The name is captured by value, so the handler does not lean on the loop variable or on
        // names_.
        toggle->onClick.Subscribe([this, name] { Toggle(name); });
        toggles_.push_back(toggle);
    }
    close_ = MakeElement(root, kCloseName, "Services/close");
    close_->onClick.Subscribe([this] { Close(); });
    // Gives the toggles their real state; until here each one carries the "on" picture.
    Refresh();
    Layout();
}

// Names that are not on this screen are ignored, so no stray preference is written.
void SettingsScreen::Toggle(const std::string& name) {
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it == names_.end()) return;
    // The default counts until a value is stored. With default true and nothing stored, GetInt
    // gives 1, the switch reads as on and the first tap writes 0. Refresh uses the same fallback;
    // if the two differed, the first tap could seem to do nothing.
    const int fallback = defaults_[std::size_t(it - names_.begin())] ? 1 : 0;
    const int value = engine::Prefs::GetInt(name, fallback) != 0 ? 0 : 1;
    engine::Prefs::SetInt(name, value);
    engine::Prefs::Save();
    engine::Log::Info("[services] setting " + name + " = " + std::to_string(value));
    // The preference is already saved here, so whatever the Controller reads back is the new
    // value. Settings not named below are stored without telling it.
    if (Controller* controller = Controller::Existing()) {
        if (name == "sound_enabled") {
            if (value)
                controller->StartAudioFadeIn();
            else
                controller->StartAudioFadeOut();
        } else if (name == "parents_enabled") {
            controller->ReloadParentsContent(false);
        } else if (name == "cross_promotion_enabled") {
            controller->ReloadPromoContent(false);
        }
    }
    Refresh();
}

void SettingsScreen::Close() {
    engine::Destroy(gameObject());
}

// Reads every switch back from the preferences rather than from a copy, so the picture matches
// what is stored. Any nonzero value shows as on.
void SettingsScreen::Refresh() {
    auto on = engine::Resources::Load<engine::Texture2D>("Services/toggle_on");
    auto off = engine::Resources::Load<engine::Texture2D>("Services/toggle_off");
    for (std::size_t i = 0; i < names_.size(); ++i) {
        engine::CanvasElement* toggle = toggles_[i].Get();
        if (!toggle) continue;
        const bool value = engine::Prefs::GetInt(names_[i], defaults_[i] ? 1 : 0) != 0;
        toggle->texture = value ? on : off;
        if (!toggle->texture)  // no art: a plain green or grey block still reads
            toggle->color =
                value ? engine::Color(0.48f, 0.78f, 0.49f, 1) : engine::Color(0.7f, 0.7f, 0.72f, 1);
    }
}

void SettingsScreen::LateUpdate() {
    // The back key (Escape on desktop) leaves the page, as on any grown-up screen.
    if (engine::Input::GetKeyDown(engine::KeyCode::Back)) {
        Close();
        return;
    }
    Layout();
}

// On 1920x1080 the panel is 1620 x 928.8 from y = 75.6, and row stops at its cap of 140 (17% of
// the height would be 157.9). The first switch row then starts at y = 243.6 and the next at 383.6.
// Rows keep their height however many there are, so a panel of this size holds five.
void SettingsScreen::Layout() {
    const float W = float(engine::Screen::width());
    const float H = float(engine::Screen::height());
    const float panelW = std::min(W * 0.86f, H * 1.5f);
    const float panelH = H * 0.86f;
    const float x0 = (W - panelW) / 2, y0 = (H - panelH) / 2;
    if (auto* b = backdrop_.Get()) b->rect = {0, 0, W, H};
    if (auto* p = panel_.Get()) p->rect = {x0, y0, panelW, panelH};
    const float row = std::min(panelH * 0.17f, 140.0f);
    if (auto* t = title_.Get()) {
        t->rect = {x0 + row * 0.5f, y0 + row * 0.2f, panelW - row * 2, row * 0.8f};
        t->style.fontSize = int(row * 0.42f);
    }
    if (auto* c = close_.Get())
        c->rect = {x0 + panelW - row * 1.05f, y0 + row * 0.2f, row * 0.8f, row * 0.8f};
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const float y = y0 + row * 1.2f + float(i) * row;
        // The label is 2.8 rows narrower than the panel and starts half a row in, so it ends
        // exactly where the toggle begins, 2.3 rows before the right edge.
        if (auto* l = labels_[i].Get()) {
            l->rect = {x0 + row * 0.5f, y, panelW - row * 2.8f, row * 0.8f};
            l->style.fontSize = int(row * 0.28f);
        }
        if (auto* t = toggles_[i].Get())
            t->rect = {x0 + panelW - row * 2.3f, y + row * 0.05f, row * 1.8f, row * 0.7f};
    }
}

// Only the recorded screen clears the record, so an older one going away late cannot make a newer
// one count as closed.
void SettingsScreen::OnDestroy() {
    if (gCurrent.Get() == this) gCurrent = nullptr;
}

}  // namespace game
