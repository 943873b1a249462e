/*
 * Each state change asks WithClip for an Animation that has the wanted clip and plays it. Null
 * stands for both a missing Animation and a missing clip, so a button without visuals still works
 * and a tap still reaches SelectAction.
 */
#include "game/common/button_listener_with_animation.h"

#include "engine/animation/animation.h"
#include "engine/scene/game_object.h"

namespace game {

namespace {

engine::Animation* WithClip(const engine::Component& c, const char* clip) {
    auto* animation = c.GetComponent<engine::Animation>();
    return animation && animation->HasClip(clip) ? animation : nullptr;
}

}  // namespace

void ButtonListenerWithAnimation::ButtonHighlighted() {
    if (auto* animation = WithClip(*this, kHighlightedClip)) animation->Play(kHighlightedClip);
}

void ButtonListenerWithAnimation::ButtonNormal() {
    if (auto* animation = WithClip(*this, kNormalClip)) animation->Play(kNormalClip);
}

void ButtonListenerWithAnimation::DidSelectButton() {
    if (auto* animation = WithClip(*this, kSelectClip)) {
        animation->Stop();
        animation->Play(kSelectClip);
    }
    // Comes last because the action may destroy this button; nothing after it uses the object.
    SelectAction();
}

}  // namespace game
