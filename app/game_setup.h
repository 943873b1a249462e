#pragma once
// SetUpGame: the game as the executable plays it — the engine's systems with the sound device,
// the window, every scene and the game's wiring, the developer's choices from the command line —
// up to the request for the first scene. The salon benches open the game through it too, so the
// frame they measure is the frame a player gets.
#include "engine/runtime/display.h"

namespace app {

struct Options;

// Opens the display with `display` (the benches hide it and turn vsync off). False, logged and
// with everything closed again, when options.scene names no scene.
bool SetUpGame(const Options& options, const engine::DisplayOptions& display);
// Drops the world, the sound device and the display, in that order.
void TearDownGame();

}  // namespace app
