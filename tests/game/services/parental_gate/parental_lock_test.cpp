#include "game/services/parental_gate/parental_lock.h"

#include <gtest/gtest.h>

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

TEST(ParentalLockTest, MouseOnlyGrownUpsDragWithTheRightButton) {
    ServicesWorld world;
    for (bool right : {true, false}) {
        Answer answer;
        ParentalLock::Show(answer.callback());
        world.harness.Step();
        const engine::SwipeDirection asked = ParentalLock::Current()->direction();
        engine::Vector2 travel{0, 0};
        if (asked == engine::SwipeDirection::Right) travel = {250, 0};
        if (asked == engine::SwipeDirection::Left) travel = {-250, 0};
        if (asked == engine::SwipeDirection::Up) travel = {0, 250};
        if (asked == engine::SwipeDirection::Down) travel = {0, -250};
        if (!right) travel = -travel;
        engine::Input::Queue({engine::InputEvent::Kind::RightButtonDown, 0, {600, 400}, {}});
        world.harness.Step(4);
        engine::Input::Queue(
            {engine::InputEvent::Kind::RightButtonUp, 0, engine::Vector2(600, 400) + travel, {}});
        world.harness.StepSeconds(0.5f);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.success, right);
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

namespace {

TEST(ParentalLockTest, ATouchpadsTwoFingerScrollPassesAndClosesTheGate) {
    ServicesWorld world;
    for (bool right : {true, false}) {
        Answer answer;
        ParentalLock::Show(answer.callback());
        world.harness.Step();
        const engine::SwipeDirection asked = ParentalLock::Current()->direction();
        engine::Vector2 step{0, 0};  // wheel steps, the way the fingers moved
        if (asked == engine::SwipeDirection::Right) step = {1, 0};
        if (asked == engine::SwipeDirection::Left) step = {-1, 0};
        if (asked == engine::SwipeDirection::Up) step = {0, 1};
        if (asked == engine::SwipeDirection::Down) step = {0, -1};
        if (!right) step = -step;
        for (int i = 0; i < 5; ++i) {
            engine::Input::Queue({engine::InputEvent::Kind::Scroll, 0, step, {}});
            world.harness.Step();
        }
        world.harness.StepSeconds(0.8f);
        EXPECT_EQ(answer.calls, 1) << "closed without a click";
        EXPECT_EQ(answer.success, right);
    }
}

}  // namespace
