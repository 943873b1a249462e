// make_hair_atlas: draws the strands' texture once, at build time, as DIR/Textures/hair_atlas.png,
// so the game reads it instead of drawing it at every launch. The drawing itself is content's.
#include <cstdio>
#include <filesystem>

#include "content/hair/hair_atlas.h"
#include "engine/render/texture2d.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_hair_atlas DIR\n");
        return 2;
    }
    const auto file = std::filesystem::path(argv[1]) / content::HairAtlas::kBakedFile;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const content::HairAtlas atlas = content::HairAtlas::Make();
    if (ec || !engine::WritePng(file.string(), atlas.width, atlas.height, atlas.pixels)) {
        std::fprintf(stderr, "make_hair_atlas: cannot write %s\n", file.string().c_str());
        return 1;
    }
    return 0;
}
