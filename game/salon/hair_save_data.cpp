/*
 * Converts strands to and from the bytes of a haircut file. Parse runs one HaircutReader over the
 * input and calls ReadFromBinary until the bytes end or a record fails. Records carry no marker to
 * search for, so after a failure there is no known place to resume. From copies a live strand into
 * a record, and WriteToBinary appends its fields in the order ReadFromBinary takes them; a change
 * to one side needs the same change on the other.
 */
#include "game/salon/hair_save_data.h"

#include <utf8.h>

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/scene/game_object.h"
#include "game/salon/hair.h"

namespace game {

namespace {

constexpr float kWholeTolerance = 1e-3f;  // in hundredths

// Shifting puts the low byte first whatever the machine's own byte order: 1.0f, bits 0x3F800000,
// is written as 00 00 80 3F.
void PutFloat(std::vector<std::uint8_t>& out, float f) {
    const auto bits = std::bit_cast<std::uint32_t>(f);
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(bits >> (8 * i)));
}

void PutColor(std::vector<std::uint8_t>& out, engine::Color32 c) {
    out.insert(out.end(), {c.r, c.g, c.b, c.a});
}

// The alpha byte is still consumed, or every later field would be read one byte early.
bool ReadColor(HaircutReader& reader, engine::Color32& c) {
    std::uint8_t a = 0;
    const bool ok =
        reader.ReadByte(c.r) && reader.ReadByte(c.g) && reader.ReadByte(c.b) && reader.ReadByte(a);
    c.a = 255;  // stored alpha is ignored
    return ok;
}

}  // namespace

bool HaircutReader::ReadByte(std::uint8_t& out) {
    if (atEnd()) return false;
    out = bytes_[pos_++];
    return true;
}

bool HaircutReader::ReadFloat(float& out) {
    // Checked for all four bytes at once, so a failed read leaves the position where it was.
    if (remaining() < 4) return false;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= std::uint32_t(bytes_[pos_ + std::size_t(i)]) << (8 * i);
    pos_ += 4;
    out = std::bit_cast<float>(bits);
    return true;
}

bool HaircutReader::ReadString(std::string& out, std::string& error) {
    std::uint64_t size = 0;
    // Each byte adds seven bits, low group first, and its top bit says that another follows: AC 02
    // is 44 + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
        std::uint8_t b = 0;
        if (!ReadByte(b)) {
            error = "cut off in a name's length";
            return false;
        }
        // Five length bytes are accepted, at shifts 0 to 28. A sixth is refused whatever it holds,
        // which keeps the shift within the 64 bits of size.
        if (shift >= 35) {
            error = "a name's length has too many bytes";
            return false;
        }
        size |= std::uint64_t(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    // Tested before the copy, so a damaged length neither reads past the data nor asks for a huge
    // string.
    if (size > remaining()) {
        error = "a name's length (" + std::to_string(size) + ") runs past the data";
        return false;
    }
    out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), std::size_t(size));
    pos_ += std::size_t(size);
    return true;
}

// Copies only what a record stores; the root colour and the width, for example, are not part of
// it.
HairSaveData HairSaveData::From(const Hair& hair) {
    HairSaveData d;
    d.name = hair.gameObject()->name();
    d.length = hair.length;
    d.p = hair.p;
    d.baseColor = hair.baseColor;
    d.tipColor = hair.tipColor;
    d.centerColor1 = hair.centerColor1;
    d.centerColor2 = hair.centerColor2;
    d.curlFactor = hair.curlFactor;
    d.frizzFactor = hair.frizzFactor;
    d.isShaved = hair.isShaved;
    return d;
}

std::optional<HairSaveData> HairSaveData::ReadFromBinary(HaircutReader& reader,
                                                         std::string& error) {
    HairSaveData d;
    if (!reader.ReadString(d.name, error)) return std::nullopt;
    // The name is checked before the other fields because the later error messages quote it.
    if (!IsValidUtf8(d.name)) {
        error = "a name that is not UTF-8";
        return std::nullopt;
    }
    std::uint8_t curl = 0, frizz = 0, len = 0, shaved = 0;
    // Once a read fails, the && chains skip all later ones, so the single test of ok below covers
    // every field.
    bool ok = reader.ReadByte(curl) && reader.ReadByte(frizz) && reader.ReadByte(len) &&
              reader.ReadByte(shaved);
    for (auto& point : d.p)
        ok = ok && reader.ReadFloat(point.x) && reader.ReadFloat(point.y);
    ok = ok && ReadColor(reader, d.baseColor) && ReadColor(reader, d.tipColor) &&
         ReadColor(reader, d.centerColor1) && ReadColor(reader, d.centerColor2);
    if (!ok) {
        error = "cut off inside the record of \"" + d.name + "\"";
        return std::nullopt;
    }
    // Any four bytes form some float, so infinities and NaN can come out of a read that succeeded.
    for (const auto& point : d.p)
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
            error = "a point of \"" + d.name + "\" is not a finite number";
            return std::nullopt;
        }
    // Strands are sampled per unit of length; a zero length has no shape to draw.
    if (len == 0) {
        error = "\"" + d.name + "\" has length 0";
        return std::nullopt;
    }
    d.curlFactor = float(curl) / 100.0f;
    d.frizzFactor = float(frizz) / 100.0f;
    d.length = float(len) / 100.0f;
    d.isShaved = shaved != 0;
    return d;
}

void HairSaveData::WriteToBinary(std::vector<std::uint8_t>& out) const {
    // The do loop writes at least one byte, so an empty name is stored as a single 0.
    auto size = std::uint64_t(name.size());
    do {
        std::uint8_t b = size & 0x7F;
        size >>= 7;
        if (size) b |= 0x80;
        out.push_back(b);
    } while (size);
    out.insert(out.end(), name.begin(), name.end());
    out.push_back(EncodeFactor(curlFactor));
    out.push_back(EncodeFactor(frizzFactor));
    out.push_back(EncodeFactor(length));
    out.push_back(isShaved ? 1 : 0);
    for (const auto& point : p) {
        PutFloat(out, point.x);
        PutFloat(out, point.y);
    }
    PutColor(out, baseColor);
    PutColor(out, tipColor);
    PutColor(out, centerColor1);
    PutColor(out, centerColor2);
}

std::uint8_t HairSaveData::EncodeFactor(float value) {
    // In float, as the game computes it: 1.3f x 100 is exactly 130 there. A value read from a
    // byte b is b / 100, which for some b (53, 59, 105, ...) multiplies back to a hair under b;
    // the integer part would then store b - 1 and every load-and-save would shorten the strand.
    // So a product within a thousandth of a whole number counts as that number.
    float scaled = value * 100.0f;
    // Converting NaN, an infinity or a value too large for the integer type is undefined in C++,
    // so these are stored as 0.
    if (!std::isfinite(scaled) || std::fabs(scaled) > 1e9f) return 0;
    const float nearest = std::round(scaled);
    // Other values keep their fraction and are cut down: 1.239 gives 123.9, a tenth away from 124,
    // and is stored as 123.
    if (std::fabs(scaled - nearest) < kWholeTolerance) scaled = nearest;
    return std::uint8_t(std::int64_t(scaled) & 0xFF);
}

HaircutFile HaircutFile::Parse(std::span<const std::uint8_t> bytes) {
    HaircutFile file;
    HaircutReader reader(bytes);
    while (!reader.atEnd()) {
        std::string error;
        auto record = HairSaveData::ReadFromBinary(reader, error);
        // The records read so far are kept, and their count is the index of the failed one: after
        // three good records badRecord is 3. Empty input gives no records and no error.
        if (!record) {
            file.error = std::move(error);
            file.badRecord = int(file.records.size());
            break;
        }
        file.records.push_back(std::move(*record));
    }
    return file;
}

bool IsValidUtf8(std::string_view s) {
    return utf8::is_valid(s.begin(), s.end());
}

}  // namespace game
