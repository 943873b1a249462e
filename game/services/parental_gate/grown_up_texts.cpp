/*
 * Finds the words for the grown-ups' pages by key, falling through a chain of language tables to a
 * table compiled in here. Get fetches the device language and the localisation asset and hands
 * both to Lookup, which needs nothing but its arguments and the built-in table. The text is parsed
 * anew on each call, and no state is kept between calls.
 */
#include "game/services/parental_gate/grown_up_texts.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/services/device_info.h"
#include "game/services/parental_gate/parental_lock_localization.h"

namespace game {

namespace {

using Json = nlohmann::json;

// What a parent reads when the localisation text is missing or lacks a key.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kEnglish = {{
    {"parents-tile-label", "for parents"},
    {"settings-title", "Settings"},
    {"settings-sound_enabled", "Sound and music"},
    {"settings-save_snapshots_enabled", "Save photos to the device"},
    {"settings-camera_enabled", "Photo booth: this device's pictures and camera"},
    {"settings-parents_enabled", "Show the \"for parents\" button"},
    {"settings-cross_promotion_enabled", "Suggest our other games (none in this version)"},
    {"parents-title", "For parents"},
    {"parents-text",
     "Tress is made for young children: no score, no failure, nothing to read.\n"
     "This version never connects to the internet and sends nothing anywhere.\n"
     "\n"
     "What it keeps on this device, in {0}:\n"
     "  - its settings, how many times it was started and a random install number\n"
     "    (made up by the game, not tied to the device or to anyone).\n"
     "Photos from the photo booth go to your Pictures folder, as new files,\n"
     "only while \"Save photos to the device\" is on; nothing else is shared.\n"
     "\n"
     "How to switch things off: tap the small round button in the top right corner\n"
     "of the start screen, pass the grown-ups' check, and use the big switches.\n"
     "Deleting the folder above removes everything the game has kept."},
    {"parental-lock-title", "For grown-ups"},
    {"parental-lock-keyboard", "{0}No touch screen? Type {1}{2}{0}, then Enter"},
}};

// The pointer refers into root, so it is valid only while root lives. A language entry that is not
// an object, or a value that is not a string, counts as absent and lets the search go on.
const Json* StringIn(const Json& root, const std::string& code, std::string_view key) {
    auto table = root.find(code);
    if (table == root.end() || !table->is_object()) return nullptr;
    auto it = table->find(key);
    return it != table->end() && it->is_string() ? &*it : nullptr;
}

}  // namespace

std::string GrownUpTexts::BuiltIn(std::string_view key) {
    for (const auto& [k, text] : kEnglish)
        if (k == key) return std::string(text);
    return {};
}

std::string GrownUpTexts::Lookup(std::string_view json, std::string_view language,
                                 std::string_view key) {
    // With exceptions off, malformed or empty text gives a discarded value, which is not an
    // object, so the language tables are skipped.
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_object()) {
        std::string base(language);
        // "pt-BR" is cut to "pt"; a separator in first place is left alone, since cutting there
        // would leave an empty code.
        if (const auto cut = base.find_first_of("-_"); cut != std::string::npos && cut > 0)
            base.resize(cut);
        for (const std::string& code :
             {std::string(language), base, std::string("default"), std::string("en")}) {
            if (code.empty()) continue;
            if (const Json* text = StringIn(root, code, key)) return text->get<std::string>();
        }
    }
    // An unknown key gives an empty string here, and the warning below still names it.
    std::string english = BuiltIn(key);
    engine::Log::Warning("[grown-ups] no text for '" + std::string(key) + "' in '" +
                         std::string(language) + "'; using the built-in English");
    return english;
}

std::string GrownUpTexts::Get(std::string_view key) {
    const std::string language = DeviceInfo::GetString("Language");
    // Without the asset an empty view goes to Lookup, which cannot parse it and ends at the
    // built-in English.
    auto text = engine::Resources::Load<engine::TextAsset>(ParentalLockLocalization::kResourcePath);
    return Lookup(text ? std::string_view(text->text()) : std::string_view(), language, key);
}

// Only the first "{0}" is replaced, and a text without one comes back unchanged.
std::string GrownUpTexts::Fill(std::string_view text, std::string_view arg0) {
    std::string out(text);
    if (const auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, arg0);
    return out;
}

}  // namespace game
