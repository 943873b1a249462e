/*
 * Turns the local time into hand angles and a street tint. Start applies both at once, then a
 * sequence repeats the work after each one-second wait. ReadTime fills seconds, from which the
 * angles and the colour band are derived, so it has to run before either. The resulting tint goes
 * to the street materials and to SharedGameState.
 */
#include "game/scenes/clock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/common/shared_game_state.h"

namespace game {

namespace {

engine::Material* MaterialOf(const engine::Ref<engine::GameObject>& g) {
    if (!g) return nullptr;
    auto* r = g->GetComponent<engine::Renderer>();
    return r && r->material ? r->material.get() : nullptr;
}

void SetHand(const engine::Ref<engine::GameObject>& hand, float degreesClockwise) {
    // +z points at the viewer, so a clockwise turn is a negative angle about z.
    if (hand) hand->transform()->SetLocalEulerAngles({0.0f, 0.0f, -degreesClockwise});
}

}  // namespace

// Whole minutes only: 3725 s is 62.08 minutes, which wraps to 2.08, floors to 2 and gives 12
// degrees.
float Clock::MinuteHandDegrees(float secondsOfDay) {
    const float m = std::floor(std::fmod(secondsOfDay / 60.0f, 60.0f));
    return m / 60.0f * 360.0f;
}

// 15:30 is 55800 s, so 15.5 hours becomes 3.5 and gives 105 degrees. Exactly 12 stays 12, and its
// 360 degrees look the same as 0.
float Clock::HourHandDegrees(float secondsOfDay) {
    float h = secondsOfDay / 3600.0f;
    if (h > 12.0f) h -= 12.0f;
    return h / 12.0f * 360.0f;
}

// At 14:59 the whole hour 14 gives 14 / 24 * 8 = 4.67, so band 4; with three colours that is
// clamped to 2.
int Clock::BandFor(float secondsOfDay, int colorCount) {
    const int band = int(std::floor(std::floor(secondsOfDay / 3600.0f) / 24.0f * kBands));
    return std::clamp(band, 0, std::max(0, std::min(kBands, colorCount) - 1));
}

void Clock::Start() {
    ReadTime();
    UpdateAngles();
    tickColor();
    // A factor of 1 jumps straight to the band's colour, so the scene doesn't open on a blend.
    UpdateColors(1.0f);
    StartSequence(Tick(), "Tick");
}

void Clock::UpdateAngles() {
    ReadTime();
    SetHand(minutesArm, MinuteHandDegrees(seconds));
    SetHand(hoursArm, HourHandDegrees(seconds));
}

void Clock::tickColor() {
    currentColor = BandFor(seconds, int(colors.size()));
}

void Clock::UpdateColors(float fadeFactor) {
    // Fewer than eight colours: the last one serves the later bands; none: nothing is tinted.
    if (colors.empty()) return;
    const engine::Color target =
        colors[std::size_t(std::clamp(currentColor, 0, int(colors.size()) - 1))];
    // The walls' present colour is where the blend starts, so progress carries over between ticks;
    // without a wall material the target applies at once.
    engine::Material* walls = MaterialOf(outdoorWalls);
    const engine::Color c =
        walls ? engine::Color::Lerp(walls->color, target, std::clamp(fadeFactor, 0.0f, 1.0f))
              : target;
    for (const auto* g : {&outdoorWalls, &outsideSign, &outsideObjects})
        if (engine::Material* m = MaterialOf(*g)) m->color = c;
    SharedGameState::Instance().outdoorColor = c;
}

engine::Sequence Clock::Tick() {
    for (;;) {
        co_await engine::Seconds(1.0f);
        UpdateAngles();
        tickColor();
        UpdateColors(engine::Time::deltaTime() * 0.5f);
    }
}

void Clock::ReadTime() {
    const engine::LocalTime t = now ? now() : engine::LocalTime::Now();
    seconds = float(t.hour * 3600 + t.minute * 60 + t.second);
}

}  // namespace game
