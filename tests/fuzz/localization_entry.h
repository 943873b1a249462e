#pragma once
// The localisation readers (the gate's card, the grown-up pages) as a fuzz entry point, shared by
// the libFuzzer target and the corpus replay in the ordinary suite.
#include <cstddef>
#include <cstdint>

namespace tress_fuzz {

// Reads the bytes as the "localization" text for a few device languages; aborts if a result
// breaks its promises (a padding out of range, an instruction for no direction, a grown-up page
// without words).
int LocalizationInput(const std::uint8_t* data, std::size_t size);

}  // namespace tress_fuzz
