#include "content/scenes/first_frame_prefetch.h"

#include "content/photobooth/wallpapers.h"
#include "content/scenes/salon_scene.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"

namespace content {

void PrefetchFirstFrame(std::string_view sceneName) {
    if (sceneName != kSalonSceneName) return;
    // The booth opens on the first wallpaper: decoding it is the longest load of the salon's
    // first frame.
    if (!engine::Resources::Exists(WallpaperPath(1))) RegisterWallpapers();
    engine::Resources::Prefetch<engine::Texture2D>(WallpaperPath(1));
}

}  // namespace content
