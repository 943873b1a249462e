/*
 * Shows a copy of the active tool's table model at the working finger and returns it when the
 * finger lifts. LateUpdate drives each frame: PickUp borrows the mesh, copies the material and
 * hides the table's renderer, Follow poses the copy, and FlyBack blends it home. PutDown ends the
 * cycle, so each way out has to pass through it or the table's model would stay hidden.
 */
#include "game/tools/tool_in_hand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/finger_gestures.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/common/finger_utils.h"
#include "game/salon/character_holder.h"
#include "game/tools/tool.h"
#include "game/tools/touch_handler.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kDegrees = 180.0f / 3.14159265f;
constexpr float kSnipsPerSecond = 4.0f;
constexpr float kSnipDegrees = 9.0f;
constexpr float kRubsPerSecond = 3.0f;
constexpr float kRubDegrees = 10.0f;
constexpr float kMovingSpeed = 0.3f;  // world units per second: slower is holding still

// The blades, plates, barrels and heads all point to the model's +x; held, they point up and a
// little left, the handle resting towards the child's palm at the lower right.
constexpr float kPointingUp = 130.0f;

// The dryer, aimed past upright, is mirrored so that its handle still hangs down; a bottle held
// upside down is pouring, and blades look the same either way up.
float FlipFor(const ToolInHand::Grip& grip, float degrees) {
    // The cosine turns negative beyond 90 degrees either way: an aiming grip gets 1 at 60 degrees
    // and -1 at 130.
    return grip.aimsAtHead && std::cos(degrees / kDegrees) < 0.0f ? -1.0f : 1.0f;
}

engine::MeshRenderer* RendererOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* g = object.Get();
    return g ? g->GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

// The grips are static, so the returned pointer stays valid. The values follow Grip's field order:
// point, restDegrees, aimsAtHead, snips, rubs.
const ToolInHand::Grip* ToolInHand::GripFor(ActiveTool tool) {
    static const Grip comb{{0.0f, -0.14f}, 0.0f, false, false, false};
    static const Grip blades{{0.42f, 0.0f}, kPointingUp, false, true, false};
    static const Grip plates{{0.4f, 0.0f}, kPointingUp, false, false, false};
    static const Grip frizz{{0.2f, -0.02f}, kPointingUp, false, false, false};
    static const Grip head{{0.36f, 0.0f}, kPointingUp, false, false, false};
    static const Grip dryer{{0.62f, 0.08f}, 0.0f, true, false, false};
    static const Grip bottle{{0.0f, 0.3f}, 160.0f, false, false, true};
    static const Grip towel{{0.0f, 0.0f}, 0.0f, false, false, true};
    switch (tool) {
        case kComb:
            return &comb;
        case kCut:
            return &blades;
        case kCurl:
        case kStraighten:
            return &plates;
        case kFrizz:
            return &frizz;
        case kShave:
        case kRazor:
            return &head;
        case kBlowDry:
            return &dryer;
        case kShampoo:
        case kGrow:
            return &bottle;
        case kTowel:
            return &towel;
        default:
            return nullptr;  // the shower head, the spray, the camera
    }
}

void ToolInHand::Awake() {
    filter_ = gameObject()->AddComponent<engine::MeshFilter>();
    renderer_ = gameObject()->AddComponent<engine::MeshRenderer>();
    // Stays off until PickUp has supplied a mesh and a material.
    renderer_->SetEnabled(false);
}

void ToolInHand::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    Vector3 finger;
    const bool working = FingerWorking(finger);
    const ActiveTool active = SharedGameState::Instance().activeTool();
    // True when nothing is shown, another tool has become active, or the copy is flying back.
    // PutDown clears shown_, so a changed tool can be picked up in the same frame.
    if (working && (!shown_ || carried_ != active || returning_)) {
        if (shown_ && carried_ != active) PutDown();
        if (!shown_) {
            if (Tool* tool = GripFor(active) ? TableTool(active) : nullptr) {
                PickUp(*tool);
                // Gives the first Follow a velocity of zero, so the tool does not start with a
                // lean from an old finger position.
                lastFinger_ = finger;
            }
        } else {
            returning_ = false;  // caught again on its way back
        }
    }
    if (!shown_) return;
    if (working && carried_ == active)
        Follow(finger, dt);
    else
        FlyBack(dt);
}

void ToolInHand::PickUp(Tool& tool) {
    engine::MeshRenderer* model = RendererOf(tool.mainModel);
    engine::GameObject* modelObject = tool.mainModel.Get();
    if (!model || !modelObject) return;
    engine::MeshFilter* source = modelObject->GetComponent<engine::MeshFilter>();
    // The checks come before the first change, so a failed pick-up leaves shown_ false and is
    // tried again on the next working frame.
    if (!source || !model->material) return;
    // The dryer turned past upright is mirrored (FlipFor): its back must draw.
    if (!material_ || material_->name != model->material->name) {
        // Culling is changed on a private copy, which leaves the table's material as it was. The
        // copy is reused until a model with another material name is picked up.
        material_ = std::make_shared<engine::Material>(*model->material);
        material_->cullBack = false;
    }
    filter_->mesh = source->mesh;
    renderer_->material = material_;
    renderer_->SetEnabled(true);
    model->SetEnabled(false);
    tool_ = &tool;
    carried_ = tool.toolId;
    shown_ = true;
    returning_ = false;
    lean_ = 0.0f;
    phase_ = 0.0f;
    // This world size is later set as a local scale, so the two agree only while this object's
    // parents are unscaled.
    handScale_ = modelObject->transform()->lossyScale() * kHandScale;
    // LateUpdate asks for a table tool only when the active id has a grip, and the tool found
    // carries that id, so the result is not null.
    angle_ = GripFor(carried_)->restDegrees;
}

void ToolInHand::Follow(Vector3 finger, float dt) {
    const Grip& grip = *GripFor(carried_);
    // A frame with dt 0 must not divide, or the lean would become infinite or NaN.
    const Vector3 velocity = dt > 0.0f ? (finger - lastFinger_) / dt : Vector3(0.0f);
    lastFinger_ = finger;
    const float speed = glm::length(Vector2(velocity));
    // The tool trails the stroke a little, like a brush pulled through the hair.
    const float wantLean = std::clamp(-velocity.x * kLeanPerSpeed, -kMaxLean, kMaxLean);
    // Moving right at 2 units per second asks for -18 degrees; the limit is reached at about 3.1.
    // At 60 frames per second a step closes 0.2 of the gap, and the cap at 1 keeps a long frame
    // from overshooting.
    lean_ += (wantLean - lean_) * std::min(1.0f, kLeanSmoothing * dt);
    // The phase stands still with the finger, so a snip or rub stops mid-swing and resumes without
    // a jump.
    if (speed > kMovingSpeed) phase_ += dt;

    float degrees = grip.restDegrees + lean_;
    if (grip.aimsAtHead) {
        CharacterHolder* holder = handler_ ? handler_->characterHolder.Get() : nullptr;
        engine::GameObject* head = holder ? holder->headCollider.Get() : nullptr;
        const Vector3 toHead = head ? head->transform()->position() - finger : Vector3(0.0f);
        // Right over the head's centre there is no way to point: it keeps its last aim.
        if (glm::length(Vector2(toHead)) > 0.15f)
            degrees = std::atan2(toHead.y, toHead.x) * kDegrees;
        else
            degrees = angle_;
    }
    if (grip.snips) degrees += kSnipDegrees * std::sin(phase_ * kSnipsPerSecond * 6.2831853f);
    if (grip.rubs) degrees += kRubDegrees * std::sin(phase_ * kRubsPerSecond * 6.2831853f);
    // Kept for the next frame's aim over the head's centre and as the starting angle of FlyBack.
    angle_ = degrees;

    const float flip = FlipFor(grip, degrees);
    const Vector3 scale(handScale_.x, handScale_.y * flip, handScale_.z);
    const engine::Quaternion rotation = engine::quaternion::Euler(0.0f, 0.0f, degrees);
    // Subtracting the scaled, turned grip point puts that point under the finger at any angle. The
    // comb at rest and scale 1 has its origin 0.14 above the finger.
    const Vector3 grabbed =
        rotation * Vector3(grip.point.x * scale.x, grip.point.y * scale.y, 0.0f);
    engine::Transform* t = transform();
    t->SetPosition({finger.x - grabbed.x, finger.y - grabbed.y, kHandZ});
    t->SetRotation(rotation);
    t->SetLocalScale(scale);
}

void ToolInHand::FlyBack(float dt) {
    Tool* tool = tool_.Get();
    engine::GameObject* model = tool ? tool->mainModel.Get() : nullptr;
    // With the table model gone there is no place to fly to, so the copy vanishes at once.
    if (!model) {
        PutDown();
        return;
    }
    engine::Transform* t = transform();
    // The start is recorded once per flight. Catching the tool clears returning_, so the next lift
    // starts from the copy's place at that time.
    if (!returning_) {
        returning_ = true;
        returnT_ = 0.0f;
        fromPosition_ = t->position();
    }
    returnT_ += dt;
    const float u = std::clamp(returnT_ / kReturnSeconds, 0.0f, 1.0f);
    // Smoothstep: slow at both ends, with u = 0.25 giving about 0.16 and u = 0.5 giving 0.5.
    const float eased = u * u * (3.0f - 2.0f * u);
    // Read again each frame, so the copy still lands on its model if the table moves during the
    // flight.
    engine::Transform* home = model->transform();
    t->SetPosition(glm::mix(fromPosition_, home->position(), eased));
    // The angle runs to 0, not to the model's own rotation. The flip below is worked out from it
    // again, so a dryer let go at 130 degrees loses its mirroring on passing 90.
    const float degrees = angle_ * (1.0f - eased);
    t->SetRotation(engine::quaternion::Euler(0.0f, 0.0f, degrees));
    const Vector3 homeScale = home->lossyScale();
    const Grip* grip = GripFor(carried_);
    const float flip = grip ? FlipFor(*grip, degrees) : 1.0f;
    const Vector3 scale = glm::mix(handScale_, homeScale, eased);
    t->SetLocalScale({scale.x, scale.y * flip, scale.z});
    if (u >= 1.0f) PutDown();
}

void ToolInHand::PutDown() {
    if (Tool* tool = tool_.Get())
        if (engine::MeshRenderer* model = RendererOf(tool->mainModel)) model->SetEnabled(true);
    renderer_->SetEnabled(false);
    tool_ = nullptr;
    carried_ = kNoTool;
    shown_ = false;
    returning_ = false;
}

// Writes finger only when it returns true. The handler is searched for on each call until found,
// and the const_cast lets this const query keep it.
bool ToolInHand::FingerWorking(Vector3& finger) const {
    if (!handler_) {
        engine::GameObject* g = engine::GameObject::Find("TouchHandler");
        if (!g) return false;
        const_cast<ToolInHand*>(this)->handler_ = g->GetComponent<TouchHandler>();
    }
    const TouchHandler* handler = handler_.Get();
    if (!handler || handler->disableTouch || handler->currentFinger < 0 ||
        handler->receiver != kTouchReceiverCharacter)
        return false;
    const engine::Finger& f = engine::FingerGestures::GetFinger(handler->currentFinger);
    if (!f.isDown) return false;
    finger = FingerUtils::GetWorldPos(f.position);
    return true;
}

Tool* ToolInHand::TableTool(ActiveTool id) {
    // The table's tools are looked up once: a stroke that picks one up allocates nothing.
    for (int pass = 0; pass < 2; ++pass) {
        for (const engine::Ref<Tool>& ref : tableTools_)
            if (Tool* tool = ref.Get(); tool && tool->toolId == id) return tool;
        // A miss in the stored list rebuilds it from the scene and searches once more, so tools
        // added later are found. An id that no tool has costs this scan on each call.
        if (pass == 0) {
            tableTools_.clear();
            for (Tool* tool : engine::FindObjectsOfType<Tool>())
                tableTools_.emplace_back(tool);
        }
    }
    return nullptr;
}

}  // namespace game
