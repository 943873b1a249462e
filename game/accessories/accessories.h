#pragma once
// Accessories: the accessory box of the salon, on the scene object "AccessoryBox". Each slot keeps
// one accessory waiting; a finger picks one out of a slot (or off the character), drags it, a
// second finger resizes and turns it, and lifting the first finger drops it on the character —
// the character holder decides where it sticks — or lets it fall away. The emptied slot fills
// with the next accessory of its group at once. The touch dispatcher reads isDraggingAccessory
// and stays out of the way while a drag lasts.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/accessories/accessory_group.h"
#include "game/salon/accessory_drag.h"

namespace engine {
class GameObject;
}

namespace game {

class Accessory;

class Accessories : public AccessoryDrag {
public:
    static constexpr int kMaxSpawned = 50;       // placed accessories kept; the oldest go first
    static constexpr float kTapSeconds = 0.2f;   // a shorter hold throws the accessory away
    static constexpr float kPickReach = 100.0f;  // units along the camera ray
    static constexpr int kPickLayers = engine::LayerBit(9) | engine::LayerBit(11);
    static constexpr float kLiftTop = 60.0f;       // offsetY rises to this ...
    static constexpr float kLiftSpeed = 400.0f;    // ... at this much a second
    static constexpr float kLiftedAt = 50.0f;      // from here on it sinks to its depth and grows
    static constexpr float kLiftPerUnit = 300.0f;  // offsetY per world unit of lift
    static constexpr float kBoostRate = 10.0f;     // boostScale per second, up to kMaxBoost
    static constexpr float kMaxBoost = 2.0f;
    static constexpr float kUprightStep = 8.0f;     // degrees a frame towards upright
    static constexpr float kTwistGain = 2.5f;       // accessory turn per degree of finger twist
    static constexpr float kMinPinchPixels = 1.0f;  // fingers closer than this do not resize
    static constexpr float kBaseDepth = 0.1f;       // depth of the oldest placed accessory
    static constexpr float kDepthStep = 0.0001f;    // each later one sits this much in front
    static constexpr int kSoundVariants = 3;        // deco_take_1..3, deco_drop_1..3

    void onTouchBegan(int fingerIndex, engine::Vector2 fingerPos);
    void onTouchMoved(int fingerIndex, engine::Vector2 fingerPos);
    void onTouchUp(int fingerIndex, engine::Vector2 fingerPos, float timeHeldDown);
    // Fills an empty slot with the next accessory of its group; a slot that holds one is left.
    void addNewAccessoryInGroup(AccessoryGroup& agroup);
    // Depth for the next placed accessory: just in front of every spawned one.
    float GetZposition() const;
    // Gives the spawned accessories their depths in list order, later ones in front.
    void UpdateZPositions();
    // Screen distance between the two fingers; 1 while either is missing.
    float fingerDistances() const;
    // Rotation about z by minus the screen angle of the line between the fingers (none while
    // either is missing).
    engine::Quaternion fingerAngle() const;
    // Removes an accessory from spawnedAccessories if it is there.
    void RemoveSpawned(engine::GameObject* accessory);

    // Accessories taken out of the box and not yet gone, oldest first; at most kMaxSpawned.
    std::vector<engine::Ref<engine::GameObject>> spawnedAccessories;
    std::vector<std::shared_ptr<AccessoryGroup>> accessoryGroups;  // the slots, set by the scene
    engine::Ref<engine::GameObject> activeAccessory;               // the one being dragged
    float initialDistance = 1.0f;  // pixels between the fingers at the pinch
    float initialScale = 1.0f;     // scale the pinch starts from
    float scale = 1.0f;            // before boost and limits
    engine::Quaternion previousAngle = engine::quaternion::Identity();
    engine::Vector3 positionOffset{0.0f};  // from the finger's world point to the accessory
    int firstFinger = -1;                  // the dragging finger
    int secondFinger = -1;                 // the resizing finger
    float offsetY = 0.0f;                  // lift, 0 at pick-up rising to kLiftTop
    float boostScale = 1.0f;               // growth while lifting out of the box, 1..kMaxBoost
    bool shouldRotate = false;             // turning upright (taken from a slot)
    bool shouldScaleInitial = false;       // growing to its lifted size (taken from a slot)

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool TakeFromSlot(engine::GameObject* hit);
    bool TakeFromCharacter(engine::GameObject* hit);
    void PositionActiveAccessory();
    void ApplyScale(Accessory& accessory, float depth);
    void Drop(float timeHeldDown);
    void TrimSpawned();
    void PlaySound(std::string_view prefix) const;
    void Unsubscribe();

    engine::SubscriptionId downId_ = 0, moveId_ = 0, upId_ = 0;
};

}  // namespace game
