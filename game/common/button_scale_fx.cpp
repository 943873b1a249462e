/*
 * While a pointer is down on the object's canvas element its scale is multiplied by kPressedScale;
 * release or disabling brings originalScale back. Without a CanvasElement the events are not
 * subscribed.
 */
#include "game/common/button_scale_fx.h"

#include "engine/gui/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

void ButtonScaleFx::OnEnable() {
    // Read anew on each enable; as OnDisable restores the scale first, a pressed size is not taken
    // for the original.
    originalScale = transform()->localScale();
    // A non-zero downId_ means the handlers are already registered, so they are not added twice.
    if (auto* element = GetComponent<engine::CanvasElement>(); element && !downId_) {
        downId_ = element->onPointerDown.Subscribe([this](engine::Vector2) { OnPointerDown(); });
        upId_ = element->onPointerUp.Subscribe([this](engine::Vector2) { OnPointerUp(); });
    }
}

void ButtonScaleFx::Start() {
    transform()->SetLocalScale(originalScale);
}

void ButtonScaleFx::OnDisable() {
    // Needed for a button disabled in mid-press: its handlers go away below, so the release would
    // not restore the scale.
    transform()->SetLocalScale(originalScale);
    if (auto* element = GetComponent<engine::CanvasElement>()) {
        element->onPointerDown.Unsubscribe(downId_);
        element->onPointerUp.Unsubscribe(upId_);
    }
    // Cleared so that the next OnEnable subscribes again.
    downId_ = upId_ = 0;
}

void ButtonScaleFx::OnPointerDown() {
    transform()->SetLocalScale(transform()->localScale() * kPressedScale);
}

void ButtonScaleFx::OnPointerUp() {
    transform()->SetLocalScale(originalScale);
}

}  // namespace game
