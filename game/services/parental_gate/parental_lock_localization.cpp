/*
 * Builds the gate card's texts from a JSON table of languages and fills the colour markers in
 * them. Parse starts from the built-in English and overwrites it key by key, from the chosen
 * language first and the "default" entry second, so bad input still leaves a complete card.
 * Instruction later picks the pattern for the asked direction and passes it through Format. What
 * had to stay built-in is gathered into one warning.
 */
#include "game/services/parental_gate/parental_lock_localization.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace game {

namespace {

using Json = nlohmann::json;

constexpr const char* kTitleKey = "parental-lock-title";
// The order right, left, up, down is shared with DirectionSlot and with the patterns in Defaults;
// changing one means changing all three.
constexpr std::array<const char*, 4> kDirectionKeys = {
    "parental-lock-direction-right", "parental-lock-direction-left", "parental-lock-direction-up",
    "parental-lock-direction-down"};
constexpr const char* kFontKey = "parental-lock-font";
constexpr const char* kPaddingKey = "parental-lock-font-padding";

int DirectionSlot(engine::SwipeDirection d) {
    switch (d) {
        case engine::SwipeDirection::Right:
            return 0;
        case engine::SwipeDirection::Left:
            return 1;
        case engine::SwipeDirection::Up:
            return 2;
        case engine::SwipeDirection::Down:
            return 3;
        default:
            return -1;
    }
}

const Json* Entry(const Json& root, const std::string& code) {
    auto it = root.find(code);
    return it != root.end() && it->is_object() ? &*it : nullptr;
}

// The language's own entry, else its base code ("fr" for "fr-CA").
const Json* LanguageEntry(const Json& root, std::string_view language, std::string& used) {
    // The code that matched is left in used for the caller; after a null return it holds just the
    // last code tried.
    used = std::string(language);
    if (const Json* e = Entry(root, used)) return e;
    const auto cut = language.find_first_of("-_");
    if (cut != std::string_view::npos && cut > 0) {
        used = std::string(language.substr(0, cut));
        if (const Json* e = Entry(root, used)) return e;
    }
    return nullptr;
}

bool ParsePadding(const std::string& text, int& out) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12px" stops early at "p" and is refused, as are an empty
    // text and a leading space. On failure out is left untouched.
    if (ec != std::errc() || ptr != end || text.empty()) return false;
    if (value < 0 || value > ParentalLockLocalization::kMaxPadding) return false;
    out = value;
    return true;
}

}  // namespace

std::string ParentalLockTexts::Instruction(engine::SwipeDirection direction) const {
    const int slot = DirectionSlot(direction);
    if (slot < 0) return {};
    return ParentalLockLocalization::Format(directions[std::size_t(slot)], "#000000ff",
                                            "#05c805ff");
}

ParentalLockTexts ParentalLockLocalization::Defaults() {
    ParentalLockTexts t;
    t.title = "For grown-ups";
    t.directions = {"{0}Swipe {1}right{0} with two fingers", "{0}Swipe {1}left{0} with two fingers",
                    "{0}Swipe {1}up{0} with two fingers", "{0}Swipe {1}down{0} with two fingers"};
    t.font = "Fonts/Andika";
    t.fontPadding = 2;
    t.language = "built-in";
    return t;
}

ParentalLockTexts ParentalLockLocalization::Parse(std::string_view json,
                                                  std::string_view language) {
    // Starting from a full set means that each early return below, and each key not found, still
    // leaves usable text.
    ParentalLockTexts texts = Defaults();
    Json root;
    try {
        root = Json::parse(json.begin(), json.end());
    } catch (const Json::exception& e) {
        engine::Log::Warning(std::string("[gate] localization is not JSON (") + e.what() +
                             "); using the built-in English texts");
        return texts;
    }
    if (!root.is_object()) {
        engine::Log::Warning("[gate] localization is not a table of languages; using built-in");
        return texts;
    }

    std::string used;
    const Json* chosen = LanguageEntry(root, language, used);
    const Json* fallback = Entry(root, "default");
    if (!chosen) {
        engine::Log::Info("No language found for " + std::string(language));
        // This may still be null when there is no "default" entry; read then skips both tables and
        // the built-in texts stand.
        chosen = fallback;
        used = "default";
    }
    texts.language = chosen ? used : "built-in";

    std::string replaced;
    // Each key is looked up on its own, so one card can mix the chosen language with "default". A
    // value that is not a string counts as missing, and out then keeps its built-in value.
    auto read = [&](const char* key, std::string& out) {
        for (const Json* table : {chosen, fallback}) {
            if (!table) continue;
            auto it = table->find(key);
            if (it != table->end() && it->is_string()) {
                out = it->get<std::string>();
                return true;
            }
        }
        replaced += replaced.empty() ? key : std::string(", ") + key;
        return false;
    };
    read(kTitleKey, texts.title);
    for (std::size_t i = 0; i < kDirectionKeys.size(); ++i)
        read(kDirectionKeys[i], texts.directions[i]);
    read(kFontKey, texts.font);
    std::string padding;
    // The padding has to be a JSON string holding digits. A missing one is already noted by read;
    // one that is found but unusable is noted here, without trying "default" again.
    if (read(kPaddingKey, padding) && !ParsePadding(padding, texts.fontPadding)) {
        texts.fontPadding = Defaults().fontPadding;
        replaced += replaced.empty() ? kPaddingKey : std::string(", ") + kPaddingKey;
    }
    if (!replaced.empty())
        engine::Log::Warning("[gate] localization '" + texts.language +
                             "' lacks usable entries, built-in English used for: " + replaced);
    return texts;
}

std::string ParentalLockLocalization::Format(std::string_view pattern, std::string_view arg0,
                                             std::string_view arg1) {
    std::string out;
    // The built-in patterns hold three markers of 3 characters, each replaced by a colour of 9,
    // which adds 18 and fits in the spare 32.
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // "{0}Swipe {1}up" becomes "#000000ffSwipe #05c805ffup" with the gate's colours. Other
        // braces, such as "{2}" or a "{" too near the end, are copied as they are.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            (pattern[i + 1] == '0' || pattern[i + 1] == '1')) {
            out += pattern[i + 1] == '0' ? arg0 : arg1;
            // Together with the loop's own step this passes the three characters of the marker;
            // inserted text is not scanned again.
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace game
