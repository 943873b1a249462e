/*
 * Turns a browser key string into a KeyCode: one-byte strings are mapped by offset within a range,
 * longer ones by a linear search of a small table, and whatever matches neither becomes None.
 */
#include "engine/runtime/web/web_keys.h"

#include <cstring>

namespace engine {

KeyCode KeyFromWeb(const char* key) {
    if (!key || !*key) return KeyCode::None;
    if (key[1] == '\0') {
        const char c = key[0];
        // 'c' gives A + 2, and 'C' below gives the same code, so the case of the letter is lost.
        // The arithmetic needs A to Z, and likewise the digits from Alpha0, to be consecutive in
        // KeyCode.
        if (c >= 'a' && c <= 'z') return KeyCode(int(KeyCode::A) + (c - 'a'));
        if (c >= 'A' && c <= 'Z') return KeyCode(int(KeyCode::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return KeyCode(int(KeyCode::Alpha0) + (c - '0'));
        if (c == ' ') return KeyCode::Space;
        return KeyCode::None;
    }
    struct Named {
        const char* name;
        KeyCode code;
    };
    // "BrowserBack"/"GoBack": a tablet's or a mouse's back button, the same as Escape.
    static constexpr Named kNamed[] = {
        {"Escape", KeyCode::Back},
        {"BrowserBack", KeyCode::Back},
        {"GoBack", KeyCode::Back},
        {"Enter", KeyCode::Return},
        {"Tab", KeyCode::Tab},
        {"Backspace", KeyCode::Backspace},
        {"F11", KeyCode::F11},
        {"ArrowLeft", KeyCode::Left},
        {"ArrowRight", KeyCode::Right},
        {"ArrowUp", KeyCode::Up},
        {"ArrowDown", KeyCode::Down},
        {"Alt", KeyCode::LeftAlt},
        {"AltGraph", KeyCode::RightAlt},
        {"Shift", KeyCode::LeftShift},
        {"Control", KeyCode::LeftControl},
    };
    // The match is exact and case-sensitive.
    for (const Named& n : kNamed)
        if (std::strcmp(n.name, key) == 0) return n.code;
    return KeyCode::None;
}

}  // namespace engine
