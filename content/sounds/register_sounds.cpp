#include "content/sounds/register_sounds.h"

#include <atomic>
#include <future>

#include "content/sounds/sound_catalog.h"
#include "engine/resources/resources.h"

namespace content {

namespace {

// Samples synthesised ahead, one promise per sound prepared ahead, kept until its Load takes it.
struct PreparedSounds {
    std::vector<std::promise<synth::Buffer>> promises;
    std::vector<std::future<synth::Buffer>> samples;
    std::future<void> worker;
    std::atomic<bool> cancel{false};

    // A run that ends early: the worker stops after the sound it is making and is waited for,
    // since it fills the promises.
    ~PreparedSounds() {
        cancel = true;
        if (worker.valid()) worker.wait();
    }
};

PreparedSounds& Prepared() {
    // The catalog is made first so that it is destroyed after this, whose destructor waits for
    // the worker that reads it: a run that exits at once must not free it under the worker.
    SoundCatalog();
    static PreparedSounds prepared;
    return prepared;
}

// The loops: the salon's sources (its tools, its radio) hold them from its first frame.
bool PreparedAhead(const SoundRecipe& recipe) {
    return recipe.loop;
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
        // Synthesised once per run: the salon's loops and songs take tens of milliseconds to
        // make, and every visit uses them again.
        engine::Resources::RegisterMaker<engine::AudioClip>(
            catalog[i].path, [i] { return LoadSound(i); }, engine::Resources::WhenUnused::Keep);
}

void PrepareSoundsInBackground() {
#ifdef __EMSCRIPTEN__
    return;  // the browser build has no threads: each sound is made at its first load
#endif
    PreparedSounds& p = Prepared();
    if (p.worker.valid()) return;
    const auto& catalog = SoundCatalog();
    p.promises.resize(catalog.size());
    p.samples.clear();
    for (std::size_t i = 0; i < catalog.size(); ++i)
        p.samples.push_back(PreparedAhead(catalog[i]) ? p.promises[i].get_future()
                                                      : std::future<synth::Buffer>());
    // One-shots are a few milliseconds each, made at their first play.
    p.worker = std::async(std::launch::async, [&p, &catalog] {
        for (std::size_t i = 0; i < catalog.size() && !p.cancel; ++i)
            if (PreparedAhead(catalog[i])) p.promises[i].set_value(SynthesizeSound(catalog[i]));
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
