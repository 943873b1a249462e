#pragma once
// Decoders for sound files held in memory: Ogg Vorbis (stb_vorbis) and RIFF WAVE (16-bit or
// 32-bit float PCM, mono or stereo). Both return nullptr, with an "[audio]" log line, for data
// they cannot read; they never read past the bytes they are given.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

std::shared_ptr<AudioClip> DecodeWav(std::string name, std::span<const std::uint8_t> bytes);
std::shared_ptr<AudioClip> DecodeOgg(std::string name, std::span<const std::uint8_t> bytes);

}  // namespace engine
