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

inline constexpr int kPrintLayer = 8;        // the printed photo: drawn after the fades only
inline constexpr int kBoothFrameLayer = 12;  // the booth's curtains: in the salon, not the photo
inline constexpr int kPhotoWidth = 640;      // pixels of the photo
inline constexpr int kPhotoHeight = 768;
// World units of the wallpaper (on a 16:10 screen; the booth grows with the customer): it covers
// the whole photo, which frames the customer with every hairstyle grown long.
inline constexpr float kBackdropWidth = 5.0f;
inline constexpr float kBackdropHeight = 6.0f;

// Builds the booth into the camera page `page` (page-local coordinates match the character's
// when the rig rests on the page) and under the rig "CameraHolder". The booth itself is the
// page's child "PhotoBooth", centred on the photo.
void AddCameraSpace(engine::Transform* page, const std::shared_ptr<engine::Material>& material);

}  // namespace content
