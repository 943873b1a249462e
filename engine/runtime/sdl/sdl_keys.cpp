/*
 * Translates SDL key codes into the engine's own, by offset for letters and digits and case by
 * case for the rest.
 */
#include "engine/runtime/sdl/sdl_keys.h"

namespace engine {

KeyCode KeyFromSdl(SDL_Keycode key) {
    // Relies on KeyCode listing A to Z in order, as SDL does: SDLK_c lies 2 past SDLK_a, giving A
    // + 2. The digits work alike from Alpha0.
    if (key >= SDLK_a && key <= SDLK_z) return KeyCode(int(KeyCode::A) + int(key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + int(key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // Android's back button
            return KeyCode::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_F11:
            return KeyCode::F11;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        default:
            // Right Shift, right Control and the keypad digits also end here; HandleKey drops a
            // key that maps to None.
            return KeyCode::None;
    }
}

}  // namespace engine
