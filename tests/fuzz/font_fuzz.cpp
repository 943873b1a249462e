// libFuzzer target: hostile bytes through the font reader.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/reader_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tress_fuzz::FontInput(data, size);
}
