#pragma once
// The cast's voices: every character has the same eight kinds of non-verbal clip, in its own
// pitch and timbre, under "Sounds/character_sounds/" + soundName (soundName = "pako_giggle_1").
// VoiceRows is the suggested voice table of each character (one row per animation and clip).
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr const char* kCastNames[] = {"Pako", "Lumi", "Bo", "Zara", "Otto"};
// The kinds, in the order VoiceSoundNames lists them.
inline constexpr const char* kVoiceKinds[] = {"hello", "giggle_1", "giggle_2", "ooh",
                                              "wow",   "hmm",      "eek",      "pip"};

struct VoiceRow {
    std::string animationName;
    std::string soundName;
    float delay = 0.0f;  // seconds
};

// "pako_hello", "pako_giggle_1", ...; empty for a name outside the cast.
std::vector<std::string> VoiceSoundNames(std::string_view character);
// enter, blink, reaction1 and the four reaction starts, mapped to the character's clips.
std::vector<VoiceRow> VoiceRows(std::string_view character);

}  // namespace content
