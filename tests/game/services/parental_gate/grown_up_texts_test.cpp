/*
 * Checks which words the grown-ups' screens show. GrownUpTexts::Lookup() takes the localization
 * text, a language and a key, and goes from the language's own section to more general ones and at
 * last to the English built into the program. The first test runs the shipped file through it, the
 * second partial and broken texts, and the third opens the real screens under several device
 * languages and reads their labels.
 */
#include "game/services/parental_gate/grown_up_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../services_fixture.h"
#include "engine/core/log.h"
#include "engine/gui/canvas.h"
#include "engine/scene/game_object.h"
#include "game/services/android_settings.h"
#include "game/services/controller.h"
#include "game/services/parents_page.h"
#include "game/services/services_overlay.h"
#include "game/services/settings_screen.h"

namespace {

using game::GrownUpTexts;

// A key listed here must have a built-in text equal to the file's English, and words of its own in
// French, German and Spanish.
const char* const kKeys[] = {"parents-tile-label",
                             "settings-title",
                             "settings-sound_enabled",
                             "settings-save_snapshots_enabled",
                             "settings-camera_enabled",
                             "settings-parents_enabled",
                             "settings-cross_promotion_enabled",
                             "parents-title",
                             "parents-text",
                             "parental-lock-title",
                             "parental-lock-keyboard"};

std::string ShippedText() {
    // The path starts from the source directory set at build time, so the working directory of the
    // test run does not matter. A file that cannot be opened gives an empty string here, not an
    // error.
    std::ifstream in(std::string(TRESS_SOURCE_DIR) + "/content/data/localization.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(GrownUpTextsTest, EveryGrownUpTextIsTranslatedInTheShippedText) {
    const std::string text = ShippedText();
    for (const char* key : kKeys) {
        const std::string english = GrownUpTexts::Lookup(text, "en", key);
        EXPECT_EQ(english, GrownUpTexts::BuiltIn(key))
            << "the file and the built-in agree: " << key;
        for (const char* language : {"fr", "de", "es"}) {
            // A new capture for each lookup keeps a message about one language or key from
            // counting against the next.
            engine::LogCapture log;
            const std::string words = GrownUpTexts::Lookup(text, language, key);
            EXPECT_FALSE(log.Contains("built-in English")) << language << " " << key;
            // The log check finds a lookup that fell back to the built-in text. This one also
            // finds an entry that is present but merely repeats the English words.
            EXPECT_NE(words, english) << language << " has its own words for " << key;
        }
    }
}

TEST(GrownUpTextsTest, AMissingTextFallsBackToEnglishNeverToItsKey) {
    // Each section lacks something on purpose: "parents-title" is a number in fr and absent from
    // default, so the lookup has to go on to en. No key is in both default and en, so the cases
    // below do not settle which of these two is asked first.
    const std::string partial = R"json({"default": {"settings-title": "Settings (default)"},
        "en": {"parents-title": "For parents (en)"},
        "fr": {"settings-title": "Réglages", "parents-title": 3}})json";
    struct Case {
        const char* json;
        const char* language;
        const char* key;
        std::string expected;
    } cases[] = {
        {partial.c_str(), "fr", "settings-title", "Réglages"},
        {partial.c_str(), "fr-CA", "settings-title", "Réglages"},
        {partial.c_str(), "de", "settings-title", "Settings (default)"},
        {partial.c_str(), "fr", "parents-title", "For parents (en)"},  // not a string in fr
        {partial.c_str(), "fr", "settings-sound_enabled", "Sound and music"},
        {"not json", "fr", "settings-sound_enabled", "Sound and music"},
        {"[1, 2]", "", "parents-tile-label", "for parents"},
        {partial.c_str(), "fr", "no-such-key", ""},
    };
    // "fr-CA" has no section and gets the words of fr, while "de" has none at all and gets those
    // of default. "[1, 2]" is valid JSON but not an object, and still leads to the built-in text.
    // A key without a built-in text gives an empty string, not the key itself.
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(GrownUpTexts::Lookup(c.json, c.language, c.key), c.expected)
            << c.json << " / " << c.language << " / " << c.key;
    }
}

TEST(GrownUpTextsTest, TheSettingsScreenTheParentsPageAndTheTileSpeakTheDeviceLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* sound;
        const char* parentsTitle;
        const char* tile;
    } cases[] = {
        {"en", "Settings", "Sound and music", "For parents", "for parents"},
        {"fr", "Réglages", "Son et musique", "Pour les parents", "pour les parents"},
        {"de_DE", "Einstellungen", "Ton und Musik", "Für Eltern", "für Eltern"},
        {"es", "Ajustes", "Sonido y música", "Para padres", "para padres"},
    };
    // "de_DE" joins language and region with an underscore, where the case in the previous test
    // uses a hyphen; both forms have to lead to the plain language.
    for (const Case& c : cases) {
        game::testing::ServicesWorld world;
        // The override and the reset come before any screen opens, so the texts are looked up for
        // this case's language. The new world per case leaves no screen from the previous language
        // behind.
        engine::DeviceFacts::SetLanguageOverride(c.language);
        game::DeviceInfo::Reset();
        auto* screen = game::SettingsScreen::Open(game::AndroidSettings::GetSettingsString());
        world.harness.Step();
        auto label = [](const char* path) {
            auto* object = engine::GameObject::Find(path);
            // A wrong path gives "(none)", which fails the comparison with a readable value
            // instead of dereferencing null.
            return object ? object->GetComponent<engine::CanvasElement>()->text : "(none)";
        };
        EXPECT_EQ(label("SettingsScreen/SettingsTitle"), c.title);
        EXPECT_EQ(label("SettingsScreen/Label sound_enabled"), c.sound);
        screen->Close();
        game::ParentsPage::Open();
        world.harness.Step();
        EXPECT_EQ(label("ParentsPage/ParentsTitle"), c.parentsTitle);
        EXPECT_NE(game::ParentsPage::Text().find(engine::PersistentData::Path()), std::string::npos)
            << "the page names the data folder";
        auto* overlay = game::Controller::Instance()->GetComponent<game::ServicesOverlay>();
        // The tile is read without another frame, so its text must already be set when the
        // controller is handed out.
        EXPECT_EQ(overlay->parentsTile()->text, c.tile);
    }
}

}  // namespace
