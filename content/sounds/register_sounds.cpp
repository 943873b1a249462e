#include "content/sounds/register_sounds.h"

#include "content/sounds/sound_catalog.h"
#include "engine/resources/resources.h"

namespace content {

void RegisterSounds() {
    for (const SoundRecipe& r : SoundCatalog())
        engine::Resources::RegisterMaker<engine::AudioClip>(r.path, [&r] { return MakeSound(r); });
}

std::vector<std::string> SoundPaths() {
    std::vector<std::string> paths;
    for (const SoundRecipe& r : SoundCatalog())
        paths.push_back(r.path);
    return paths;
}

bool IsLoopSound(const std::string& path) {
    for (const SoundRecipe& r : SoundCatalog())
        if (r.path == path) return r.loop;
    return false;
}

}  // namespace content
