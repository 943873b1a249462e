#pragma once
// The salon objects a shot changes, found by name: the backdrop buttons, whose colliders are off
// while a photo is in progress, and the holder of the way back to character selection, whose
// children are hidden meanwhile. Missing objects are skipped.
namespace game::photo_booth {

inline constexpr const char* kSelectCharacterHolder = "SelectCharacterButtonHolder";
inline constexpr const char* kBackdropButtons[] = {"Wallpaper", "PhotoRoll", "Webcam"};
inline constexpr const char* kCameraButton = "Camera";
inline constexpr const char* kPhoto = "photobooth_photo";

void SetBackdropButtonsEnabled(bool enabled);
void ShowSelectCharacterButtons(bool shown);

}  // namespace game::photo_booth
