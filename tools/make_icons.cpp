// make_icons: writes the game's icon in the sizes desktops look for, as the install tree keeps
// them: DIR/hicolor/<N>x<N>/apps/tress.png. Run by the build; the icon itself is content's.
//   make_icons --web DIR   the page's icons instead, as its manifest names them (DIR/icon-*.png)
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "content/art/app_icon.h"
#include "engine/render/texture2d.h"

namespace {

bool Write(const std::filesystem::path& file, int size, content::AppIconShape shape) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const auto icon = content::PaintAppIcon(size, shape);
    const auto pixels = icon->GetPixels32();
    if (ec || !engine::WritePng(file.string(), size, size, pixels)) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", file.string().c_str());
        return false;
    }
    return true;
}

// What browsers ask of a page that is added to the home screen: 192 and 512 pixels for the
// launcher and the splash screen (the tile, and the full-bleed form launchers cut to their own
// shape), 180 for iPadOS, which rounds the corners itself, and a small one for the tab.
bool WriteWebIcons(const std::filesystem::path& dir) {
    using content::AppIconShape;
    struct Icon {
        const char* name;
        int size;
        AppIconShape shape;
    };
    const Icon icons[] = {
        {"icon-192.png", 192, AppIconShape::kTile},
        {"icon-512.png", 512, AppIconShape::kTile},
        {"icon-maskable-192.png", 192, AppIconShape::kFullBleed},
        {"icon-maskable-512.png", 512, AppIconShape::kFullBleed},
        {"apple-touch-icon.png", 180, AppIconShape::kFullBleed},
        {"favicon-32.png", 32, AppIconShape::kTile},
    };
    for (const Icon& icon : icons)
        if (!Write(dir / icon.name, icon.size, icon.shape)) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--web") return WriteWebIcons(argv[2]) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_icons DIR | make_icons --web DIR\n");
        return 2;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const auto file = std::filesystem::path(argv[1]) / "hicolor" / name / "apps" / "tress.png";
        if (!Write(file, size, content::AppIconShape::kTile)) return 1;
    }
    return 0;
}
