#pragma once
// SettingsScreen: the grown-ups' settings, drawn by the game itself where Android would show its
// settings plugin. One big toggle per registered on/off setting; a tap writes the integer
// preference at once (0 or 1, saved) and takes effect at once: sound fades the master volume,
// the parents and promotion switches show or hide their entries. Opened only through the gate.
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class CanvasElement;
struct GUIStyle;
}  // namespace engine

namespace game {

// The largest font size up to `wanted` at which `text` fits `width` pixels (at least 10).
int FittingFontSize(const std::string& text, engine::GUIStyle style, int wanted, float width);

class SettingsScreen final : public engine::Component {
public:
    static constexpr const char* kObjectName = "SettingsScreen";
    static constexpr const char* kCloseName = "SettingsClose";

    // Opens the screen for the settings description (the JSON array AndroidSettings writes);
    // entries that are not on/off switches, or a description that does not read, are logged
    // and left out.
    static SettingsScreen* Open(const std::string& settingsString);
    static bool IsOpen();
    static SettingsScreen* Current();

    // The toggles shown, in order (their objects are named "Toggle <setting name>").
    const std::vector<std::string>& settingNames() const { return names_; }
    // Flips one switch as a tap on its toggle does.
    void Toggle(const std::string& name);
    void Close();

    // What each switch is called on screen (grown-ups read this one).
    static std::string LabelFor(const std::string& name);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    void Layout();  // rects from the screen size, each frame
    void Refresh();
    std::vector<std::string> names_;
    std::vector<bool> defaults_;
    std::vector<engine::Ref<engine::CanvasElement>> toggles_, labels_;
    engine::Ref<engine::CanvasElement> panel_, title_, close_, backdrop_;
};

}  // namespace game
