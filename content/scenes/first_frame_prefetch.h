#pragma once
// What a scene's first frame loads that takes a while to make, started on a worker before the
// display opens (which keeps the main thread busy for tens of milliseconds loading the GL
// driver), so the first frame finds it made.
#include <string_view>

namespace content {

// Starts the prefetches of scene `sceneName`'s first frame, once the scenes are registered;
// nothing for a scene that loads nothing slow, or an unknown name.
void PrefetchFirstFrame(std::string_view sceneName);

}  // namespace content
