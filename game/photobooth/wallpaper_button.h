#pragma once
// The photo booth's backdrop buttons on the camera page: the wallpaper button cycles the painted
// wallpapers; the webcam button would show the device camera (hidden: no camera is opened here);
// the photo-roll button opens the picture picker, unless the family switched the setting
// "camera_enabled" off on the settings screen.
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
    static constexpr const char* kSetting = "camera_enabled";  // 1 (default) offers the pictures

    void DidSelectButton() override;

    engine::Ref<engine::GameObject> wallpaperManagerHolder;  // designer-set
    engine::Ref<WallpaperManager> manager;
    bool dontHideButton = false;

protected:
    void Start() override;
};

}  // namespace game
