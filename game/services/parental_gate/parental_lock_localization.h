#pragma once
// The gate's words, font and padding, read from the "localization" JSON text: an object whose
// keys are language codes plus "default", each an object of string entries. The text ships with
// the game but is read as if it came from outside: any shape of JSON gives a usable table.
//
// Lookup: the device language ("fr"; "fr-CA" and "fr_CA" also try "fr"), else "default" with the
// log line "No language found for <language>". A key missing from the chosen language is taken
// from "default"; one missing there too (or a missing "default", a non-string value, a padding
// that is not a small decimal integer) comes from the built-in English texts, with one log line
// per reading naming what was replaced.
#include <array>
#include <string>
#include <string_view>

#include "engine/input/finger_gestures.h"

namespace game {

struct ParentalLockTexts {
    std::string title;
    std::array<std::string, 4> directions;  // templates for Right, Left, Up, Down
    std::string font;                       // resource path of the font
    int fontPadding = 0;                    // pixels before scaling
    std::string language;                   // the table entry used ("default" or a code)

    // The instruction for a direction: its template with {0} = "#000000ff" (plain words) and
    // {1} = "#05c805ff" (the direction word); empty for anything but the four flags.
    std::string Instruction(engine::SwipeDirection direction) const;
};

class ParentalLockLocalization {
public:
    static constexpr const char* kResourcePath = "localization";
    static constexpr int kMaxPadding = 64;  // pixels; anything larger is a broken file

    // Never throws; bad input gives the built-in texts (see above).
    static ParentalLockTexts Parse(std::string_view json, std::string_view language);
    // The built-in English texts.
    static ParentalLockTexts Defaults();
    // Replaces {0} and {1} in a template; other braces stay as they are.
    static std::string Format(std::string_view pattern, std::string_view arg0,
                              std::string_view arg1);
};

}  // namespace game
