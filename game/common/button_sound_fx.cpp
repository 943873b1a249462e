/*
 * While enabled, listens to the press and release events of the object's CanvasElement and passes
 * each on to the shared SoundManager as a one-shot clip request.
 */
#include "game/common/button_sound_fx.h"

#include "engine/gui/canvas.h"
#include "engine/scene/game_object.h"
#include "game/common/sound_manager.h"

namespace game {

void ButtonSoundFx::OnEnable() {
    // A nonzero downId_ marks a live subscription, so enabling twice in a row does not subscribe
    // twice and double the click.
    if (auto* element = GetComponent<engine::CanvasElement>(); element && !downId_) {
        downId_ = element->onPointerDown.Subscribe([this](engine::Vector2) { OnPointerDown(); });
        upId_ = element->onPointerUp.Subscribe([this](engine::Vector2) { OnPointerUp(); });
    }
}

void ButtonSoundFx::OnDisable() {
    if (auto* element = GetComponent<engine::CanvasElement>()) {
        element->onPointerDown.Unsubscribe(downId_);
        element->onPointerUp.Unsubscribe(upId_);
    }
    downId_ = upId_ = 0;
}

void ButtonSoundFx::OnPointerDown() {
    if (!TouchDownClipPath.empty()) SoundManager::SharedInstance().PlaySoundClip(TouchDownClipPath);
}

void ButtonSoundFx::OnPointerUp() {
    if (!TouchUpClipPath.empty()) SoundManager::SharedInstance().PlaySoundClip(TouchUpClipPath);
}

}  // namespace game
