/*
 * Runs the drag of accessories from their slots onto the character. Finger events pick an object,
 * feed pinch and twist and end the drag, while Update lifts and repositions the held one, so it
 * moves even under a still finger. Lifting the first finger leads through Drop, which places the
 * accessory or throws it away, refills its slot and trims the list. The order of
 * spawnedAccessories stands for both age and depth, so placed ones join at the end and the oldest
 * leave from the front.
 */
#include "game/accessories/accessories.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/finger_gestures.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/accessories/accessory.h"
#include "game/accessories/accessory_holder.h"
#include "game/accessories/drop_on_character.h"
#include "game/accessories/hat.h"
#include "game/character/spawn_animation.h"
#include "game/common/sound_manager.h"
#include "game/salon/character_holder.h"
#include "game/tools/touch_handler.h"

namespace game {

using engine::FingerGestures;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kPi = 3.1415f;                    // the box's angles have always used this
constexpr Vector3 kSpawnFrom{0.0f, -1.0f, 0.0f};  // a new accessory slides up into its slot

bool FingerIsDown(int index) {
    // The range check comes first, so the -1 that stands for no finger reads as up.
    return index >= 0 && index < FingerGestures::kMaxFingers &&
           FingerGestures::GetFinger(index).isDown;
}

Vector2 FingerPosition(int index) {
    return FingerGestures::GetFinger(index).position;
}

// The salon's touch handling is off while a photo is taken, from the shutter until the print has
// gone: nothing may be picked off the character while the booth is shooting it either.
bool SalonTouchIsOff() {
    GameObject* g = GameObject::Find("TouchHandler");
    const TouchHandler* handler = g ? g->GetComponent<TouchHandler>() : nullptr;
    return handler && handler->disableTouch;
}

bool CastFromCamera(Vector2 screenPos, engine::RaycastHit& hit, float reach, int layers) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    return engine::Physics::Raycast(camera->ScreenPointToRay(Vector3(screenPos, 0.0f)), hit, reach,
                                    layers);
}

// The angle about z of a rotation, in -180..180 degrees.
float AngleAboutZ(const engine::Quaternion& q) {
    float a = engine::quaternion::EulerAngles(q).z;
    return a > 180.0f ? a - 360.0f : a;
}

float WrapDegrees(float a) {
    // A difference of two angles in -180..180 can reach 360 either way: turning from 170 to -170
    // gives -340, which becomes 20, the short way round.
    while (a > 180.0f)
        a -= 360.0f;
    while (a < -180.0f)
        a += 360.0f;
    return a;
}

}  // namespace

void Accessories::OnEnable() {
    for (auto& group : accessoryGroups) {
        if (!group) continue;
        if (GameObject* anchor = group->spawnObject.Get()) anchor->SetActive(true);
        addNewAccessoryInGroup(*group);
    }
    // Drops subscriptions that may still be held; otherwise their ids would be overwritten and
    // each touch handled twice.
    Unsubscribe();
    downId_ =
        FingerGestures::OnFingerDown.Subscribe([this](int i, Vector2 p) { onTouchBegan(i, p); });
    moveId_ =
        FingerGestures::OnFingerMove.Subscribe([this](int i, Vector2 p) { onTouchMoved(i, p); });
    upId_ = FingerGestures::OnFingerUp.Subscribe(
        [this](int i, Vector2 p, float held) { onTouchUp(i, p, held); });
    firstFinger = -1;
    secondFinger = -1;
}

void Accessories::Update() {
    const float dt = engine::Time::deltaTime();
    // The lift passes 50 after 0.125 s and stops after about 0.15 s, where the last step may carry
    // it slightly past kLiftTop. Growth starts at 50 and takes 0.1 s.
    if (offsetY < kLiftTop) offsetY += kLiftSpeed * dt;
    if (offsetY >= kLiftedAt && shouldScaleInitial && boostScale < kMaxBoost)
        boostScale = std::min(boostScale + kBoostRate * dt, kMaxBoost);
    PositionActiveAccessory();
    UpdateZPositions();
}

void Accessories::OnDisable() {
    // The handlers capture this, so they must not stay subscribed once the component is off.
    Unsubscribe();
}

void Accessories::onTouchBegan(int fingerIndex, Vector2 fingerPos) {
    if (firstFinger < 0) {
        if (SalonTouchIsOff()) return;
        engine::RaycastHit hit;
        if (!CastFromCamera(fingerPos, hit, kPickReach, kPickLayers)) return;
        if (hit.gameObject->CompareTag("ToolsTable")) return;
        if (!TakeFromSlot(hit.gameObject) && !TakeFromCharacter(hit.gameObject)) return;

        GameObject* taken = activeAccessory.Get();
        auto* accessory = taken->GetComponent<Accessory>();
        firstFinger = fingerIndex;
        scale = taken->transform()->localScale().x;
        initialScale = 1.0f;
        if (auto* holder = taken->GetComponent<AccessoryHolder>()) {
            accessory->maxAccessoryScale = holder->maxAccessoryScale;
            accessory->minAccessoryScale = holder->minAccessoryScale;
            accessory->isGlasses = holder->isGlasses;
        }
        offsetY = 0.0f;
        // Keeping the distance from the hit point stops the accessory jumping to centre itself on
        // the finger; z is left out because PositionActiveAccessory works out the depth.
        const Vector3 offset = taken->transform()->position() - hit.point;
        positionOffset = {offset.x, offset.y, 0.0f};
        accessory->DrawOnTop(true);
        PlaySound("Sounds/accessories/deco_take_");
        isDraggingAccessory = true;
        UpdateZPositions();
        return;
    }
    if (secondFinger >= 0 || fingerIndex == firstFinger) return;  // any further finger

    engine::RaycastHit hit;
    if (CastFromCamera(fingerPos, hit, engine::kInfinity, engine::kDefaultRaycastLayers) &&
        hit.gameObject->CompareTag("ToolsTable")) {
        // A hand resting on the table ends the drag; so short a hold throws the accessory away.
        onTouchUp(firstFinger, FingerPosition(firstFinger), 0.0f);
        return;
    }
    secondFinger = fingerIndex;
    initialDistance = fingerDistances();
    previousAngle = fingerAngle();
    if (GameObject* active = activeAccessory.Get()) {
        // Folding the boost into scale before resetting it keeps the size: scale 0.4 with boost
        // 1.5 becomes 0.6 with boost 1. The pinch then starts from the size on screen.
        scale *= boostScale;
        initialScale = active->transform()->localScale().x;
        shouldScaleInitial = false;
        boostScale = 1.0f;
    }
}

void Accessories::onTouchMoved(int fingerIndex, Vector2 fingerPos) {
    (void)fingerPos;
    GameObject* active = activeAccessory.Get();
    if (!active || firstFinger < 0) return;
    if (fingerIndex == firstFinger) PositionActiveAccessory();
    if (fingerIndex != firstFinger && fingerIndex != secondFinger) return;

    auto* accessory = active->GetComponent<Accessory>();
    if (secondFinger < 0 || !accessory || !accessory->didLeaveTable) return;
    const float distance = fingerDistances();
    if (initialDistance < kMinPinchPixels) {
        // Two fingers that went down on one pixel give no ratio yet: the pinch starts from
        // wherever they first stand apart.
        if (distance >= kMinPinchPixels) {
            initialDistance = distance;
            initialScale = active->transform()->localScale().x;
        }
    } else {
        // Measured from the start of the pinch, not from the last move: fingers going from 100 to
        // 150 pixels apart take 0.4 to 0.6, and a size cut off by the limits recovers as the
        // fingers move back.
        scale = distance * initialScale / initialDistance;
        ApplyScale(*accessory, active->transform()->position().z);
    }
    // The accessory turns with the fingers' twist, geared up so that a small twist does a lot.
    const engine::Quaternion angle = fingerAngle();
    const float twist = WrapDegrees(AngleAboutZ(angle) - AngleAboutZ(previousAngle));
    const float current = AngleAboutZ(active->transform()->rotation());
    // fingerAngle is the negated screen angle, so subtracting turns the accessory with the
    // fingers: a line turning by +10 degrees gives a twist of -10 and adds 25 to the current
    // angle.
    active->transform()->SetRotation(
        engine::quaternion::Euler({0.0f, 0.0f, current - kTwistGain * twist}));
    previousAngle = angle;
}

void Accessories::onTouchUp(int fingerIndex, Vector2 fingerPos, float timeHeldDown) {
    (void)fingerPos;
    if (fingerIndex == secondFinger && fingerIndex != firstFinger) {
        secondFinger = -1;
        return;
    }
    if (fingerIndex != firstFinger) return;
    firstFinger = -1;
    secondFinger = -1;
    if (activeAccessory) Drop(timeHeldDown);
    activeAccessory = nullptr;
    positionOffset = Vector3(0.0f);
    UpdateZPositions();
    isDraggingAccessory = false;
}

void Accessories::addNewAccessoryInGroup(AccessoryGroup& agroup) {
    if (agroup.currentObject) return;
    GameObject* anchor = agroup.spawnObject.Get();
    if (!anchor) {
        engine::Log::Warning("[accessories] a slot without an anchor stays empty");
        return;
    }
    const std::string name = agroup.currentAccessoryName();
    if (name.empty()) {
        engine::Log::Warning("[accessories] a slot without accessories stays empty");
        return;
    }
    auto prefab = engine::Resources::Load<engine::Prefab>("Accessories/" + name);
    if (!prefab || !prefab->build) {
        engine::Log::Warning("[accessories] no accessory \"Accessories/" + name +
                             "\": its slot stays empty");
        return;
    }
    GameObject* made = engine::Instantiate(prefab, anchor->transform());
    if (!made) {
        engine::Log::Warning("[accessories] \"Accessories/" + name + "\" built nothing");
        return;
    }
    made->transform()->SetLocalPosition(kSpawnFrom);
    made->AddComponent<SpawnAnimation>();
    auto* holder = made->GetComponent<AccessoryHolder>();
    if (!holder) {
        engine::Log::Warning("[accessories] \"Accessories/" + name +
                             "\" has no AccessoryHolder; it gets the usual sizes");
        holder = made->AddComponent<AccessoryHolder>();
    }
    const float s = holder->minAccessoryScale;
    made->transform()->SetLocalScale({s, s, s});
    agroup.currentObject = made;
    Accessory* accessory = holder->isHat ? static_cast<Accessory*>(made->AddComponent<Hat>())
                                         : made->AddComponent<Accessory>();
    accessory->isGlasses = holder->isGlasses;
    accessory->parentGroup = this;
    // The caller passes a plain reference, so the shared_ptr that owns the slot is looked up by
    // address. Without a match the accessory gets no link back, and Drop refills nothing for it.
    for (auto& group : accessoryGroups)
        if (group.get() == &agroup) accessory->accessoryGroup = group;
}

float Accessories::GetZposition() const {
    // With two accessories listed at 0.1 and 0.1001 this gives 0.1003, in front of both.
    return kBaseDepth + kDepthStep * float(spawnedAccessories.size() + 1);
}

void Accessories::UpdateZPositions() {
    for (std::size_t i = 0; i < spawnedAccessories.size(); ++i) {
        GameObject* g = spawnedAccessories[i].Get();
        // A vanished object still uses up its index until TrimSpawned erases it. Only zOffset is
        // set here; Accessory::LateUpdate does the moving.
        if (!g) continue;
        if (auto* accessory = g->GetComponent<Accessory>())
            accessory->zOffset = kBaseDepth + kDepthStep * float(i);
    }
}

float Accessories::fingerDistances() const {
    if (!FingerIsDown(firstFinger) || !FingerIsDown(secondFinger)) return 1.0f;
    return engine::Distance(FingerPosition(firstFinger), FingerPosition(secondFinger));
}

engine::Quaternion Accessories::fingerAngle() const {
    if (!FingerIsDown(firstFinger) || !FingerIsDown(secondFinger))
        return engine::quaternion::Identity();
    const Vector2 a = FingerPosition(firstFinger), b = FingerPosition(secondFinger);
    // The line runs from the second finger to the first: side by side with the first on the right
    // gives 0, the first straight above gives about 90 and so a rotation of -90.
    return engine::quaternion::Euler(
        {0.0f, 0.0f, -(std::atan2(a.y - b.y, a.x - b.x) * 180.0f / kPi)});
}

void Accessories::RemoveSpawned(GameObject* accessory) {
    auto it = std::find_if(spawnedAccessories.begin(), spawnedAccessories.end(),
                           [&](const engine::Ref<GameObject>& r) { return r == accessory; });
    if (it != spawnedAccessories.end()) spawnedAccessories.erase(it);
}

bool Accessories::TakeFromSlot(GameObject* hit) {
    for (auto& group : accessoryGroups) {
        if (!group || !group->currentObject || group->currentObject != hit) continue;
        if (!hit->GetComponent<Accessory>()) return false;
        activeAccessory = hit;
        spawnedAccessories.emplace_back(hit);
        group->currentObject = nullptr;
        shouldRotate = true;
        shouldScaleInitial = true;
        boostScale = 1.0f;
        if (auto* spawn = hit->GetComponent<SpawnAnimation>()) engine::DestroyImmediate(spawn);
        return true;
    }
    return false;
}

bool Accessories::TakeFromCharacter(GameObject* hit) {
    auto it = std::find_if(spawnedAccessories.begin(), spawnedAccessories.end(),
                           [&](const engine::Ref<GameObject>& r) { return r == hit; });
    if (it == spawnedAccessories.end()) return false;
    auto* accessory = hit->GetComponent<Accessory>();
    if (!accessory) return false;
    // Unlike one from a slot, it stays off the list during the drag and returns at the end if
    // placed, which brings it to the front.
    spawnedAccessories.erase(it);
    // Clears didSnap and isInstalled; otherwise Accessory::LateUpdate would keep pulling the
    // accessory to its strand or resting depth against the drag. It also comes off the strand's
    // own list.
    accessory->StopFollowingHair(true);
    engine::Transform* t = hit->transform();
    const Vector3 p = t->position();
    t->SetPosition({p.x, p.y, GetZposition()});
    t->SetParent(nullptr, true);
    activeAccessory = hit;
    // It keeps the size and angle the child gave it.
    shouldRotate = false;
    shouldScaleInitial = false;
    boostScale = 1.0f;
    return true;
}

void Accessories::PositionActiveAccessory() {
    GameObject* active = activeAccessory.Get();
    engine::Camera* camera = engine::Camera::main();
    if (!active || firstFinger < 0 || !camera) return;
    auto* accessory = active->GetComponent<Accessory>();
    if (!accessory) return;
    engine::Transform* t = active->transform();
    float z = t->position().z;
    if (offsetY > kLiftedAt) {
        // Each call covers 8 percent of the remaining distance: a gap of 1 shrinks to 0.92, then
        // to about 0.85.
        z = 0.92f * z + 0.08f * GetZposition();
        if (shouldRotate) {
            const engine::Quaternion upright = engine::quaternion::RotateTowards(
                t->rotation(), engine::quaternion::Identity(), kUprightStep);
            t->SetRotation(upright);
            // Either way round: a tilt to the right has a negative z.
            if (std::abs(upright.z) < 0.001f) shouldRotate = false;
        }
    }
    // Opens the way for pinch and twist, which onTouchMoved ignores until the lift is complete.
    if (offsetY >= kLiftTop) accessory->didLeaveTable = true;
    const float cameraZ = camera->transform()->position().z;
    // The third value is the distance in front of the camera: with the camera at z 10 and the
    // accessory at 0.1, 9.9 puts the point back at depth 0.1.
    const Vector3 under =
        camera->ScreenToWorldPoint(Vector3(FingerPosition(firstFinger), cameraZ - z));
    t->SetPosition(under + Vector3(0.0f, offsetY / kLiftPerUnit, 0.0f) + positionOffset);
    ApplyScale(*accessory, z);
}

void Accessories::ApplyScale(Accessory& accessory, float depth) {
    // Works only while turning upright: a depth 0.6 below the starting one gives 1.2, while 0.4
    // below gives 0.8 and is raised to 1.
    const float c =
        shouldRotate ? std::max(2.0f * (accessory.startPosition.z - depth), 1.0f) : 1.0f;
    // Clamp needs its lower bound at or below the upper; with a minimum of 0.8 and a maximum of
    // 0.5, both become 0.5.
    const float lo = std::min(accessory.minAccessoryScale, accessory.maxAccessoryScale);
    const float s = engine::Clamp(boostScale * scale * c, lo, accessory.maxAccessoryScale);
    // The limit is carried back into scale, so it cannot run past it: boost 2 with scale 0.6 and a
    // maximum of 1 gives 1, and scale becomes 0.5.
    scale = s / boostScale;
    accessory.transform()->SetLocalScale({s, s, 1.0f});
}

void Accessories::Drop(float timeHeldDown) {
    GameObject* active = activeAccessory.Get();
    // Out of the list first: a thrown one is then gone from it, and a placed one rejoins at the
    // end as the newest and frontmost.
    RemoveSpawned(active);
    auto* accessory = active->GetComponent<Accessory>();
    if (!accessory) return;
    accessory->DrawOnTop(false);
    CharacterHolder* holder = nullptr;
    if (GameObject* setup = GameObject::Find("SetupScene"))
        holder = setup->GetComponent<CharacterHolder>();

    bool placed = false;
    // A short hold or a missing character holder leaves placed false. Hats try only DropHat;
    // anything else tries DropAccessory and falls back to DropHat if that fails.
    if (timeHeldDown >= kTapSeconds && holder) {
        placed = accessory->isHat ? DropHat(accessory)
                                  : DropAccessory(*holder, accessory) || DropHat(accessory);
    }
    if (placed) {
        spawnedAccessories.emplace_back(active);
        PlaySound("Sounds/accessories/deco_drop_");
    } else {
        accessory->DestroyAccessory();
    }
    // Refills the slot that TakeFromSlot emptied. After a drag that began on the character the
    // slot normally holds its next accessory already, and the call returns at once.
    if (auto group = accessory->accessoryGroup.lock()) addNewAccessoryInGroup(*group);
    TrimSpawned();
}

void Accessories::TrimSpawned() {
    // Dead references go first; they would count towards the limit, and front() below must give a
    // live object.
    std::erase_if(spawnedAccessories, [](const engine::Ref<GameObject>& r) { return !r; });
    while (int(spawnedAccessories.size()) > kMaxSpawned) {
        GameObject* oldest = spawnedAccessories.front().Get();
        spawnedAccessories.erase(spawnedAccessories.begin());
        if (auto* accessory = oldest->GetComponent<Accessory>()) {
            // DestroyAccessory leaves the strand's list and isInstalled alone; if isInstalled
            // stayed set, LateUpdate would pull at the depth during the fall.
            accessory->StopFollowingHair(true);
            accessory->DestroyAccessory();
        } else {
            engine::Destroy(oldest);
        }
    }
}

void Accessories::PlaySound(std::string_view prefix) const {
    const int variant = engine::Random::Range(1, kSoundVariants + 1);
    SoundManager::SharedInstance().PlaySoundClip(std::string(prefix) + std::to_string(variant));
}

void Accessories::Unsubscribe() {
    // An id of 0 means not subscribed; zeroing them afterwards makes a second call do nothing.
    if (downId_) FingerGestures::OnFingerDown.Unsubscribe(downId_);
    if (moveId_) FingerGestures::OnFingerMove.Unsubscribe(moveId_);
    if (upId_) FingerGestures::OnFingerUp.Unsubscribe(upId_);
    downId_ = moveId_ = upId_ = 0;
}

}  // namespace game
