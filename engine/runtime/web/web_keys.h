#pragma once
// Browser key names (KeyboardEvent.key) to the engine's KeyCode, for the web backend.
#include "engine/input/input.h"

namespace engine {

KeyCode KeyFromWeb(const char* key);

}  // namespace engine
