#include "game/services/parental_gate/parental_lock.h"

#include <gtest/gtest.h>

#include <vector>

#include "../services_fixture.h"
#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "game/common/fullscreen_overlay.h"

namespace {

using game::ParentalLock;
using game::testing::ServicesWorld;

struct Answer {
    int calls = 0;
    bool success = false;
    game::ParentalLockDelegate callback() {
        return [this](bool ok) {
            ++calls;
            success = ok;
        };
    }
};

TEST(ParentalLockTest, ATapClosesTheGateAfterFourTenthsOfASecondWithNo) {
    ServicesWorld world;
    Answer answer;
    ParentalLock::Show(answer.callback());
    world.harness.Step();
    ASSERT_NE(ParentalLock::Current(), nullptr);
    auto* dim = ParentalLock::Current()->GetComponent<game::FullscreenOverlay>();
    ASSERT_NE(dim, nullptr);
    EXPECT_FLOAT_EQ(dim->color().a, 0.5f);
    EXPECT_EQ(dim->GUIDepth, 1);

    world.Tap({300, 300});
    world.harness.StepSeconds(0.35f);
    EXPECT_EQ(answer.calls, 0) << "the card stays for 0.1 s and the gate for 0.3 s more";
    EXPECT_TRUE(ParentalLock::visible());
    world.harness.StepSeconds(0.1f);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.success);
    EXPECT_FALSE(ParentalLock::visible());
    EXPECT_EQ(ParentalLock::Current(), nullptr);
}

TEST(ParentalLockTest, TheAskedSwipePassesAWrongOneFails) {
    ServicesWorld world;
    for (bool right : {true, false}) {
        Answer answer;
        ParentalLock::Show(answer.callback());
        world.harness.Step();
        world.AnswerGate(right);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.success, right);
    }
}

TEST(ParentalLockTest, ASecondRequestWhileOpenIsAnsweredNoAtOnceAndTheFirstStillAnswers) {
    ServicesWorld world;
    Answer first, second;
    ParentalLock::Show(first.callback());
    ParentalLock::Show(second.callback());
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.success);
    world.harness.Step();
    world.AnswerGate(true);
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.success);
}

TEST(ParentalLockTest, TheFingerThatOpenedItLeavesItOpen) {
    ServicesWorld world;
    engine::Input::QueueFingerDown(0, {100, 100});
    world.harness.Step(3);
    Answer answer;
    ParentalLock::Show(answer.callback());
    world.harness.Step();
    engine::Input::QueueFingerUp(0, {100, 100});
    world.harness.StepSeconds(1.0f);
    EXPECT_EQ(answer.calls, 0);
    EXPECT_TRUE(ParentalLock::visible());
}

TEST(ParentalLockTest, AGateSweptAwayWithItsWorldStillAnswersAndFreesTheNextOne) {
    Answer answer;
    {
        ServicesWorld world;
        ParentalLock::Show(answer.callback());
        world.harness.Step();
    }
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(ParentalLock::visible());
}

// Types keys as a keyboard sends them, one frame each.
void Type(ServicesWorld& world, const std::vector<engine::KeyCode>& keys) {
    for (engine::KeyCode key : keys) {
        engine::Input::QueueKey(key, true);
        engine::Input::QueueKey(key, false);
        world.harness.Step();
    }
}

std::vector<engine::KeyCode> Keys(const game::ParentalLockDecision::Code& code) {
    std::vector<engine::KeyCode> keys;
    for (int digit : code)
        keys.push_back(engine::KeyCode(int(engine::KeyCode::Alpha0) + digit));
    keys.push_back(engine::KeyCode::Return);
    return keys;
}

TEST(ParentalLockTest, WithoutATouchScreenTheSpelledOutCodeTypedPassesNothingElseOfTheMouse) {
    ServicesWorld world;
    Answer answer;
    ParentalLock::Show(answer.callback());
    world.harness.Step();
    ParentalLock* lock = ParentalLock::Current();
    ASSERT_NE(lock, nullptr);
    std::string spelled;
    for (int digit : lock->code())
        spelled += (spelled.empty() ? "" : "  ") + lock->texts().digits[std::size_t(digit)];
    EXPECT_NE(lock->keyboardInstruction().find(spelled), std::string::npos)
        << "the card spells the digits out: " << lock->keyboardInstruction();
    Type(world, Keys(lock->code()));
    world.harness.StepSeconds(0.5f);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.success);

    // A right-button drag the asked way, the wheel rolled the asked way: neither counts.
    struct Attempt {
        engine::InputEvent::Kind kind;
        bool closes;
    } attempts[] = {{engine::InputEvent::Kind::RightButtonUp, true},
                    {engine::InputEvent::Kind::Scroll, false}};
    for (const Attempt& a : attempts) {
        world.harness.StepSeconds(ParentalLock::kRestSeconds);
        Answer other;
        ParentalLock::Show(other.callback());
        world.harness.Step();
        ASSERT_NE(ParentalLock::Current(), nullptr);
        const engine::SwipeDirection asked = ParentalLock::Current()->direction();
        engine::Vector2 travel{0, 0};
        if (asked == engine::SwipeDirection::Right) travel = {1, 0};
        if (asked == engine::SwipeDirection::Left) travel = {-1, 0};
        if (asked == engine::SwipeDirection::Up) travel = {0, 1};
        if (asked == engine::SwipeDirection::Down) travel = {0, -1};
        if (a.kind == engine::InputEvent::Kind::Scroll) {
            for (int i = 0; i < 6; ++i) {
                engine::Input::Queue({a.kind, 0, travel, {}});
                world.harness.Step();
            }
        } else {
            engine::Input::Queue({engine::InputEvent::Kind::RightButtonDown, 0, {600, 400}, {}});
            world.harness.Step(4);
            engine::Input::Queue({a.kind, 0, engine::Vector2(600, 400) + travel * 300.0f, {}});
        }
        world.harness.StepSeconds(0.8f);
        EXPECT_EQ(other.calls, a.closes ? 1 : 0);
        EXPECT_FALSE(other.success);
        if (!a.closes) {
            Type(world, {engine::KeyCode::Back});
            world.harness.StepSeconds(0.5f);
            EXPECT_EQ(other.calls, 1) << "the back key closes the gate with no";
            EXPECT_FALSE(other.success);
        }
    }
}

TEST(ParentalLockTest, AfterAWrongAnswerTheGateRestsAFewSeconds) {
    ServicesWorld world;
    Answer first;
    ParentalLock::Show(first.callback());
    world.harness.Step();
    world.Tap({300, 300});
    world.harness.StepSeconds(0.5f);
    ASSERT_EQ(first.calls, 1);
    EXPECT_GT(ParentalLock::RestRemaining(), ParentalLock::kRestSeconds - 0.2f);

    // Mashing the button meanwhile opens nothing and does not lengthen the rest.
    for (int i = 0; i < 5; ++i) {
        Answer mashed;
        ParentalLock::Show(mashed.callback());
        EXPECT_EQ(mashed.calls, 1);
        EXPECT_FALSE(mashed.success);
        EXPECT_FALSE(ParentalLock::visible());
        world.harness.StepSeconds(0.2f);
    }
    world.harness.StepSeconds(ParentalLock::kRestSeconds - 1.0f);
    EXPECT_EQ(ParentalLock::RestRemaining(), 0.0f);
    Answer later;
    ParentalLock::Show(later.callback());
    world.harness.Step();
    ASSERT_NE(ParentalLock::Current(), nullptr);
    world.AnswerGate(true);
    EXPECT_TRUE(later.success);
    EXPECT_EQ(ParentalLock::RestRemaining(), 0.0f) << "a right answer needs no rest";
}

TEST(ParentalLockTest, TheInstructionIsAboutFourMillimetresTallAndAtLeastTwentyPixels) {
    struct Case {
        float dpi;
        float minLetterPixels, maxLetterPixels;
    } cases[] = {
        {0, 20, 22},    // a window that does not say: the 20 pixel floor
        {160, 24, 27},  // mdpi: 4 mm is 25 pixels
        {96, 20, 22},   // a desktop monitor: the 20 pixel floor
        {320, 49, 52},  // an xhdpi tablet
        {480, 74, 78},  // a phone held close
    };
    for (const Case& c : cases) {
        const float letter = 0.65f * float(ParentalLock::InstructionFontSize(c.dpi));
        EXPECT_GE(letter, c.minLetterPixels) << c.dpi;
        EXPECT_LE(letter, c.maxLetterPixels) << c.dpi;
    }
}

TEST(ParentalLockTest, TheCardFollowsTheScreen) {
    struct Case {
        float dpi;
        int w, h;
        game::ParentalLockSize size;
        int cardWidth;
    } cases[] = {
        {320, 800, 1280, game::ParentalLockSize::Medium, 600},  // xhdpi but only 800 wide
        {320, 1600, 2560, game::ParentalLockSize::Large, 1200},
        {0, 1280, 800, game::ParentalLockSize::Medium, 600},  // 0 dpi counts as 160
        {0, 480, 320, game::ParentalLockSize::Small, 300},
    };
    for (const Case& c : cases) {
        ServicesWorld world;
        engine::Screen::SetDpi(c.dpi);
        engine::Screen::SetSize(c.w, c.h);
        ParentalLock::Show({});
        world.harness.Step();
        ParentalLock* lock = ParentalLock::Current();
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->Size(), c.size) << c.w << "x" << c.h << " at " << c.dpi;
        ASSERT_TRUE(lock->background);
        EXPECT_EQ(lock->background->width(), c.cardWidth);
        EXPECT_GT(engine::GUI::queuedDraws(), 0);
    }
    engine::Screen::SetDpi(0);
    engine::Screen::SetSize(1280, 800);
}

TEST(ParentalLockTest, ItSpeaksTheDeviceLanguageAndFallsBackToDefault) {
    struct Case {
        const char* language;
        const char* title;
        bool logsMissing;
    } cases[] = {{"fr", "Pour les adultes", false},
                 {"de", "Für Erwachsene", false},
                 {"es", "Para adultos", false},
                 {"pt", "For grown-ups", true}};
    for (const Case& c : cases) {
        ServicesWorld world;
        engine::DeviceFacts::SetLanguageOverride(c.language);
        game::DeviceInfo::Reset();
        engine::LogCapture log;
        ParentalLock::Show({});
        world.harness.Step();
        ASSERT_NE(ParentalLock::Current(), nullptr);
        EXPECT_EQ(ParentalLock::Current()->texts().title, c.title);
        EXPECT_EQ(log.Contains(std::string("No language found for ") + c.language), c.logsMissing);
    }
}

}  // namespace
