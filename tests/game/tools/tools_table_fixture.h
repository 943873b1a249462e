#pragma once
// A small tools table for the table tests: a camera rig with an orthographic camera (2.6 units
// half height), a strip, four pages nine units apart and the salon's touch dispatcher.
//   page 0 (x 9):   comb (default), curler
//   page 1 (x 0):   straightener (default), frizz tool, shower; in view at the start
//   page 2 (x -9):  no tools
//   page 3 (x -18): scissors (default), an InstantUse razor
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"

namespace game {
class Tool;
class ToolsTable;
class TouchHandler;
}  // namespace game

namespace tools_test {

inline constexpr float kStripY = -1.8f;       // world y of the strip's middle
inline constexpr float kToolY = -1.6f;        // tools lie on the upper part of the strip
inline constexpr float kBareStripY = -2.35f;  // below the tools: only the strip is hit

// Screen pixels per world unit of the test camera.
float PixelsPerUnit();

struct TableWorld {
    engine::HeadlessHarness harness;
    engine::GameObject* rig = nullptr;
    game::ToolsTable* table = nullptr;
    game::TouchHandler* handler = nullptr;
    std::map<std::string, game::Tool*> tools;

    TableWorld();
    ~TableWorld();

    float rigX() const;
    // The screen point over a world point, as the camera sees it now.
    static engine::Vector2 ScreenOf(engine::Vector3 world);
    // The screen point over a tool, or over the strip at world x (in view now: rig x + dx).
    engine::Vector2 OnTool(const std::string& name) const;
    engine::Vector2 OnStrip(float dx = 0.0f) const;  // below the tools

    // One frame each.
    void Down(engine::Vector2 p);
    void Move(engine::Vector2 p);
    void Up(engine::Vector2 p);
    // Down at p, horizontal moves of `pixels` in steps of at most 10, `holdSeconds` in all,
    // then up.
    void Drag(engine::Vector2 p, float pixels, float holdSeconds);
    // A quick drag across the strip of `pixels` (negative: to the left), and frames to settle.
    void Flick(float pixels);
    void Tap(const std::string& tool);
};

}  // namespace tools_test
