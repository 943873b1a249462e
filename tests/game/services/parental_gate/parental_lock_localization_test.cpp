#include "game/services/parental_gate/parental_lock_localization.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace {

using engine::SwipeDirection;
using game::ParentalLockLocalization;

std::string ShippedText() {
    std::ifstream in(std::string(TRESS_SOURCE_DIR) + "/content/data/localization.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ParentalLockLocalizationTest, TheShippedTextHasEveryLanguageWhole) {
    const std::string text = ShippedText();
    ASSERT_FALSE(text.empty());
    for (const char* language : {"", "en", "fr", "de", "es", "fr-CA", "de_AT"}) {
        engine::LogCapture log;
        const auto t = ParentalLockLocalization::Parse(text, language);
        EXPECT_FALSE(log.Contains("built-in English used")) << language;
        EXPECT_EQ(t.fontPadding, 2);
        EXPECT_EQ(t.font, "Fonts/Andika");
        for (SwipeDirection d : {SwipeDirection::Right, SwipeDirection::Left, SwipeDirection::Up,
                                 SwipeDirection::Down}) {
            const std::string instruction = t.Instruction(d);
            EXPECT_EQ(instruction.find('{'), std::string::npos) << language << ": " << instruction;
            EXPECT_NE(instruction.find("#05c805ff"), std::string::npos) << "green direction word";
            EXPECT_EQ(instruction.rfind("#000000ff", 0), 0u) << "black plain words first";
        }
    }
    EXPECT_EQ(ParentalLockLocalization::Parse(text, "fr-CA").language, "fr");
    EXPECT_EQ(ParentalLockLocalization::Parse(text, "").language, "default");
    EXPECT_EQ(ParentalLockLocalization::Parse(text, "en").Instruction(SwipeDirection::None), "");
}

TEST(ParentalLockLocalizationTest, BrokenTextFallsBackToEnglishWithOneLine) {
    const auto english = ParentalLockLocalization::Defaults();
    struct Case {
        const char* json;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"{\"default\": {", "truncated"},
        {"[1, 2, 3]", "not a table"},
        {"{\"fr\": {\"parental-lock-title\": \"Pour les adultes\"}}",
         "no default, fr asked? no: en"},
        {"{\"default\": []}", "default not a table"},
        {"{\"default\": {\"parental-lock-title\": 7}}", "a number for a text"},
        {"{\"default\": {\"parental-lock-font-padding\": \"12px\"}}", "padding not a number"},
        {"{\"default\": {\"parental-lock-font-padding\": \"999999999999\"}}", "padding too big"},
        {"{\"default\": {\"parental-lock-font-padding\": \"-3\"}}", "negative padding"},
        {"\xff\xfe{}", "not UTF-8"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const auto t = ParentalLockLocalization::Parse(c.json, "en");
        EXPECT_EQ(t.title, english.title) << c.why;
        EXPECT_EQ(t.fontPadding, english.fontPadding) << c.why;
        EXPECT_EQ(t.Instruction(SwipeDirection::Up), english.Instruction(SwipeDirection::Up));
        int warnings = 0;
        for (const auto& line : log.lines())
            warnings += line.level >= engine::LogLevel::Warning;
        EXPECT_EQ(warnings, 1) << c.why;
    }
}

TEST(ParentalLockLocalizationTest, AMissingKeyComesFromDefaultThenFromEnglish) {
    engine::LogCapture log;
    const auto t = ParentalLockLocalization::Parse(
        R"({"default": {"parental-lock-title": "Grown-ups", "parental-lock-font-padding": "4"},
            "it": {"parental-lock-direction-up": "{0}Scorri in {1}alto"}})",
        "it");
    EXPECT_EQ(t.language, "it");
    EXPECT_EQ(t.title, "Grown-ups");
    EXPECT_EQ(t.fontPadding, 4);
    EXPECT_EQ(t.Instruction(SwipeDirection::Up), "#000000ffScorri in #05c805ffalto");
    EXPECT_EQ(t.Instruction(SwipeDirection::Down),
              ParentalLockLocalization::Defaults().Instruction(SwipeDirection::Down));
    EXPECT_EQ(log.Count("built-in English used"), 1);
}

TEST(ParentalLockLocalizationTest, FormatReplacesOnlyItsTwoArguments) {
    EXPECT_EQ(ParentalLockLocalization::Format("{0}a{1}b{2}{}{0", "X", "Y"), "XaYb{2}{}{0");
    EXPECT_EQ(ParentalLockLocalization::Format("{1}{1}", "", "#"), "##");
}

}  // namespace
