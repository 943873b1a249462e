/*
 * Gathers the recipe groups into one list on first use and turns a recipe into a clip in two
 * steps, samples first and then the clip that takes them over.
 */
#include "content/sounds/sound_catalog.h"

namespace content {

const std::vector<SoundRecipe>& SoundCatalog() {
    static const std::vector<SoundRecipe> catalog = [] {
        std::vector<SoundRecipe> all;
        AddToolSoundRecipes(all);
        AddSalonLoopRecipes(all);
        AddSceneSoundRecipes(all);
        AddVoiceSoundRecipes(all);
        AddRadioMusicRecipes(all);
        return all;
    }();
    return catalog;
}

std::shared_ptr<engine::AudioClip> MakeSound(const SoundRecipe& recipe) {
    return SoundClip(recipe, SynthesizeSound(recipe));
}

synth::Buffer SynthesizeSound(const SoundRecipe& recipe) {
    // The path is the seed, so renaming a recipe changes any noise it draws.
    synth::Rng rng(recipe.path);
    synth::Buffer b = recipe.make(rng);
    synth::Finish(b, recipe.peak, recipe.loop);
    return b;
}

std::shared_ptr<engine::AudioClip> SoundClip(const SoundRecipe& recipe, synth::Buffer samples) {
    // "Sounds/loops/spray" gives "spray"; a path without a slash is kept whole.
    auto slash = recipe.path.rfind('/');
    return synth::ToClip(recipe.path.substr(slash == std::string::npos ? 0 : slash + 1),
                         std::move(samples));
}

}  // namespace content
