// libFuzzer target: hostile bytes through the parental gate's localisation reader (nlohmann-json).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/localization_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tress_fuzz::LocalizationInput(data, size);
}
