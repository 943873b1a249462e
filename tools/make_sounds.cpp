// make_sounds: writes every game sound as DIR/<resource path>.wav ("Sounds/comb_select.wav"), so
// the game reads its sounds instead of synthesising them at every launch. Run by the build; the
// sounds themselves are content's recipes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/sounds/sound_catalog.h"
#include "engine/audio/wav_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_sounds DIR\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    for (const content::SoundRecipe& recipe : content::SoundCatalog()) {
        const auto samples = content::SynthesizeSound(recipe);
        const auto bytes = engine::EncodeWav(samples, 1, content::synth::kRate);
        const auto file = root / (recipe.path + ".wav");
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (ec || !out) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
