#pragma once
// GrownUpTexts: the words of every page meant for grown-ups (the settings screen, the parents
// page, the "for parents" tile), from the same "localization" text as the gate's card and for
// the same device language. A key the language lacks comes from "default", then "en", then the
// built-in English; a parent never reads a key name. Read when a page is built, not per frame.
#include <string>
#include <string_view>

namespace game {

class GrownUpTexts {
public:
    // The text for `key` in the device language (see above).
    static std::string Get(std::string_view key);
    // The same lookup in a given localisation text and language; never throws.
    static std::string Lookup(std::string_view json, std::string_view language,
                              std::string_view key);
    // The built-in English for a key; empty for a key the game does not know.
    static std::string BuiltIn(std::string_view key);
    // Replaces "{0}" in a text (the parents page's data folder).
    static std::string Fill(std::string_view text, std::string_view arg0);
};

}  // namespace game
