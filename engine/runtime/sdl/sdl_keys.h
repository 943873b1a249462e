#pragma once
// SDL key codes to the engine's KeyCode. SDL is included only in engine/platform.
#include <SDL.h>

#include "engine/input/input.h"

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace engine
