/*
 * Turns a WAVE file in memory into a clip. DecodeWav checks the file header, walks the chunks for
 * the fmt fields and the data bytes, then converts the samples and hands them to an AudioClip
 * factory, which checks channels and rate. Failures found here go through Fail, which logs and
 * returns nullptr.
 */
#include "engine/audio/audio_decode.h"

#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {
// Built byte by byte, so it reads little-endian on any host and at any alignment: 44 AC 00 00
// gives 44100.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t ReadU16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}
std::shared_ptr<AudioClip> Fail(const std::string& name, const char* why) {
    Log::Error("[audio] '" + name + "': " + why);
    return nullptr;
}
}  // namespace

std::shared_ptr<AudioClip> DecodeWav(std::string name, std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(name, "not a WAVE file");
    int format = 0, channels = 0, rate = 0, bits = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        std::size_t size = ReadU32(chunk + 4);
        std::size_t avail = bytes.size() - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > avail) return Fail(name, "broken fmt chunk");
            format = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            rate = int(ReadU32(chunk + 12));
            bits = ReadU16(chunk + 22);
            // The extensible form keeps the real format code 24 bytes into the chunk body, so 26
            // bytes are needed to read it.
            if (format == 0xFFFE && size >= 26) format = ReadU16(chunk + 32);  // extensible
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size < avail ? size : avail;  // writers that never closed the file
            break;
        }
        if (size > avail) break;
        // Chunks are padded to an even size: a 5-byte body moves on by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    // The walk stops at data, so a fmt chunk placed after it is not seen and ends here too.
    if (!data || channels == 0) return Fail(name, "no fmt or data chunk");
    if (format == 1 && bits == 16) {
        std::vector<std::int16_t> samples(dataSize / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::int16_t(ReadU16(data + 2 * i));
        return AudioClip::FromInt16(std::move(name), std::move(samples), channels, rate);
    }
    if (format == 3 && bits == 32) {
        std::vector<float> samples(dataSize / 4);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            std::uint32_t u = ReadU32(data + 4 * i);
            std::memcpy(&samples[i], &u, 4);
        }
        return AudioClip::FromFloat(std::move(name), std::move(samples), channels, rate);
    }
    return Fail(name, "only 16-bit or float PCM WAVE is supported");
}

}  // namespace engine
