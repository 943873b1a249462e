// The start screen's street: the clock's hands and colour band at given local times, and the
// traffic's rules (one of a template, one per layer and direction, a wait before moving, gone
// once past the far end, refilled one per frame), with the guards for odd layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/common/shared_game_state.h"
#include "game/scenes/clock.h"
#include "game/scenes/outdoor_object.h"
#include "game/scenes/outdoor_objects.h"

namespace game {
namespace {

using engine::GameObject;

engine::LocalTime At(int h, int m, int s) {
    engine::LocalTime t;
    t.hour = h;
    t.minute = m;
    t.second = s;
    return t;
}

TEST(ClockTest, HandsAndBandsAtGivenTimes) {
    struct Case {
        int h, m, s;
        float minuteDeg, hourDeg;
        int band;
    };
    const Case cases[] = {
        {14, 30, 0, 180.0f, 75.0f, 4},     // 2.5 / 12 of a turn, the 12:00-14:59 band
        {0, 0, 0, 0.0f, 0.0f, 0},          // midnight
        {10, 15, 59, 90.0f, 307.99f, 3},   // the minute hand waits for the whole minute
        {23, 59, 59, 354.0f, 359.99f, 7},  // the last band
        {12, 0, 0, 0.0f, 360.0f, 4},       // noon: exactly 12 is not "past 12"
        {3, 0, 0, 0.0f, 90.0f, 1},
    };
    for (const Case& c : cases) {
        const float secs = float(c.h * 3600 + c.m * 60 + c.s);
        EXPECT_NEAR(Clock::MinuteHandDegrees(secs), c.minuteDeg, 0.01f) << c.h << ":" << c.m;
        EXPECT_NEAR(Clock::HourHandDegrees(secs), c.hourDeg, 0.02f) << c.h << ":" << c.m;
        EXPECT_EQ(Clock::BandFor(secs, 8), c.band) << c.h << ":" << c.m;
    }
    // The hour hand moves each second; the minute hand only with the minute.
    EXPECT_GT(Clock::HourHandDegrees(3601.0f), Clock::HourHandDegrees(3600.0f));
    EXPECT_EQ(Clock::MinuteHandDegrees(3659.0f), Clock::MinuteHandDegrees(3600.0f));
    // Fewer than eight colours: never past the last one; none: band 0.
    EXPECT_EQ(Clock::BandFor(23 * 3600.0f, 3), 2);
    EXPECT_EQ(Clock::BandFor(23 * 3600.0f, 0), 0);
}

GameObject* Painted(const char* name) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<engine::MeshRenderer>()->material = std::make_shared<engine::Material>(name);
    return g;
}

TEST(ClockTest, TheClockTurnsItsHandsAndTintsTheStreetAndCopesWithFewColours) {
    engine::HeadlessHarness harness;
    SharedGameState::ResetForTests();
    GameObject* walls = Painted("Walls");
    GameObject* sign = Painted("Sign");
    auto* clock = GameObject::Create("Clock")->AddComponent<Clock>();
    clock->hoursArm = GameObject::Create("H");
    clock->minutesArm = GameObject::Create("M");
    clock->outdoorWalls = walls;
    clock->outsideSign = sign;
    clock->now = [] { return At(14, 30, 0); };
    for (int i = 0; i < 8; ++i)
        clock->colors[std::size_t(i)] = engine::Color(0.1f * float(i), 0, 0);
    harness.Step();
    // Clockwise is a negative turn about z (which points at the viewer).
    auto turn = [](GameObject* g) {
        return std::fmod(g->transform()->localEulerAngles().z + 720.0f, 360.0f);
    };
    EXPECT_NEAR(turn(clock->hoursArm.Get()), 360.0f - 75.0f, 0.05f);
    EXPECT_NEAR(turn(clock->minutesArm.Get()), 180.0f, 0.05f);
    EXPECT_EQ(clock->currentColor, 4);
    auto colourOf = [](GameObject* g) {
        return g->GetComponent<engine::Renderer>()->material->color;
    };
    EXPECT_NEAR(colourOf(walls).r, 0.4f, 1e-4f) << "applied in full at first";
    EXPECT_NEAR(colourOf(sign).r, 0.4f, 1e-4f);
    EXPECT_NEAR(SharedGameState::Instance().outdoorColor.r, 0.4f, 1e-4f);

    // Three colours at 23:00: the last one, and no read past the end.
    clock->colors.resize(3);
    clock->now = [] { return At(23, 0, 0); };
    harness.StepSeconds(1.1f);
    EXPECT_EQ(clock->currentColor, 2);
    EXPECT_GT(colourOf(walls).r, 0.2f - 1e-4f);
    EXPECT_LT(colourOf(walls).r, 0.4f) << "eases toward the new band";
    clock->colors.clear();
    harness.StepSeconds(1.1f);  // nothing to tint with: nothing happens
    EXPECT_EQ(clock->currentColor, 0);
}

struct Street {
    engine::HeadlessHarness harness{1.0f / 60.0f, 7};
    OutdoorObjects* street = nullptr;

    Street() {
        SharedGameState::ResetForTests();
        for (const char* n : {"t_car1", "t_car2", "t_walker1", "t_walker2"})
            engine::Resources::RegisterPrefab(std::string(OutdoorObjects::kFolder) + n, [n] {
                GameObject* g = GameObject::Create(n);
                auto* o = g->AddComponent<OutdoorObject>();
                o->speed = n[2] == 'c' ? 4.0f : 2.0f;
                o->zOffsetLeft = 0.5f;
                o->zOffsetRight = 0.2f;
                return g;
            });
        street = GameObject::Create("OutdoorObjects")->AddComponent<OutdoorObjects>();
        street->maxNumberOfObjects = 4;
        street->spawnPosition1 = {6.0f, 0.0f, 0.0f};
        street->spawnPosition2 = {-6.0f, 0.0f, 0.0f};
        street->cars = {"t_car1", "t_car2"};
        street->pedestrians = {"t_walker1", "t_walker2"};
    }
};

TEST(OutdoorObjectsTest, TrafficKeepsItsRulesWhileItCrosses) {
    Street s;
    std::set<std::pair<int, bool>> seenDirections;
    std::size_t before = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        s.harness.Step();
        const auto& objects = s.street->objects;
        if (frame > 0) {
            EXPECT_LE(objects.size(), before + 1) << "at most one new object a frame";
        }
        before = objects.size();
        std::set<std::string> names;
        std::set<std::pair<int, bool>> lanes;
        for (const auto& g : objects) {
            auto* o = g->GetComponent<OutdoorObject>();
            EXPECT_TRUE(names.insert(o->templateName).second) << "two " << o->templateName;
            EXPECT_TRUE(lanes.insert({o->layer, o->goingLeft}).second)
                << "two of layer " << o->layer << " going the same way";
            seenDirections.insert({o->layer, o->goingLeft});
            const float x = g->transform()->position().x;
            EXPECT_TRUE(std::isfinite(x));
            EXPECT_LE(std::abs(x), 6.0f + 0.1f) << "gone once past the far end";
            EXPECT_FLOAT_EQ(g->transform()->position().z, o->goingLeft ? 0.5f : 0.2f);
            EXPECT_EQ(g->transform()->localScale().x, o->goingLeft ? -1.0f : 1.0f);
            if (!o->started) {
                EXPECT_EQ(std::abs(x), 6.0f) << "waits at its end";
            }
        }
    }
    EXPECT_EQ(seenDirections.size(), 4u) << "both kinds cross both ways";
    EXPECT_EQ(s.street->layers.size(), 2u);
}

TEST(OutdoorObjectsTest, OddStreetsMakeNoTrafficAndNothingBreaks) {
    {
        Street s;
        s.street->cars.clear();
        s.street->pedestrians.clear();
        s.harness.Step(30);
        EXPECT_TRUE(s.street->objects.empty());
    }
    {
        // Both ends at one x: nothing could cross, so nothing is made (one log line).
        Street s;
        s.street->spawnPosition2 = {6.0f, 1.0f, 0.0f};
        engine::LogCapture log;
        s.harness.Step(30);
        EXPECT_TRUE(s.street->objects.empty());
        EXPECT_EQ(log.Count("both ends of the street"), 1);
    }
    {
        // An object standing on its target moves nowhere, with no NaN, and counts as arrived.
        engine::HeadlessHarness harness;
        auto* o = GameObject::Create("Stuck")->AddComponent<OutdoorObject>();
        o->targetPosition = {0.0f, 0.0f, 0.0f};
        o->started = true;
        harness.Step();
        o->Move();
        EXPECT_TRUE(std::isfinite(o->transform()->position().x));
        EXPECT_TRUE(o->didReachDestination());
    }
}

}  // namespace
}  // namespace game
