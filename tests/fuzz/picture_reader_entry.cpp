/*
 * Decodes arbitrary bytes as a picture and aborts if a success breaks the size limits or a failure
 * still carries a picture.
 */
#include "tests/fuzz/picture_reader_entry.h"

#include <cstdlib>
#include <span>

#include "engine/resources/picture_reader.h"

namespace tress_fuzz {

int PictureReaderInput(const std::uint8_t* data, std::size_t size) {
    const engine::PictureLimits limits;
    const engine::PictureResult r = engine::PictureReader::Decode({data, size}, limits);
    if (r.ok()) {
        const engine::Picture& p = r.picture;
        // Both sides are checked as positive before being widened to size_t, so the product can't
        // overflow as an int.
        const bool fits = p.width > 0 && p.height > 0 && p.width <= limits.maxOutputSide &&
                          p.height <= limits.maxOutputSide &&
                          p.pixels.size() == std::size_t(p.width) * std::size_t(p.height);
        if (!fits) std::abort();
    } else if (r.picture.valid()) {
        std::abort();  // a failure hands out no picture
    }
    return 0;
}

}  // namespace tress_fuzz
