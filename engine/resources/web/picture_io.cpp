// The browser build's PictureReader and PictureWriter. The only outside pictures the page reads
// are the ones chosen in the browser's file chooser, which the browser itself has decoded
// (PlatformPhotoPicker). A kept photo is encoded with stb and handed to the page, which offers it
// to the family through the browser's download (or, in an app on iPadOS, its share sheet): the
// "folder" of the browser's PicturesFolder stands for that, and the browser picks the place.
#include <emscripten.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/platform/platform_photo_picker.h"
#include "engine/resources/picture_reader.h"
#include "engine/resources/picture_writer.h"

namespace engine {

PictureResult PictureReader::ReadFile(const std::string& path, const PictureLimits& limits) {
    PictureResult result;
    Picture& p = result.picture;
    if (!PlatformPhotoPicker::TakePixels(path, p.pixels, p.width, p.height))
        return {{}, "pictures from outside the game are read in the browser only when chosen"};
    if (p.width > limits.maxOutputSide || p.height > limits.maxOutputSide)
        return {{}, "larger than the caller takes"};
    return result;
}

PictureResult PictureReader::Decode(std::span<const std::uint8_t>, const PictureLimits&) {
    return {{}, "pictures from outside the game are not read in the browser"};
}

std::vector<std::uint8_t> PictureWriter::EncodePng(int width, int height,
                                                   std::span<const Color32> pixels) {
    std::vector<std::uint8_t> png;
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height))
        return png;
    // PNG rows run from the top; ours from the bottom.
    std::vector<Color32> top(pixels.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&top[std::size_t(y) * std::size_t(width)],
                    &pixels[std::size_t(height - 1 - y) * std::size_t(width)],
                    std::size_t(width) * sizeof(Color32));
    const auto append = [](void* out, void* data, int size) {
        auto* bytes = static_cast<std::uint8_t*>(data);
        static_cast<std::vector<std::uint8_t>*>(out)->insert(
            static_cast<std::vector<std::uint8_t>*>(out)->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, top.data(), width * 4)) png.clear();
    return png;
}

PictureWriteResult PictureWriter::WriteNewFile(const std::string&, const std::string& baseName,
                                               std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {{}, "no photo to offer"};
    const std::string name = baseName + ".png";
    const int offered = EM_ASM_INT(
        {
            if (!Module.tressOfferPhoto) return 0;
            Module.tressOfferPhoto(UTF8ToString($0), HEAPU8.slice($1, $1 + $2));
            return 1;
        },
        name.c_str(), bytes.data(), int(bytes.size()));
    if (!offered) return {{}, "the page cannot offer photos"};
    return {"the browser's downloads: " + name, {}};
}

}  // namespace engine
