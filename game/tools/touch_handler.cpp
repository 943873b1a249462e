/*
 * Routes each finger in the salon to one receiver at a time: the character, the tools table or
 * nobody. onTouchBegan picks the receiver with a ray from the camera, and receiver and
 * currentFinger carry that choice to the other handlers. The table is fed by move events, while
 * the character holder is polled from Update. A drag can pass from the table to the character
 * midway, and the table is then told that its touch has ended. The handlers are connected a short
 * delay after enabling and disconnected on disabling or destruction.
 */
#include "game/tools/touch_handler.h"

#include "engine/gui/canvas.h"

#include "engine/input/finger_gestures.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/salon/accessory_drag.h"
#include "game/salon/character_holder.h"
#include "game/tools/tools_table.h"

namespace game {

using engine::FingerGestures;
using engine::Vector2;

namespace {

// Longer than the table's kFlickTime of 0.3 seconds, so losing the finger counts as a slow drag
// that settles on the nearest page, not as a flick that turns one.
constexpr float kTableHandOverHeld = 1.0f;  // held time reported when the table loses a finger
constexpr float kToolAreaReach = 100.0f;

// Without a main camera this returns false and leaves hit untouched; callers treat that like a ray
// that met nothing.
bool CastFromCamera(Vector2 screenPos, engine::RaycastHit& hit, float maxDistance, int mask) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    return engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(screenPos, 0.0f)), hit,
                                    maxDistance, mask);
}

}  // namespace

void TouchHandler::OnEnable() {
    StartSequence(SubscribeAfterDelay(), "subscribe");
}

void TouchHandler::Start() {
    if (engine::GameObject* area = engine::GameObject::Find("UseToolCollider"))
        salonCollider = area->GetComponent<engine::Collider>();
    if (engine::GameObject* head = engine::GameObject::Find("HeadCollider")) {
        // Touch rays pass through the head to the tool area behind it.
        ignoreRayCast.emplace_back(head);
        head->SetLayer(engine::kIgnoreRaycastLayer);
    }
}

void TouchHandler::Update() {
    // Polling once per frame, instead of waiting for move events, keeps the holder fed while the
    // finger rests still.
    if (disableTouch || currentFinger < 0 || receiver != kTouchReceiverCharacter) return;
    if (CharacterHolder* holder = characterHolder.Get()) holder->HandleInput(currentFinger);
}

void TouchHandler::OnDisable() {
    // A disable within the delay must also cancel the waiting sequence, or it would connect the
    // handlers afterwards.
    StopSequence("subscribe");
    Unsubscribe();
}

void TouchHandler::OnDestroy() {
    Unsubscribe();
}

void TouchHandler::onTouchBegan(int fingerIndex, Vector2 fingerPos) {
    if (disableTouch) return;
    if (AccessoryDrag* box = accessories.Get(); box && box->isDraggingAccessory) return;

    // An interface element (the home button, a grown-ups' page) takes the finger before anything
    // drawn behind it in the scene.
    const bool overInterface = engine::Canvas::IsPointerOverElement(fingerPos);
    engine::RaycastHit hit;
    if (!overInterface &&
        !CastFromCamera(fingerPos, hit, engine::kInfinity, engine::kDefaultRaycastLayers))
        return;

    // overInterface has to be tested first: when it is true no ray was cast, so hit holds no
    // object to read.
    if (overInterface || hit.gameObject->CompareTag("GUI") ||
        hit.gameObject->CompareTag("Accessory")) {
        if (receiver == kTouchReceiverCharacter) EndCharacterTouch();
        receiver = kTouchReceiverNone;
        return;
    }

    const TouchReceiver previous = receiver;
    ToolsTable* table = toolsTable.Get();
    // The tool area wins before the table is asked, because shouldAcceptTouch can already choose a
    // tool.
    if (salonCollider && hit.collider == salonCollider.Get()) {
        receiver = kTouchReceiverCharacter;
    } else if (table && table->shouldAcceptTouch(fingerIndex, fingerPos)) {
        if (receiver == kTouchReceiverCharacter) EndCharacterTouch();
        receiver = kTouchReceiverTable;
    } else {
        receiver = kTouchReceiverCharacter;
    }
    // currentFinger still names the old finger here. It is replaced only afterwards, so the
    // table's touch ends under the index it began with.
    if (previous == kTouchReceiverTable && receiver != kTouchReceiverTable)
        EndTableTouch(currentFinger, fingerPos);
    currentFinger = fingerIndex;
}

void TouchHandler::onTouchMoved(int fingerIndex, Vector2 fingerPos) {
    if (fingerIndex != currentFinger || receiver != kTouchReceiverTable) return;
    if (ToolsTable* table = toolsTable.Get()) table->onTouchMoved(fingerIndex, fingerPos);
    // A tool dragged out of the table starts working as soon as it reaches the character.
    engine::RaycastHit hit;
    if (CastFromCamera(fingerPos, hit, kToolAreaReach, engine::LayerBit(kToolAreaLayer))) {
        receiver = kTouchReceiverCharacter;
        EndTableTouch(fingerIndex, fingerPos);
    }
}

void TouchHandler::onTouchUp(int fingerIndex, Vector2 fingerPos, float timeHeldDown) {
    // Once a second finger has taken over, the lift of the first no longer matches and must not
    // end the second one's touch.
    if (fingerIndex != currentFinger) return;
    if (receiver == kTouchReceiverCharacter) {
        EndCharacterTouch();
    } else if (receiver == kTouchReceiverTable) {
        if (ToolsTable* table = toolsTable.Get())
            table->onTouchUp(fingerIndex, fingerPos, timeHeldDown);
    }
    receiver = kTouchReceiverNone;
    currentFinger = -1;
}

engine::Sequence TouchHandler::SubscribeAfterDelay() {
    co_await engine::Seconds(kSubscribeDelay);
    // Drops earlier subscriptions first, so that no event reaches a handler twice.
    Unsubscribe();
    downId_ =
        FingerGestures::OnFingerDown.Subscribe([this](int i, Vector2 p) { onTouchBegan(i, p); });
    moveId_ =
        FingerGestures::OnFingerMove.Subscribe([this](int i, Vector2 p) { onTouchMoved(i, p); });
    upId_ = FingerGestures::OnFingerUp.Subscribe(
        [this](int i, Vector2 p, float held) { onTouchUp(i, p, held); });
    if (engine::GameObject* box = engine::GameObject::Find("AccessoryBox"))
        accessories = box->GetComponent<AccessoryDrag>();
}

void TouchHandler::Unsubscribe() {
    if (downId_) FingerGestures::OnFingerDown.Unsubscribe(downId_);
    if (moveId_) FingerGestures::OnFingerMove.Unsubscribe(moveId_);
    if (upId_) FingerGestures::OnFingerUp.Unsubscribe(upId_);
    // Zero stands for not subscribed, so OnDestroy can repeat the call after OnDisable without
    // removing anything twice.
    downId_ = moveId_ = upId_ = 0;
}

void TouchHandler::EndCharacterTouch() {
    if (CharacterHolder* holder = characterHolder.Get()) holder->touchUp();
}

void TouchHandler::EndTableTouch(int fingerIndex, Vector2 fingerPos) {
    if (ToolsTable* table = toolsTable.Get())
        table->onTouchUp(fingerIndex, fingerPos, kTableHandOverHeld);
}

}  // namespace game
