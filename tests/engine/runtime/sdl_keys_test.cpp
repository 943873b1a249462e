/*
 * Checks that KeyFromSdl maps digits of the main row and the keypad to the same Alpha codes,
 * keypad Enter to Return and keypad plus to None.
 */
#include "engine/runtime/sdl/sdl_keys.h"

#include <gtest/gtest.h>

namespace {

using engine::KeyCode;

TEST(SdlKeysTest, BothRowsOfDigitsTypeDigits) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    } cases[] = {{SDLK_0, KeyCode::Alpha0},    {SDLK_7, KeyCode::Alpha7},
                 {SDLK_KP_0, KeyCode::Alpha0}, {SDLK_KP_1, KeyCode::Alpha1},
                 {SDLK_KP_9, KeyCode::Alpha9}, {SDLK_KP_ENTER, KeyCode::Return},
                 {SDLK_KP_PLUS, KeyCode::None}};
    for (const Case& c : cases)
        EXPECT_EQ(engine::KeyFromSdl(c.sdl), c.key) << c.sdl;
}

}  // namespace
