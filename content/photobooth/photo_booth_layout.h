#pragma once
// The photo booth on the camera page of the tools table: the curtain-framed backdrop behind the
// character with its roll-up clip, the shutter and backdrop buttons on the table, the photo
// camera and its render texture, and the printed photo that slides in over the salon.
#include <memory>

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace content {

inline constexpr int kPrintLayer = 8;    // the printed photo: drawn after the fades only
inline constexpr int kPhotoWidth = 640;  // pixels of the photo
inline constexpr int kPhotoHeight = 768;
inline constexpr float kBackdropWidth = 4.4f;  // world units of the wallpaper
inline constexpr float kBackdropHeight = 3.05f;

// Builds the booth into the camera page `page` (page-local coordinates match the character's
// when the rig rests on the page) and under the rig "CameraHolder".
void AddCameraSpace(engine::Transform* page, const std::shared_ptr<engine::Material>& material);

}  // namespace content
