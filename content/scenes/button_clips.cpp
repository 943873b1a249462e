/*
 * Builds three short scale animations once and hands the same three to every button that asks.
 * Each starts at the scale where the one before it in a press leaves off, so the button does not
 * jump between them.
 */
#include "content/scenes/button_clips.h"

#include <memory>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "game/common/button_listener_with_animation.h"

namespace content {

namespace {

using engine::AnimationClip;
using engine::WrapMode;
using Button = game::ButtonListenerWithAnimation;

struct Clips {
    std::shared_ptr<AnimationClip> highlighted, normal, select;
};

const Clips& Shared() {
    // Built on the first call and kept for the whole run; changing a clip later would change it
    // for every button.
    static const Clips clips = [] {
        Clips c;
        c.highlighted =
            std::make_shared<AnimationClip>(Button::kHighlightedClip, WrapMode::ClampForever);
        // ClampForever holds the last key, so the button stays at 0.9 while the finger rests on
        // it.
        c.highlighted->Scale("", {{0.0f, {1, 1, 1}}, {0.08f, {0.9f, 0.9f, 1}}});
        c.normal = std::make_shared<AnimationClip>(Button::kNormalClip, WrapMode::ClampForever);
        c.normal->Scale("", {{0.0f, {0.9f, 0.9f, 1}}, {0.12f, {1, 1, 1}}});
        c.select = std::make_shared<AnimationClip>(Button::kSelectClip, WrapMode::ClampForever);
        // Starts from the pressed 0.9, overshoots to 1.12 at 0.1 s and settles at 1.
        c.select->Scale("",
                        {{0.0f, {0.9f, 0.9f, 1}}, {0.1f, {1.12f, 1.12f, 1}}, {0.25f, {1, 1, 1}}});
        return c;
    }();
    return clips;
}

}  // namespace

void AddButtonClips(engine::GameObject* button) {
    auto* animation = button->RequireComponent<engine::Animation>();
    const Clips& clips = Shared();
    animation->AddClip(clips.highlighted);
    animation->AddClip(clips.normal);
    animation->AddClip(clips.select);
}

}  // namespace content
