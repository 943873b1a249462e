// make_wallpapers: paints the photo booth's wallpapers into DIR as the data folder keeps them
// (DIR/PhotoBooth/Textures/PhotoBoothBg<N>.png), so the game reads them instead of painting them
// while a child waits. Run by the build; the pictures themselves are content's.
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>

#include "content/photobooth/wallpapers.h"
#include "engine/render/texture2d.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_wallpapers DIR\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    // Rows left unfiltered: the flat painted colours pack as small as with filters (smaller, as
    // measured), and the game decodes them in about a third of the time.
    stbi_write_force_png_filter = 0;
    for (int number = 1; number <= content::kWallpaperCount; ++number) {
        const auto picture = content::PaintWallpaper(number);
        const auto file = root / content::WallpaperFile(number);
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec || !picture ||
            !engine::WritePng(file.string(), picture->width(), picture->height(),
                              picture->GetPixels32())) {
            std::fprintf(stderr, "make_wallpapers: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
