#include "game/scenes/android_back_button.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "game/scenes/auto_fade.h"
#include "game/scenes/home_button.h"

namespace game {

void AndroidBackButton::Update() {
    if (didExit || !engine::Input::GetKeyDown(engine::KeyCode::Back)) return;
    // Entering the salon fades in for 1.2 s; a press then would be ignored by the fade and lost.
    if (AutoFade::Fading()) return;
    // A press during a photo is passed over: the child sees her print first.
    if (homeButton && !homeButton->activeInHierarchy()) return;
    didExit = true;
    AutoFade::LoadLevel(HomeButton::kHomeScene);
}

}  // namespace game
