/*
 * Polls four keys every frame and sets the matching styling tool in the shared state.
 */
#include "game/tools/styling_dev_keys.h"

#include "engine/input/input.h"
#include "game/salon/shared_game_state.h"

namespace game {

void StylingDevKeys::Update() {
    struct Key {
        engine::KeyCode key;
        ActiveTool tool;
    };
    static constexpr Key kKeys[] = {
        {engine::KeyCode::C, kComb},
        {engine::KeyCode::U, kCurl},
        {engine::KeyCode::T, kStraighten},
        {engine::KeyCode::F, kFrizz},
    };
    for (const Key& k : kKeys) {
        // The loop does not stop at a match, so with two keys the later row is set last.
        if (engine::Input::GetKeyDown(k.key)) SharedGameState::Instance().setActiveTool(k.tool);
    }
}

}  // namespace game
