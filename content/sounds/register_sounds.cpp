#include "content/sounds/register_sounds.h"

#include <future>

#include "content/sounds/sound_catalog.h"
#include "engine/resources/resources.h"

namespace content {

namespace {

// Samples synthesised ahead, one promise per loop of the catalogue, kept until their Load takes
// them.
struct PreparedSounds {
    std::vector<std::promise<synth::Buffer>> promises;
    std::vector<std::future<synth::Buffer>> samples;
    std::future<void> worker;

    // A run that ends early: the worker still fills the promises, so it finishes first.
    ~PreparedSounds() {
        if (worker.valid()) worker.wait();
    }
};

PreparedSounds& Prepared() {
    static PreparedSounds prepared;
    return prepared;
}

std::shared_ptr<engine::AudioClip> LoadSound(std::size_t index) {
    const SoundRecipe& recipe = SoundCatalog()[index];
    auto& samples = Prepared().samples;
    if (index < samples.size() && samples[index].valid())
        return SoundClip(recipe, samples[index].get());
    return MakeSound(recipe);
}

}  // namespace

void RegisterSounds() {
    const auto& catalog = SoundCatalog();
    for (std::size_t i = 0; i < catalog.size(); ++i)
        engine::Resources::RegisterMaker<engine::AudioClip>(catalog[i].path,
                                                            [i] { return LoadSound(i); });
}

void PrepareSoundsInBackground() {
    PreparedSounds& p = Prepared();
    if (p.worker.valid()) return;
    const auto& catalog = SoundCatalog();
    p.promises.resize(catalog.size());
    p.samples.clear();
    for (std::size_t i = 0; i < catalog.size(); ++i)
        p.samples.push_back(catalog[i].loop ? p.promises[i].get_future()
                                            : std::future<synth::Buffer>());
    // Only the loops: the salon's sources hold every one of them from its first frame. One-shots
    // are a few milliseconds each, made at their first play.
    p.worker = std::async(std::launch::async, [&p, &catalog] {
        for (std::size_t i = 0; i < catalog.size(); ++i)
            if (catalog[i].loop) p.promises[i].set_value(SynthesizeSound(catalog[i]));
    });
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
