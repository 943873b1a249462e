#pragma once
// Front door of the runtime, what runs frames: the engine's systems hooked into the world's
// frame, the display (window, GL context, events, present) and the frame loop, the headless
// harness of tests and tools, and input scripts that play and record sessions. The game itself
// never includes it: main() and the tests do.
#include "engine/runtime/display.h"
#include "engine/runtime/engine_systems.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/headless_harness.h"
#include "engine/runtime/input_script.h"
#include "engine/runtime/pending_screenshot.h"
#include "engine/runtime/script_target.h"
