/*
 * Matches the scene's name to its prefetch; other names do nothing.
 */
#include "content/scenes/first_frame_prefetch.h"

#include "content/scenes/salon_scene.h"

namespace content {

void PrefetchFirstFrame(std::string_view sceneName) {
    if (sceneName == kSalonSceneName) PrefetchSalonScene();
}

}  // namespace content
