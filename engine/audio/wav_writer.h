#pragma once
// The writer that matches DecodeWav: RIFF WAVE, 32-bit float PCM, so a clip written and read
// back has the very samples it was made with. Used by the build to keep the game's sounds as
// data files.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The bytes of a WAVE file holding interleaved samples of `channels` channels at `frequency`.
std::vector<std::uint8_t> EncodeWav(std::span<const float> samples, int channels, int frequency);

}  // namespace engine
