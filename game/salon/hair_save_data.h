#pragma once
// HairSaveData: one strand record of a haircut file. Records follow one another with nothing
// before, between or after them; numbers are little-endian:
//   name          varint byte length (7 bits a byte, low first) + UTF-8 bytes
//   curlFactor    1 byte: integer part of factor x 100, lowest 8 bits
//   frizzFactor   1 byte, the same
//   length        1 byte, the same (so at most 2.55)
//   isShaved      1 byte, non-zero = true
//   p             4 x (x, y) 32-bit IEEE floats
//   baseColor, tipColor, centerColor1, centerColor2   4 bytes each, RGBA
// Reading divides the factors by 100 and makes every colour opaque.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace game {

class Hair;

// Walks the bytes of a haircut file; a read past the end fails instead of running off.
class HaircutReader {
public:
    explicit HaircutReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ >= bytes_.size(); }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool ReadByte(std::uint8_t& out);
    bool ReadFloat(float& out);
    // A length prefix (at most 32 bits) and that many bytes.
    bool ReadString(std::string& out, std::string& error);

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

struct HairSaveData {
    float length = 0.0f;
    std::string name;
    std::array<engine::Vector2, 4> p{};
    float curlFactor = 0.0f;
    float frizzFactor = 0.0f;
    engine::Color32 baseColor;
    engine::Color32 tipColor;
    engine::Color32 centerColor1;
    engine::Color32 centerColor2;
    bool isShaved = false;

    // The record of a strand as it is now, named after its scene object.
    static HairSaveData From(const Hair& hair);
    // One record, or nothing with `error` saying why (truncated, a length prefix past the data,
    // a name that is not UTF-8, a point that is not a finite number, a zero length).
    static std::optional<HairSaveData> ReadFromBinary(HaircutReader& reader, std::string& error);
    // Appends this record's bytes.
    void WriteToBinary(std::vector<std::uint8_t>& out) const;

    // The factor byte: integer part of value x 100, lowest 8 bits (2.56 wraps to 0). What was
    // read from a byte is written back as the same byte.
    static std::uint8_t EncodeFactor(float value);
};

// Every whole, valid record of a haircut file, in order. When the bytes end in a bad or cut-off
// record, `error` describes it and the records after it are not read.
struct HaircutFile {
    std::vector<HairSaveData> records;
    std::string error;   // empty when the file was read whole
    int badRecord = -1;  // index of the record that could not be read

    static HaircutFile Parse(std::span<const std::uint8_t> bytes);
};

// True when bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

}  // namespace game
