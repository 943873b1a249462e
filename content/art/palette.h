#pragma once
// The game's one palette: warm, saturated, never neon. Every asset picks its colours here (or
// darkens/lightens one of these) so that things made at different times belong together.
#include "engine/core/math.h"

namespace content::palette {

using engine::Color32;

// --- salon
inline constexpr Color32 kSalonWall{0xF6, 0xD6, 0xC8};
inline constexpr Color32 kWallTrim{0xE8, 0xA5, 0x98};
inline constexpr Color32 kMirrorFrame{0xF2, 0xC1, 0x4E};
inline constexpr Color32 kFloor{0x8F, 0xC1, 0xB5};
inline constexpr Color32 kTableTop{0xFF, 0xFF, 0xFF};
inline constexpr Color32 kTableRim{0xD9, 0xE4, 0xEC};
inline constexpr Color32 kAccentBlue{0x5A, 0xA9, 0xE6};
inline constexpr Color32 kAccentPink{0xFF, 0x8F, 0xAB};
inline constexpr Color32 kAccentGreen{0x7B, 0xC6, 0x7E};
inline constexpr Color32 kShadow{0x3D, 0x2C, 0x3E, 64};  // 25 % alpha

// --- skin, light to dark in four steps
inline constexpr Color32 kSkin1{0xFD, 0xE3, 0xCF};
inline constexpr Color32 kSkin2{0xED, 0xB9, 0x8A};
inline constexpr Color32 kSkin3{0xC6, 0x86, 0x42};
inline constexpr Color32 kSkin4{0x8D, 0x55, 0x24};

// --- hair base colours
inline constexpr Color32 kChestnut{0x8A, 0x4B, 0x2A};
inline constexpr Color32 kBlond{0xE8, 0xC1, 0x70};
inline constexpr Color32 kBlack{0x2B, 0x2B, 0x2B};
inline constexpr Color32 kGinger{0xD9, 0x66, 0x3B};
inline constexpr Color32 kGrey{0xBF, 0xBF, 0xC7};

// --- faces: ink is the shadow colour at full strength, so outlines never read as black
inline constexpr Color32 kInk{0x3D, 0x2C, 0x3E};
inline constexpr Color32 kWhite{0xFF, 0xFF, 0xFF};
inline constexpr Color32 kMouth{0x8E, 0x3B, 0x46};
inline constexpr Color32 kTongue{0xFF, 0x8F, 0xAB};
inline constexpr Color32 kBlush{0xFF, 0x8F, 0xAB, 150};
inline constexpr Color32 kIrisBrown{0x7A, 0x4A, 0x2E};
inline constexpr Color32 kIrisBlue{0x5A, 0xA9, 0xE6};
inline constexpr Color32 kIrisGreen{0x5F, 0xA8, 0x62};
inline constexpr Color32 kIrisAmber{0xC9, 0x8A, 0x2B};

// The soft rim behind a shape: the same hue, darker.
Color32 Darken(Color32 c, float amount);
// Towards white; used for the light stop of a two-stop gradient.
Color32 Lighten(Color32 c, float amount);
Color32 Mix(Color32 a, Color32 b, float t);
Color32 WithAlpha(Color32 c, std::uint8_t alpha);

}  // namespace content::palette
