#include "content/sounds/register_sounds.h"

#include <algorithm>
#include <atomic>
#include <fstream>

#include "content/sounds/sound_catalog.h"
#include "engine/audio/audio_decode.h"
#include "engine/core/log.h"
#include "engine/platform/installed_data.h"
#include "engine/resources/resources.h"

namespace content {

namespace {

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return path.substr(slash == std::string::npos ? 0 : slash + 1);
}

// The clip the build made for this recipe, or nullptr (the first one missing is logged) when the
// data folder has none: a developer's tree that was never staged, or the browser's package.
std::shared_ptr<engine::AudioClip> ReadBaked(const SoundRecipe& recipe) {
    const std::string& folder = engine::InstalledData::Folder();
    std::ifstream in(folder + "/" + recipe.path + ".wav", std::ios::binary);
    if (!in) {
        static std::atomic<bool> reported{false};  // sounds are prefetched on a worker too
        if (!reported.exchange(true) && !folder.empty())
            engine::Log::Info("[sounds] no " + recipe.path + ".wav under " + folder +
                              ": sounds without a file are made at their first use");
        return nullptr;
    }
    in.seekg(0, std::ios::end);
    std::vector<std::uint8_t> bytes(std::size_t(std::max<std::streamoff>(0, in.tellg())));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    bytes.resize(std::size_t(std::max<std::streamsize>(0, in.gcount())));
    // Read like any other sound file: a damaged one is logged and made again.
    return engine::DecodeWav(NameOf(recipe.path), bytes);
}

std::shared_ptr<engine::AudioClip> LoadSound(std::size_t index) {
    const SoundRecipe& recipe = SoundCatalog()[index];
    if (auto clip = ReadBaked(recipe)) return clip;
    return MakeSound(recipe);
}

}  // namespace

void RegisterSounds() {
    const auto& catalog = SoundCatalog();
    for (std::size_t i = 0; i < catalog.size(); ++i)
        // Kept once loaded: every visit to the salon uses the same loops and songs again.
        engine::Resources::RegisterMaker<engine::AudioClip>(
            catalog[i].path, [i] { return LoadSound(i); }, engine::Resources::WhenUnused::Keep);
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
