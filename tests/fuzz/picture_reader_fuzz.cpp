// libFuzzer target: hostile bytes through the reader of dropped pictures (libpng, libjpeg-turbo).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/picture_reader_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tress_fuzz::PictureReaderInput(data, size);
}
