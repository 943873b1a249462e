#pragma once
// Short test clips registered under "Sounds/" paths, with lengths the tests can count on.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"

namespace game::testing {

inline void RegisterTestClip(const std::string& path, float seconds) {
    auto slash = path.rfind('/');
    auto clip = engine::AudioClip::FromFloat(
        path.substr(slash + 1), std::vector<float>(std::size_t(seconds * 1000), 0.2f), 1, 1000);
    engine::Resources::Register<engine::AudioClip>(path, clip);
}

}  // namespace game::testing
