// The browser build's PictureReader and PictureWriter. The page takes no dropped files (its
// display never accepts them, so the photo-roll button is hidden) and keeps no photos (there is
// no pictures folder), so neither outside pictures are decoded nor PNG files written there.
#include "engine/resources/picture_reader.h"
#include "engine/resources/picture_writer.h"

namespace engine {

PictureResult PictureReader::ReadFile(const std::string&, const PictureLimits&) {
    return {{}, "pictures from outside the game are not read in the browser"};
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
