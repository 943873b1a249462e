/*
 * Answers a press with the click sound and the return to the play button, unless the controller is
 * missing, mid-transition or already has a photo selected.
 */
#include "game/scenes/back_button.h"

#include "game/common/sound_manager.h"
#include "game/scenes/start_screen_controller.h"

namespace game {

void BackButton::SelectAction() {
    StartScreenController* controller = startScreenController.Get();
    if (!controller || controller->isTransitioning || controller->didSelectPhoto) return;
    SoundManager::SharedInstance().PlaySoundClip(kClickSound);
    controller->GoToPlayButton();
}

}  // namespace game
