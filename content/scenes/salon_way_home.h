#pragma once
// The salon's way back to the start screen — the round home button at the top left of the
// interface canvas and the back key — and the radio on its shelf, which plays a gentle song.
#include <memory>

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kSongClip = "Sounds/radio_song";
inline constexpr const char* kHomeIconPath = "SalonCanvas/HomeIcon";  // a Texture2D

// The home button's picture, kHomeIconPath (again after Resources::Clear).
void RegisterSalonWayHome();
// "SalonCanvas/HomeButton" and the "BackKey" object, in the current world.
void AddSalonWayHome();
// "CameraHolder/RadioShelf" with its "Radio": rides with the rig, up on the right of the view.
void AddRadioShelf(engine::Transform* rig, const std::shared_ptr<engine::Material>& material);

}  // namespace content
