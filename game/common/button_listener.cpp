/*
 * Subscribes to the global finger events a short wait after enabling and turns them into highlight
 * and selection calls through two flags. touchInside records that a press began on this object,
 * and isHighlighted keeps the highlight calls from repeating while a finger moves. The finger
 * index is ignored, so all fingers share this state.
 */
#include "game/common/button_listener.h"

#include "engine/gui/canvas.h"
#include "engine/input/finger_gestures.h"
#include "engine/sequence/sequence.h"
#include "game/common/finger_utils.h"

namespace game {

using engine::FingerGestures;
using engine::Vector2;

void ButtonListener::OnEnable() {
    // A re-enable within the wait restarts it rather than adding a second one.
    StopSequence("subscribe");
    StartSequence(SubscribeAfterDelay(), "subscribe");
}

void ButtonListener::OnDisable() {
    StopSequence("subscribe");
    Unsubscribe();
}

// The handlers capture this, so none may stay subscribed once the object is gone.
void ButtonListener::OnDestroy() {
    Unsubscribe();
}

engine::Sequence ButtonListener::SubscribeAfterDelay() {
    co_await engine::Seconds(kSubscribeDelay);
    if (isActiveAndEnabled()) Subscribe();
}

void ButtonListener::Subscribe() {
    // Drops earlier handlers first, so a repeated call cannot deliver each event twice.
    Unsubscribe();
    downId_ =
        FingerGestures::OnFingerDown.Subscribe([this](int i, Vector2 p) { OnFingerDown(i, p); });
    moveId_ =
        FingerGestures::OnFingerMove.Subscribe([this](int i, Vector2 p) { OnFingerMove(i, p); });
    upId_ =
        FingerGestures::OnFingerUp.Subscribe([this](int i, Vector2 p, float) { OnFingerUp(i, p); });
}

void ButtonListener::Unsubscribe() {
    if (downId_) FingerGestures::OnFingerDown.Unsubscribe(downId_);
    if (moveId_) FingerGestures::OnFingerMove.Unsubscribe(moveId_);
    if (upId_) FingerGestures::OnFingerUp.Unsubscribe(upId_);
    // Zero means not subscribed; clearing the ids lets this run again without effect, as when
    // OnDestroy follows OnDisable.
    downId_ = moveId_ = upId_ = 0;
}

void ButtonListener::OnFingerDown(int, Vector2 fingerPos) {
    // A button behind an interface element (a grown-up's page, the gate) is not for this finger.
    if (engine::Canvas::IsPointerOverElement(fingerPos)) return;
    if (!FingerUtils::tryPickObject(gameObject(), fingerPos)) return;
    touchInside = true;
    fingerDownPosition = fingerPos;
    if (!isHighlighted) {
        ButtonHighlighted();
        isHighlighted = true;
    }
}

// Leaving the button keeps touchInside, so sliding back highlights it again; without a press that
// began on it, sliding onto it does nothing.
void ButtonListener::OnFingerMove(int, Vector2 fingerPos) {
    if (!FingerUtils::tryPickObject(gameObject(), fingerPos)) {
        if (isHighlighted) ButtonNormal();
        isHighlighted = false;
    } else if (touchInside && !isHighlighted) {
        ButtonHighlighted();
        isHighlighted = true;
    }
}

void ButtonListener::OnFingerUp(int, Vector2 fingerPos) {
    if (touchInside && FingerUtils::tryPickObject(gameObject(), fingerPos) &&
        IsSelection(fingerDownPosition, fingerPos)) {
        // Both flags are cleared before the call, because no member may be touched after it.
        isHighlighted = false;
        touchInside = false;
        DidSelectButton();  // may load a scene or destroy this button
        return;
    }
    touchInside = false;
}

}  // namespace game
