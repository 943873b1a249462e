// The salon under a monkey: seeded random fingers (taps anywhere and on every tool, drags of
// tools onto the hair, rubs, flicks that page the table, two-finger pinches) for a couple of
// thousand frames. Nothing may crash, no strand may hold a number that is not finite, and the
// scene may not keep growing. scripts/soak.sh runs it for an hour with ever new seeds:
// TRESS_MONKEY_SEED and TRESS_MONKEY_FRAMES choose the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "game/tools/tool.h"
#include "tests/e2e/salon_world.h"

namespace {

using engine::Input;
using engine::Vector2;
using salon_world::SalonWorld;

unsigned EnvOr(const char* name, unsigned fallback) {
    const char* v = std::getenv(name);
    return v && *v ? unsigned(std::strtoul(v, nullptr, 10)) : fallback;
}

class Monkey {
public:
    explicit Monkey(unsigned seed) : rng_(seed) {}

    // Plays one random gesture, stepping the world and checking it after every frame.
    void Gesture(SalonWorld& salon) {
        switch (Pick(0, 6)) {
            case 0:
                Tap(salon, AnyPoint());
                break;
            case 1:
                Tap(salon, OnATool());
                break;
            case 2:
                Drag(salon, OnATool(), OnTheHead(), Pick(4, 40));
                break;
            case 3:
                Rub(salon, OnTheHead(), Pick(10, 60));
                break;
            case 4:
                Flick(salon);
                break;
            case 5:
                Pinch(salon);
                break;
            default:
                Drag(salon, AnyPoint(), AnyPoint(), Pick(1, 30));
                break;
        }
    }

    std::vector<std::string> problems;
    std::set<int> toolsUsed;  // tools in hand while the hair moved
    int hairChanges = 0;      // frames on which some strand changed
    std::size_t mostObjects = 0;
    int frames = 0;

private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float Unit() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }
    Vector2 AnyPoint() {
        // A few fingers land off the screen's edge, as they do on a tablet.
        return {Unit() * float(engine::Screen::width()) * 1.1f - 20.0f,
                Unit() * float(engine::Screen::height()) * 1.1f - 20.0f};
    }
    Vector2 ToScreen(engine::Vector3 world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Vector2 OnATool() {
        auto tools = engine::World::Get().FindObjectsOfType<game::Tool>();
        if (tools.empty() || !engine::Camera::main()) return AnyPoint();
        return ToScreen(
            tools[std::size_t(Pick(0, int(tools.size()) - 1))]->transform()->position());
    }
    Vector2 OnTheHead() {
        if (!engine::Camera::main()) return AnyPoint();
        return ToScreen({Unit() * 3.0f - 1.5f, Unit() * 2.6f - 0.8f, 0.0f});
    }

    void Step(SalonWorld& salon) {
        const std::uint64_t before = SalonWorld::StrandHash();
        salon.harness.Step();
        ++frames;
        if (SalonWorld::StrandHash() != before) {
            ++hairChanges;
            toolsUsed.insert(int(game::SharedGameState::Instance().activeTool()));
        }
        mostObjects = std::max(mostObjects, SalonWorld::ObjectCount());
        for (const game::Hair* h : SalonWorld::Hairs()) {
            bool finite = std::isfinite(h->length) && std::isfinite(h->curlFactor) &&
                          std::isfinite(h->frizzFactor) && std::isfinite(h->wetFactor) &&
                          std::isfinite(h->shampooFactor) && std::isfinite(h->shaveFactor);
            for (const Vector2& q : h->p)
                finite = finite && std::isfinite(q.x) && std::isfinite(q.y);
            if (!finite && problems.size() < 10)
                problems.push_back("frame " + std::to_string(frames) + ": strand '" +
                                   h->gameObject()->name() + "' holds a number that is not finite");
        }
    }
    void Tap(SalonWorld& salon, Vector2 at) {
        Input::QueueFingerDown(0, at);
        Step(salon);
        Input::QueueFingerUp(0, at);
        Step(salon);
    }
    void Drag(SalonWorld& salon, Vector2 from, Vector2 to, int steps) {
        Input::QueueFingerDown(0, from);
        Step(salon);
        for (int i = 1; i <= steps; ++i) {
            Input::QueueFingerMove(0, from + (to - from) * (float(i) / float(steps)));
            Step(salon);
        }
        Input::QueueFingerUp(0, to);
        Step(salon);
    }
    void Rub(SalonWorld& salon, Vector2 at, int strokes) {
        Input::QueueFingerDown(0, at);
        Step(salon);
        const float reach = float(Pick(10, 120));
        for (int i = 1; i <= strokes; ++i) {
            Input::QueueFingerMove(0, at + Vector2((i / 4) % 2 ? reach : -reach, Unit() * 20.0f));
            Step(salon);
        }
        Input::QueueFingerUp(0, at);
        Step(salon);
    }
    // A quick swipe along the strip under the tools: the table pages.
    void Flick(SalonWorld& salon) {
        const Vector2 from{Unit() * float(engine::Screen::width()), Unit() * 120.0f + 10.0f};
        const float dx = (Unit() < 0.5f ? -1.0f : 1.0f) * float(Pick(80, 500));
        Drag(salon, from, from + Vector2(dx, Unit() * 30.0f), Pick(2, 8));
    }
    void Pinch(SalonWorld& salon) {
        const Vector2 centre = OnTheHead();
        const float from = float(Pick(20, 200)), to = float(Pick(20, 200));
        const int steps = Pick(3, 30);
        Input::QueueFingerDown(0, centre - Vector2(from, 0.0f));
        Input::QueueFingerDown(1, centre + Vector2(from, 0.0f));
        Step(salon);
        for (int i = 1; i <= steps; ++i) {
            const float d = from + (to - from) * float(i) / float(steps);
            Input::QueueFingerMove(0, centre - Vector2(d, d * 0.2f));
            Input::QueueFingerMove(1, centre + Vector2(d, d * 0.2f));
            Step(salon);
        }
        Input::QueueFingerUp(Pick(0, 1), centre);
        Step(salon);
        Input::QueueFingerUp(0, centre);
        Input::QueueFingerUp(1, centre);
        Step(salon);
    }

    std::mt19937 rng_;
};

TEST(MonkeyE2ETest, RandomFingersOnEveryToolNeverBreakTheSalon) {
    const unsigned seed = EnvOr("TRESS_MONKEY_SEED", 20261224);
    const int frames = int(EnvOr("TRESS_MONKEY_FRAMES", 2000));
    SCOPED_TRACE("TRESS_MONKEY_SEED=" + std::to_string(seed));
    engine::LogCapture quiet;  // a monkey makes the salon log plenty; none of it is a failure
    SalonWorld salon(seed);
    ASSERT_EQ(engine::World::Get().activeSceneName(), content::kSalonSceneName);
    ASSERT_FALSE(SalonWorld::Hairs().empty());
    const std::size_t settled = SalonWorld::ObjectCount();
    std::set<int> onTheTable;
    for (const game::Tool* tool : engine::World::Get().FindObjectsOfType<game::Tool>(true))
        onTheTable.insert(int(tool->toolId));
    ASSERT_GE(onTheTable.size(), 5u);
    Monkey monkey(seed);
    while (monkey.frames < frames) {
        monkey.Gesture(salon);
        // A tap on the way home leaves the salon; the next child comes back in.
        if (engine::World::Get().activeSceneName() != content::kSalonSceneName &&
            !engine::World::Get().isSceneChangePending()) {
            engine::SceneManager::LoadScene(content::kSalonSceneName);
            salon.harness.StepSeconds(game::TouchHandler::kSubscribeDelay + 0.5f);
        }
    }
    for (const auto& p : monkey.problems)
        ADD_FAILURE() << p;
    // The CI seed is known to reach every page and tool; other seeds (the soak's) may miss one,
    // which is no fault of the game's.
    if (!std::getenv("TRESS_MONKEY_SEED")) {
        for (int tool : onTheTable) {
            EXPECT_TRUE(monkey.toolsUsed.count(tool)) << "tool " << tool << " was never in hand";
        }
    }
    // Cut pieces, foam and drops come and go; what stays must not pile up.
    EXPECT_LE(monkey.mostObjects, settled * 3 + 200)
        << "objects after loading: " << settled << ", most during the run: " << monkey.mostObjects;
    std::string tools;
    for (int t : monkey.toolsUsed) {
        tools += ' ';
        tools += std::to_string(t);
    }
    std::printf(
        "monkey: seed %u, %d frames, %zu objects after loading, at most %zu; hair changed"
        " on %d frames, with tools%s\n",
        seed, monkey.frames, settled, monkey.mostObjects, monkey.hairChanges, tools.c_str());
}

}  // namespace
