#pragma once
// Accessory: one accessory taken out of the box. It sticks to a strand (following one drawn point
// and turning with the strand), sits on an area of the head (face, hats or neck), lets go of a
// strand, or falls off the screen and removes itself.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace game {

class Accessories;
class AccessoryGroup;
class Hair;

class Accessory : public engine::Component {
public:
    // Sticks to strand h, following its nearest drawn point (at least point 2).
    virtual void InstallInHair(Hair* h);
    // Places it on an area: parented to target (glasses: to the object "face").
    void InstallInTarget(engine::GameObject* target);
    // Lets go of the strand; removeFromArray also takes it off the strand's list.
    void StopFollowingHair(bool removeFromArray);
    // Throws it (and every child accessory) away with a fall; it removes itself at the end.
    void DestroyAccessory();
    // Frees it at the end of its fall: its materials, then the object (at the end of the frame).
    void RemoveMe();
    // Direction of the followed strand at pointIndex, in degrees (towards the root).
    float hairRotation() const;
    // While a finger holds it, it is drawn over everything (the table, the hair, other
    // accessories); off again, it layers by its depth like the rest of the salon.
    void DrawOnTop(bool onTop);

    engine::Ref<Hair> hairObjectToFollow;
    int pointIndex = 5;                   // the drawn point it follows; at least 2 once attached
    bool didSnap = false;                 // stuck to a strand and following it
    bool didLeaveTable = false;           // lifted clear of the box
    engine::Vector3 startPosition{0.0f};  // world position when it started (the box uses z)
    float initialAngle = 0.0f;            // degrees between strand and accessory at attachment
    float zOffset = 0.0f;                 // depth it is drawn at, assigned by the box
    bool belongsToBackHair = false;       // on a back strand: keeps its position, only turns
    bool isHat = false;
    bool isGlasses = false;
    engine::Vector3 positionOffset{0.0f};  // from the followed point, strand-local, z = 0
    float maxAccessoryScale = 0.0f;
    float minAccessoryScale = 0.0f;
    engine::Ref<Accessories> parentGroup;          // the box that spawned it
    bool isInstalled = false;                      // placed on an area of the head
    std::weak_ptr<AccessoryGroup> accessoryGroup;  // the box slot it came from

    static constexpr float kFallSeconds = 0.8f;
    static constexpr float kFallTurnSeconds = 1.0f;
    static constexpr int kOnTopQueue = 1000;  // after every other opaque draw

protected:
    void Start() override;
    void LateUpdate() override;

private:
    static void ThrowAway(Accessory* accessory);

    struct HeldMaterial {
        engine::Ref<engine::Renderer> renderer;
        std::shared_ptr<engine::Material> own;  // the material it layers with
    };
    std::vector<HeldMaterial> heldMaterials_;  // set while drawn on top
};

}  // namespace game
