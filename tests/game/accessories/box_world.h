#pragma once
// A small salon for the accessory box: an orthographic main camera, a head with two strands on
// "SetupScene", the head's areas, and a box whose slots hand out test accessories registered
// under "Accessories/". Fingers are injected as the platform would deliver them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/accessories/accessories.h"
#include "game/accessories/accessory.h"
#include "game/salon/character_holder.h"

namespace accessories_test {

struct SlotSpec {
    std::vector<std::string> names;
    engine::Vector3 at;
    float tilt = 0.0f;  // degrees the waiting accessory lies askew
};

struct BoxWorld {
    // Slots: {"bow", "clip", "flower"} askew by -10 degrees on the left, {"hat"} by +10 on the
    // right, unless given.
    explicit BoxWorld(std::vector<SlotSpec> slots = {});

    // The accessory waiting in slot i, or nullptr.
    engine::GameObject* Waiting(int slot) const;
    engine::Vector2 Screen(engine::Vector3 world) const;
    // Where a finger goes to hold an accessory lifted clear of the box at world point `target`.
    engine::Vector2 FingerFor(engine::Vector3 target) const;
    engine::Vector3 StrandPoint(int strand, int point) const;

    void Down(int finger, engine::Vector2 at);
    void Move(int finger, engine::Vector2 to);
    void Up(int finger, engine::Vector2 at);
    // Finger 0 down on slot i's accessory, lifted clear, carried to `target` and let go there.
    void DragFromSlot(int slot, engine::Vector3 target);

    engine::LogCapture log;  // the bare head warns of its missing face parts
    engine::HeadlessHarness harness;
    game::Accessories* box = nullptr;
    game::CharacterHolder* holder = nullptr;
    engine::GameObject* face = nullptr;
    engine::GameObject* hats = nullptr;
};

// The material every test accessory is drawn with.
const std::shared_ptr<engine::Material>& SharedMaterial();
// Registers a test accessory "Accessories/<name>": a 0.3 x 0.2 collider on layer 9, its holder
// with the scale range 0.5..2.
void RegisterTestAccessory(const std::string& name, bool isHat = false, bool isGlasses = false);

}  // namespace accessories_test
