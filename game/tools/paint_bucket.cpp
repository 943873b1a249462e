/*
 * Keeps a can's cap, tint and published colours in step with whether it is chosen. Prepare does
 * its work once, from Start or from the first SelectColor, whichever comes earlier. SelectColor
 * then copies the colours into the shared state, and isActive stops the cap clips from being
 * replayed.
 */
#include "game/tools/paint_bucket.h"

#include <memory>

#include "engine/animation/animation.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

namespace {

// Depth first, testing t itself before its children; the first match wins.
engine::GameObject* FindChild(engine::Transform* t, std::string_view name) {
    if (t->gameObject()->name() == name) return t->gameObject();
    for (engine::Transform* child : t->children())
        if (engine::GameObject* found = FindChild(child, name)) return found;
    return nullptr;
}

}  // namespace

void PaintBucket::Awake() {
    cap = FindChild(transform(), kCapName);
    can = FindChild(transform(), kCanName);
}

void PaintBucket::Start() {
    Prepare();
}

void PaintBucket::SelectColor() {
    // Comes before WillSelectColor so that an override already works on opaque colours.
    Prepare();
    WillSelectColor();
    SharedGameState& state = SharedGameState::Instance();
    state.setActiveTool(kColor);
    state.activeColor = hairColor;
    state.activeTipColor = tipColor;
    state.activeCanColor = canColor;
    state.activeCenterColor1 = centerColor1;
    state.activeCenterColor2 = centerColor2;
    // Only the clip depends on isActive: choosing an open can again still publishes whatever
    // colours WillSelectColor has just set.
    if (!isActive) {
        PlayCapClip(kOpenClip);
        isActive = true;
    }
}

void PaintBucket::DeselectColor() {
    if (!isActive) return;
    PlayCapClip(kCloseClip);
    isActive = false;
}

void PaintBucket::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    if (engine::GameObject* top = sprayCanTop.Get())
        if (auto* renderer = top->GetComponent<engine::MeshRenderer>();
            renderer && renderer->material) {
            // Its own copy: the cans share one material.
            auto tinted = std::make_shared<engine::Material>(*renderer->material);
            tinted->color = canColor;
            renderer->material = tinted;
        }
    for (engine::Color* color : {&hairColor, &centerColor1, &centerColor2, &tipColor, &canColor})
        color->a = 1.0f;
}

void PaintBucket::PlayCapClip(const char* clip) {
    engine::GameObject* capObject = cap.Get();
    auto* player = capObject ? capObject->GetComponent<engine::Animation>() : nullptr;
    if (!player) return;
    player->Stop();
    player->CrossFade(clip, kCapFade);
}

}  // namespace game
