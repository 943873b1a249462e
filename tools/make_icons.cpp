// make_icons: writes the game's icon in the sizes desktops look for, as the install tree keeps
// them: DIR/hicolor/<N>x<N>/apps/tress.png. Run by the build; the icon itself is content's.
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/art/app_icon.h"
#include "engine/render/texture2d.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_icons DIR\n");
        return 2;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const auto folder = std::filesystem::path(argv[1]) / "hicolor" / name / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const auto icon = content::PaintAppIcon(size);
        const auto pixels = icon->GetPixels32();
        if (ec || !engine::WritePng((folder / "tress.png").string(), size, size, pixels)) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", folder.string().c_str());
            return 1;
        }
    }
    return 0;
}
