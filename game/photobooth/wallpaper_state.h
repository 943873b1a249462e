#pragma once
// What the photo booth's backdrop shows.
#include <cstdint>

namespace game {

enum WallpaperState : std::int32_t {
    kNormal = 0,     // one of the painted wallpapers
    kWebcam = 1,     // the device camera's live picture
    kPhotoRoll = 2,  // a picture the player chose (on desktop: dropped on the window)
};

}  // namespace game
