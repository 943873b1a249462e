#include "game/scenes/play_button.h"

#include "engine/scene/game_object.h"
#include "game/common/sound_manager.h"
#include "game/scenes/start_screen_controller.h"

namespace game {

void PlayButton::SelectAction() {
    StartScreenController* controller = startScreenController.Get();
    // A second tap while the camera already flies changes nothing (not even a second tune).
    if (controller && controller->isTransitioning) return;
    SoundManager::SharedInstance().PlaySoundClip(kClickSound);
    if (controller) controller->GoToCharacterSelect();
    if (MainUICanvas) MainUICanvas->SetActive(false);
    if (HomeButton) HomeButton->SetActive(true);
}

}  // namespace game
