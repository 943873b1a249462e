/*
 * Turns raw finger events into highlight changes and a selection for one button. Enabling it
 * starts a delayed subscription; after that a finger down on the button arms touchInside, moves
 * switch the highlight, and the lift selects if the finger stayed close, then disarms.
 */
#include "game/tools/tools_table_button.h"

#include "engine/input/finger_gestures.h"
#include "engine/sequence/sequence.h"
#include "game/salon/finger_utils.h"

namespace game {

using engine::FingerGestures;
using engine::Vector2;

void ToolsTableButton::OnEnable() {
    StartSequence(SubscribeAfterDelay(), "subscribe");
}

void ToolsTableButton::OnDisable() {
    // The waiting sequence has to stop first, or it could subscribe a disabled button once its
    // delay ends.
    StopSequence("subscribe");
    Unsubscribe();
}

void ToolsTableButton::OnDestroy() {
    Unsubscribe();
}

engine::Sequence ToolsTableButton::SubscribeAfterDelay() {
    co_await engine::Seconds(kSubscribeDelay);
    // Drops earlier handlers before their ids are overwritten, since they could not be removed
    // afterwards.
    Unsubscribe();
    downId_ =
        FingerGestures::OnFingerDown.Subscribe([this](int i, Vector2 p) { OnFingerDown(i, p); });
    moveId_ =
        FingerGestures::OnFingerMove.Subscribe([this](int i, Vector2 p) { OnFingerMove(i, p); });
    upId_ =
        FingerGestures::OnFingerUp.Subscribe([this](int i, Vector2 p, float) { OnFingerUp(i, p); });
}

void ToolsTableButton::Unsubscribe() {
    if (downId_) FingerGestures::OnFingerDown.Unsubscribe(downId_);
    if (moveId_) FingerGestures::OnFingerMove.Unsubscribe(moveId_);
    if (upId_) FingerGestures::OnFingerUp.Unsubscribe(upId_);
    // Zero means not subscribed, so a second call, as from OnDisable and then OnDestroy, does
    // nothing.
    downId_ = moveId_ = upId_ = 0;
}

void ToolsTableButton::OnFingerDown(int, Vector2 fingerPos) {
    if (!FingerUtils::tryPickObject(gameObject(), fingerPos)) return;
    touchInside = true;
    fingerDownPosition = fingerPos;
    if (!isHighlighted) {
        ButtonHighlighted();
        isHighlighted = true;
    }
}

void ToolsTableButton::OnFingerMove(int, Vector2 fingerPos) {
    if (!FingerUtils::tryPickObject(gameObject(), fingerPos)) {
        if (isHighlighted) ButtonNormal();
        // touchInside survives leaving the button, so a finger that slides back lights it again.
        isHighlighted = false;
    } else if (touchInside && !isHighlighted) {
        ButtonHighlighted();
        isHighlighted = true;
    }
}

void ToolsTableButton::OnFingerUp(int, Vector2 fingerPos) {
    if (!touchInside) return;
    if (glm::distance(fingerPos, fingerDownPosition) < kTapPixels &&
        FingerUtils::tryPickObject(gameObject(), fingerPos)) {
        isHighlighted = false;
        DidSelectButton();
    }
    touchInside = false;
}

}  // namespace game
