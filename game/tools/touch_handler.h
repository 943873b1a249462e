#pragma once
// TouchHandler: decides who owns each finger that goes down in the salon — the character (the
// active tool works on the hair), the tools table, or nobody (the interface and the accessory box
// handle theirs) — and, while the character owns the followed finger, feeds it to the character
// holder once per frame. One finger is followed at a time; a new one takes over.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/common/shared_game_state.h"

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class AccessoryDrag;
class CharacterHolder;
class ToolsTable;

class TouchHandler : public engine::Component {
public:
    static constexpr float kSubscribeDelay = 0.3f;  // seconds after enabling before fingers count
    static constexpr int kToolAreaLayer = 10;

    // Finger-gesture subscribers.
    void onTouchBegan(int fingerIndex, engine::Vector2 fingerPos);
    void onTouchMoved(int fingerIndex, engine::Vector2 fingerPos);
    void onTouchUp(int fingerIndex, engine::Vector2 fingerPos, float timeHeldDown);

    engine::Ref<CharacterHolder> characterHolder;  // set by the salon setup
    engine::Ref<ToolsTable> toolsTable;            // set by the salon setup; may stay empty
    engine::Ref<AccessoryDrag> accessories;        // "AccessoryBox", taken when touch is enabled
    engine::Ref<engine::Collider> salonCollider;   // "UseToolCollider": where tools act
    TouchReceiver receiver = kTouchReceiverNone;
    std::vector<engine::Ref<engine::GameObject>> ignoreRayCast;  // holds "HeadCollider"
    bool disableTouch = false;  // the photo booth sets it: downs and dispatch are ignored
    int currentFinger = -1;     // the followed finger; -1 when none

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Sequence SubscribeAfterDelay();
    void Unsubscribe();
    void EndCharacterTouch();
    void EndTableTouch(int fingerIndex, engine::Vector2 fingerPos);

    std::uint64_t downId_ = 0, moveId_ = 0, upId_ = 0;
};

}  // namespace game
