// libFuzzer target: hostile bytes nested deep inside one key of a prefs file.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/reader_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tress_fuzz::PrefsNestedInput(data, size);
}
