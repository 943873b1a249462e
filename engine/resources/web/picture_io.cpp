// The browser build's PictureReader and PictureWriter. The only outside pictures the page reads
// are the ones chosen in the browser's file chooser, which the browser itself has decoded
// (PlatformPhotoPicker); it keeps no photos (there is no pictures folder), so no PNG files are
// written there.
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

std::vector<std::uint8_t> PictureWriter::EncodePng(int, int, std::span<const Color32>) {
    return {};
}

PictureWriteResult PictureWriter::WriteNewFile(const std::string&, const std::string&,
                                               std::span<const std::uint8_t>) {
    return {{}, "photos are not written in the browser"};
}

}  // namespace engine
