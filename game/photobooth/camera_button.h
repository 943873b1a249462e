#pragma once
// CameraButton: the photo booth's shutter on the camera page of the tools table. A tap (the
// table not moved meanwhile) starts a shot: the character pulls a random face, the screen
// flashes, 0.05 s later the photo camera renders once, the shot is reported and the photo kept,
// and half a second after that the printed photo slides in. Taps within 60 frames of the last
// shot, or while a photo is in progress, start nothing.
#include <memory>

#include "engine/core/math.h"
#include "engine/sequence/sequence.h"
#include "game/tools/tools_table_button.h"

namespace engine {
class RenderTexture;
}

namespace game {

class CameraButton : public ToolsTableButton {
public:
    static constexpr int kRepeatFrames = 60;
    static constexpr float kSnapshotDelay = 0.05f;  // seconds after the tap
    static constexpr float kPhotoDelay = 0.5f;      // seconds after the snapshot
    static constexpr float kMaxCameraTravel = 0.05f;
    static constexpr const char* kShutterSound = "Sounds/camera_action";
    static constexpr const char* kEventName = "Character Screenshot Taken";
    static constexpr const char* kSaveSetting = "save_snapshots_enabled";

    void ButtonHighlighted() override;
    void DidSelectButton() override;
    // Starts a shot, unless one ran within 60 frames or a photo is in progress.
    void Action();
    // A Flash on this object or a PhotoBoothPhoto on "photobooth_photo".
    bool IsPhotoInProgress() const;

    int lastFrame = -1000;                      // frame of the last accepted shot
    engine::Vector3 positionWhenPressed{0.0f};  // the main camera's, at the press

private:
    engine::Sequence Snapshot();
    engine::Sequence PhotoSequence();
    engine::Sequence KeepPhoto(std::shared_ptr<engine::RenderTexture> photo);
};

}  // namespace game
