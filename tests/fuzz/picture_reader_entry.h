#pragma once
// The picture reader's fuzz entry point, shared by the libFuzzer target and the corpus replay.
#include <cstddef>
#include <cstdint>

namespace tress_fuzz {

// Decodes the bytes as a dropped picture would be; aborts if a result breaks its promises.
int PictureReaderInput(const std::uint8_t* data, std::size_t size);

}  // namespace tress_fuzz
