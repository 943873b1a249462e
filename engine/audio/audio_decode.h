#pragma once
// The decoder for sound files held in memory: RIFF WAVE (16-bit or 32-bit float PCM, mono or
// stereo). It returns nullptr, with an "[audio]" log line, for data it cannot read, and never
// reads past the bytes it is given. The game makes its sounds in code and ships no compressed
// ones, so there is no Ogg reader to keep safe.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

std::shared_ptr<AudioClip> DecodeWav(std::string name, std::span<const std::uint8_t> bytes);

}  // namespace engine
