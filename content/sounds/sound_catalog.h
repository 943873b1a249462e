#pragma once
// Every clip the game plays, as a recipe under its resource path ("Sounds/comb_select"), made
// with the shared synthesiser at first Load and cached by Resources.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/sounds/synth.h"

namespace content {

struct SoundRecipe {
    std::string path;
    bool loop = false;  // loops end where they begin
    std::function<synth::Buffer(synth::Rng&)> make;
    float peak = 0.7f;  // loudest sample after finishing
};

// The recipe groups, one file each.
void AddToolSoundRecipes(std::vector<SoundRecipe>& out);
void AddSalonLoopRecipes(std::vector<SoundRecipe>& out);
void AddSceneSoundRecipes(std::vector<SoundRecipe>& out);
void AddVoiceSoundRecipes(std::vector<SoundRecipe>& out);
void AddRadioMusicRecipes(std::vector<SoundRecipe>& out);

const std::vector<SoundRecipe>& SoundCatalog();
// The clip of a recipe, made now (RegisterSounds' makers call this).
std::shared_ptr<engine::AudioClip> MakeSound(const SoundRecipe& recipe);
// The two halves of MakeSound: the samples (pure computation, any thread) and the clip.
synth::Buffer SynthesizeSound(const SoundRecipe& recipe);
std::shared_ptr<engine::AudioClip> SoundClip(const SoundRecipe& recipe, synth::Buffer samples);

}  // namespace content
