/*
 * Binds a click on the object's canvas element to a handler that plays a sound, asks for the faded
 * scene change and raises a static flag.
 */
#include "game/scenes/home_button.h"

#include "engine/gui/canvas.h"
#include "engine/scene/game_object.h"
#include "game/common/sound_manager.h"
#include "game/scenes/auto_fade.h"

namespace game {

bool HomeButton::returnedFromSalon = false;

void HomeButton::Awake() {
    if (auto* element = GetComponent<engine::CanvasElement>())
        clickId_ = element->onClick.Subscribe([this] { OnClickReturnHome(); });
}

void HomeButton::OnDestroy() {
    // The subscription captures this, so it must end with the component; an id of 0 means none was
    // made.
    if (auto* element = GetComponent<engine::CanvasElement>(); element && clickId_)
        element->onClick.Unsubscribe(clickId_);
}

void HomeButton::OnClickReturnHome() {
    SoundManager::SharedInstance().PlaySoundClip(kClickSound);
    AutoFade::LoadLevel(kHomeScene);
    returnedFromSalon = true;
}

}  // namespace game
