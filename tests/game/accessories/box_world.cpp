/*
 * Builds a small salon around an accessory box and plays a finger in it. The constructor lays out
 * camera, head, areas and prefabs, then fills the box's slots while it is inactive and lets it run
 * for a second. Tests then ask for world points, turn them into screen points and feed these to
 * the finger methods, each of which queues one event and steps the harness. DragFromSlot chains
 * them into a whole drag.
 */
#include "tests/game/accessories/box_world.h"

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "game/accessories/accessory_holder.h"
#include "game/common/shared_game_state.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "tests/game/salon/salon_fixture.h"

namespace accessories_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

const std::shared_ptr<engine::Material>& SharedMaterial() {
    // One material is made on first use and shared, so accessories can be compared by pointer.
    static const auto material = std::make_shared<engine::Material>("TestAccessory");
    return material;
}

void RegisterTestAccessory(const std::string& name, bool isHat, bool isGlasses) {
    // The factory runs later than this call, so it captures the name and flags by value.
    engine::Resources::RegisterPrefab("Accessories/" + name, [=] {
        GameObject* g = GameObject::Create(name);
        g->SetTag("Accessory");
        g->SetLayer(9);
        g->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(0.3f, 0.2f, 0.05f));
        g->AddComponent<engine::MeshRenderer>()->material = SharedMaterial();
        auto* holder = g->AddComponent<game::AccessoryHolder>();
        holder->accessoryName = name;
        holder->isHat = isHat;
        holder->isGlasses = isGlasses;
        return g;
    });
}

// The log and harness members are constructed before this body runs, so the objects below are
// created with both in place.
BoxWorld::BoxWorld(std::vector<SlotSpec> slots) {
    game::SharedGameState::ResetForTests();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 2.6f;

    GameObject::Create("HeadCollider");
    salon_test::Template character = salon_test::MakeTemplate(2, 0, 0);
    holder = GameObject::Create("SetupScene")->AddComponent<game::CharacterHolder>();
    holder->character = character.root;
    // The character must be assigned before its hair is set up; StrandPoint later reads the
    // resulting strands.
    holder->SetupHair();
    face = GameObject::Create("face");
    face->transform()->SetLocalPosition({1.5f, 0.5f, 0.0f});
    GameObject* faceArea = GameObject::Create("FaceCollider");
    faceArea->transform()->SetLocalPosition({1.5f, 0.5f, 0.0f});
    faceArea->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(0.8f, 0.6f, 1.0f));
    hats = GameObject::Create("HatsCollider");
    hats->transform()->SetLocalPosition({-1.5f, 1.5f, 0.0f});
    hats->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(1.0f, 0.5f, 1.0f));

    // These names must match the ones listed in the slots, and are registered before the box goes
    // active.
    for (const char* name : {"bow", "clip", "flower"})
        RegisterTestAccessory(name);
    RegisterTestAccessory("hat", true);
    RegisterTestAccessory("glasses", false, true);
    // The defaults apply only to an empty list; a caller's list replaces them entirely.
    if (slots.empty()) {
        slots = {{{"bow", "clip", "flower"}, {-1.0f, -2.0f, 0.7f}, -10.0f},
                 {{"hat"}, {1.0f, -2.0f, 0.7f}, 10.0f}};
    }
    GameObject* boxObject = GameObject::Create("AccessoryBox");
    // Kept inactive until its groups are filled, so the box does not start with an empty list.
    boxObject->SetActive(false);
    box = boxObject->AddComponent<game::Accessories>();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        GameObject* anchor = GameObject::Create("Slot" + std::to_string(i));
        anchor->transform()->SetLocalPosition(slots[i].at);
        // The tilt is put on the anchor as a turn about z, in degrees.
        anchor->transform()->SetLocalEulerAngles({0.0f, 0.0f, slots[i].tilt});
        auto group = std::make_shared<game::AccessoryGroup>();
        group->accessories = slots[i].names;
        group->spawnObject = anchor;
        box->accessoryGroups.push_back(group);
    }
    boxObject->SetActive(true);
    harness.StepSeconds(1.0f);  // the first accessories have slid into their slots
}

GameObject* BoxWorld::Waiting(int slot) const {
    // The slot must exist, as the index is not checked; an empty slot gives nullptr.
    return box->accessoryGroups[std::size_t(slot)]->currentObject.Get();
}

Vector2 BoxWorld::Screen(Vector3 world) const {
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vector2 BoxWorld::FingerFor(Vector3 target) const {
    // A lifted accessory rides above the finger, so the finger aims lower by the lift converted to
    // world units. Were that quotient 0.5, a target at y = 1 would put the finger at y = 0.5.
    return Screen(target - Vector3(0.0f,
                                   game::Accessories::kLiftTop / game::Accessories::kLiftPerUnit,
                                   0.0f));
}

Vector3 BoxWorld::StrandPoint(int strand, int point) const {
    const game::Hair& h = *holder->hairs[std::size_t(strand)];
    return h.transform()->TransformPoint(
        h.customLineRenderer->m_Points[std::size_t(point)].position);
}

void BoxWorld::Down(int finger, Vector2 at) {
    // Queuing alone changes nothing in the scene; the step that follows lets the game see the
    // event.
    engine::Input::QueueFingerDown(finger, at);
    harness.Step();
}

void BoxWorld::Move(int finger, Vector2 to) {
    engine::Input::QueueFingerMove(finger, to);
    harness.Step();
}

void BoxWorld::Up(int finger, Vector2 at) {
    engine::Input::QueueFingerUp(finger, at);
    harness.Step();
}

void BoxWorld::DragFromSlot(int slot, Vector3 target) {
    // Taken before the finger goes down, while the accessory still waits in its slot; an empty
    // slot must not be passed.
    const Vector2 from = Screen(Waiting(slot)->transform()->position());
    const Vector2 to = FingerFor(target);
    Down(0, from);
    // Twenty equal moves, one step each: i = 5 is a quarter of the way and i = 20 lands on the
    // target.
    for (int i = 1; i <= 20; ++i)
        Move(0, from + (to - from) * (float(i) / 20.0f));
    harness.StepSeconds(0.3f);  // held still a moment: sunk to its depth and upright
    Up(0, to);
}

}  // namespace accessories_test
