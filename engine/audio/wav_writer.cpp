/*
 * Builds a float WAVE file in memory, appending a 58-byte header and then the samples to one byte
 * vector, with each size worked out beforehand so that nothing is patched later.
 */
#include "engine/audio/wav_writer.h"

#include <cstring>

namespace engine {

namespace {
// Shifting puts the low byte first whatever the host's byte order, as RIFF wants.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(tag[i]));
}
}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const float> samples, int channels, int frequency) {
    const auto dataBytes = std::uint32_t(samples.size() * sizeof(float));
    std::vector<std::uint8_t> out;
    out.reserve(58 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 58 - 8 = 50. Two stereo frames are 16
    // data bytes, giving 66 here and 74 in the file.
    PutU32(out, 50 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 18);
    PutU16(out, 3);  // IEEE float
    PutU16(out, std::uint16_t(channels));
    PutU32(out, std::uint32_t(frequency));
    PutU32(out, std::uint32_t(frequency * channels * 4));  // bytes per second
    PutU16(out, std::uint16_t(channels * 4));              // bytes per frame
    PutU16(out, 32);
    PutU16(out, 0);  // no extension: what a non-PCM format chunk must say
    PutTag(out, "fact");
    PutU32(out, 4);
    // Counts frames, not samples, so channels must not be 0.
    PutU32(out, std::uint32_t(samples.size() / std::size_t(channels)));
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : samples) {
        // Copies the bits, not the value.
        std::uint32_t u;
        std::memcpy(&u, &s, 4);
        PutU32(out, u);
    }
    return out;
}

}  // namespace engine
