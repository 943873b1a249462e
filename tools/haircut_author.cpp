// haircut_author: writes the stored haircuts (content/data/HairCuts/<name>.txt) from their designs
// in content/characters/haircut_catalogue.cpp. Change a design, run this, look at the salon:
//   haircut_author                 every haircut into the source tree's HairCuts folder
//   haircut_author DIR [NAME...]   into DIR, only the named ones when given
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/characters/haircut_author.h"
#include "content/characters/haircut_catalogue.h"
#include "content/characters/register_characters.h"
#include "content/hair/hair_material.h"
#include "engine/runtime/headless_harness.h"
#include "game/salon_setup/tool_operation_table.h"

#ifndef TRESS_CONTENT_DATA_DIR
// Fallback when the build defines no path. It is relative, so it then depends on the folder the
// tool is run from.
#define TRESS_CONTENT_DATA_DIR "content/data"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::printf(
            "Usage: haircut_author [DIR [NAME...]]\n"
            "Writes each designed haircut as DIR/<name>.txt (default: %s/HairCuts).\n",
            TRESS_CONTENT_DATA_DIR);
        return 0;
    }
    const std::filesystem::path dir =
        args.empty() ? std::filesystem::path(TRESS_CONTENT_DATA_DIR) / "HairCuts"
                     : std::filesystem::path(args[0]);
    // Names start at the second argument: "out bob" gives {bob}. With fewer than two arguments
    // both iterators are the end, which leaves the list empty, meaning every design, and avoids
    // stepping past the end of an empty args.
    const std::vector<std::string> only(args.size() > 1 ? args.begin() + 1 : args.end(),
                                        args.end());

    // Declared before the registrations and builds, so the world exists for all of them and lasts
    // until main returns.
    engine::HeadlessHarness world;
    game::ToolOperationTable::Install();
    content::HairMaterial::Register();
    content::RegisterCharacters();
    std::error_code ec;
    // The error is not checked here: without the folder, each fopen below fails and is reported by
    // file name.
    std::filesystem::create_directories(dir, ec);
    int failures = 0, written = 0;
    for (const content::HaircutDesign& design : content::HaircutCatalogue()) {
        if (!only.empty() && std::find(only.begin(), only.end(), design.name) == only.end())
            continue;
        const std::vector<std::uint8_t> bytes = content::HaircutAuthor::Build(design);
        const std::filesystem::path file = dir / (design.name + ".txt");
        // A design that builds to nothing never opens its file, because "wb" would empty a haircut
        // already stored there.
        std::FILE* f = bytes.empty() ? nullptr : std::fopen(file.string().c_str(), "wb");
        const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        if (f && std::fclose(f) != 0) failures++;
        if (!ok) {
            std::fprintf(stderr, "haircut_author: could not write %s\n", file.string().c_str());
            ++failures;
            // One failed haircut does not stop the rest; it only shows in the exit status.
            continue;
        }
        std::printf("%s: %zu bytes\n", file.string().c_str(), bytes.size());
        ++written;
    }
    if (written == 0 && failures == 0) std::fprintf(stderr, "haircut_author: no such haircut\n");
    // Success needs at least one file written and no failure, so a run whose names match no design
    // also returns 1.
    return failures == 0 && written > 0 ? 0 : 1;
}
