/*
 * Takes a photo shot from the tap to the printed photo. The press stores the camera position, the
 * release compares it, and Action() passes two guards before it adds a Flash and locks the salon's
 * controls. Snapshot() then renders the photo camera and starts KeepPhoto() and PhotoSequence(),
 * the latter ending the white and attaching the PhotoBoothPhoto. The presence of those two
 * components is what marks a shot as running.
 */
#include "game/photobooth/camera_button.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "game/character/character_animation.h"
#include "game/common/analytics.h"
#include "game/common/shared_game_state.h"
#include "game/common/sound_manager.h"
#include "game/photobooth/flash.h"
#include "game/photobooth/photo_booth_objects.h"
#include "game/photobooth/photo_booth_photo.h"
#include "game/photobooth/screenshot.h"
#include "game/salon/character_holder.h"
#include "game/tools/tool_camera.h"
#include "game/tools/tools_table.h"
#include "game/tools/touch_handler.h"

namespace game {

using engine::GameObject;

namespace {

// Null when the scene object, its holder or the character is missing; callers then skip the
// animation.
CharacterAnimation* Character() {
    GameObject* setup = GameObject::Find("SetupScene");
    CharacterHolder* holder = setup ? setup->GetComponent<CharacterHolder>() : nullptr;
    return holder ? holder->characterAnimation.Get() : nullptr;
}

// With no main camera both press and release read the origin, so the distance is 0 and the tap
// counts.
engine::Vector3 MainCameraPosition() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform()->position() : engine::Vector3(0.0f);
}

// The analytics front end of the services layer takes the event; until it forwards anything,
// the line in the log is where a developer sees it.
void TrackEvent(const std::string& eventName, const Analytics::Properties& eventInfo) {
    std::string line = "[analytics] " + eventName;
    for (const auto& [key, value] : eventInfo)
        line += " " + key + "=\"" + value + "\"";
    engine::Log::Info(line);
    Analytics::LogInAppEvent(eventName, eventInfo);
}

}  // namespace

void CameraButton::ButtonHighlighted() {
    positionWhenPressed = MainCameraPosition();
}

void CameraButton::DidSelectButton() {
    // A release after the table slid under the finger is a page change, not a shot.
    if (glm::distance(MainCameraPosition(), positionWhenPressed) <= kMaxCameraTravel) Action();
}

// The Flash stays until the dimming has lifted and the PhotoBoothPhoto until the print is back in
// place, so both must be gone before the next shot.
bool CameraButton::IsPhotoInProgress() const {
    if (gameObject()->GetComponent<Flash>()) return true;
    GameObject* photo = GameObject::Find(photo_booth::kPhoto);
    return photo && photo->GetComponent<PhotoBoothPhoto>();
}

void CameraButton::Action() {
    const int frame = engine::Time::frameCount();
    // After a shot at frame 200, taps are dropped through frame 259. The initial -1000 lets a tap
    // at frame 0 pass.
    if (frame - lastFrame < kRepeatFrames) return;
    // Stored before the in-progress check, so a tap refused there also restarts the 60-frame wait.
    lastFrame = frame;
    if (IsPhotoInProgress()) return;

    photo_booth::ShowSelectCharacterButtons(false);
    gameObject()->AddComponent<Flash>()->flash();
    SoundManager::SharedInstance().PlaySoundClip(kShutterSound);
    photo_booth::SetBackdropButtonsEnabled(false);
    StartSequence(Snapshot(), "snapshot");
    if (CharacterAnimation* character = Character()) character->PlayFaceAnimation();
    // Touch stays off until the print has been dismissed, or until PhotoSequence() finds no object
    // to print on.
    if (GameObject* g = GameObject::Find("TouchHandler"))
        if (auto* handler = g->GetComponent<TouchHandler>()) handler->disableTouch = true;
    if (GameObject* g = GameObject::Find("ToolsTable"))
        if (auto* table = g->GetComponent<ToolsTable>()) table->ForceCameraPage();
}

engine::Sequence CameraButton::Snapshot() {
    co_await engine::Seconds(kSnapshotDelay);
    const SharedGameState& state = SharedGameState::Instance();
    TrackEvent(kEventName,
               {{"name", state.currentCharacterName}, {"background", state.currentBackgroundName}});
    GameObject* g = GameObject::Find(ToolCamera::kPhotoCameraName);
    engine::Camera* camera = g ? g->GetComponent<engine::Camera>() : nullptr;
    if (camera) {
        // Enabled just for this one render, so the photo camera takes no part in ordinary frames.
        camera->SetEnabled(true);
        camera->Render();
        camera->SetEnabled(false);
        // Saving is on by default: an unset preference reads as 1, and 0 or less turns it off.
        if (engine::Prefs::GetInt(kSaveSetting, 1) > 0)
            StartSequence(KeepPhoto(camera->targetTexture), "keep photo");
    } else {
        engine::Log::Warning("[photobooth] no \"CameraPhoto\" camera: the photo stays blank");
    }
    engine::Resources::UnloadUnusedAssets();
    // Comes after the render so that the face started in Action() is the one in the picture.
    if (CharacterAnimation* character = Character()) character->PlayIdleAnimation();
    // Started even when the camera is missing, because this sequence releases the flash and the
    // locked controls depend on what follows it.
    StartSequence(PhotoSequence(), "photo");
}

engine::Sequence CameraButton::KeepPhoto(std::shared_ptr<engine::RenderTexture> photo) {
    // Read back a frame later: by then the GPU has drawn the photo along with the frame, so the
    // read-back does not stall the frame of the shot waiting for it.
    co_await engine::NextFrame();
    Screenshot::SaveScreenshot(photo);
}

engine::Sequence CameraButton::PhotoSequence() {
    // Only ends the hold; Flash still keeps the white up for its minimum time before fading.
    if (Flash* flash = gameObject()->GetComponent<Flash>()) flash->removeFlash();
    co_await engine::Seconds(kPhotoDelay);
    GameObject* photo = GameObject::Find(photo_booth::kPhoto);
    if (!photo) {
        // Nothing will be touched away: give the salon back rather than stay dimmed for good.
        engine::Log::Warning("[photobooth] no \"photobooth_photo\" to print the photo on");
        // The flag drops before the dimming begins, so Flash dims in and lifts again without
        // holding, then removes itself.
        if (Flash* flash = gameObject()->GetComponent<Flash>()) flash->removeBlack();
        if (GameObject* g = GameObject::Find("TouchHandler"))
            if (auto* handler = g->GetComponent<TouchHandler>()) handler->disableTouch = false;
        photo_booth::ShowSelectCharacterButtons(true);
        photo_booth::SetBackdropButtonsEnabled(true);
        co_return;
    }
    // From here the photo component takes over: it unlocks the controls and lifts the dimming when
    // touched.
    photo->AddComponent<PhotoBoothPhoto>()->AnimatePhoto();
}

}  // namespace game
