#pragma once
// The photo booth's backdrop buttons on the camera page: the wallpaper button cycles the painted
// wallpapers; the webcam button shows the device camera where there is one to open; the
// photo-roll button opens the picture picker. The family's setting "camera_enabled" on the
// settings screen hides both.
#include "engine/scene/object.h"
#include "game/tools/tools_table_button.h"

namespace engine {
class GameObject;
}

namespace game {

class WallpaperManager;

class WallpaperButton : public ToolsTableButton {
public:
    void DidSelectButton() override;

    engine::Ref<WallpaperManager> manager;  // on the button's own object
    bool IgnoresTouch = false;              // designer-set: the button does nothing

protected:
    void Start() override;
};

class WebcamButton : public ToolsTableButton {
public:
    void DidSelectButton() override;

    engine::Ref<WallpaperManager> manager;  // designer-set

protected:
    void Start() override;
};

class PhotoRollButton : public ToolsTableButton {
public:
    // 1 (default) offers the family's pictures and the camera; 0 hides both buttons.
    static constexpr const char* kSetting = "camera_enabled";

    void DidSelectButton() override;

    engine::Ref<engine::GameObject> wallpaperManagerHolder;  // designer-set
    engine::Ref<WallpaperManager> manager;
    bool dontHideButton = false;

protected:
    void Start() override;
};

}  // namespace game
