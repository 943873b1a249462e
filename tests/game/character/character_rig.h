#pragma once
// A small stand-in customer for the character tests: a root with a clip player, the body parts
// the controller looks for, short clips of known lengths and a voice set, under a main camera at
// z = 10. Parts and clips can be left out to show what a broken asset does.
#include <set>
#include <string>

#include "engine/animation/animation.h"
#include "engine/core/math.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"

namespace game {
class CharacterAnimation;
}

namespace game::testing {

struct RigOptions {
    std::set<std::string> withoutParts;  // body parts not built
    std::set<std::string> withoutClips;  // clips not added
    int idleClips = 3;
};

struct CharacterRig {
    static constexpr float kEnterLength = 1.0f;  // seconds

    explicit CharacterRig(const RigOptions& options = {});

    // Steps until the controller has taken over from "enter".
    void StepUntilEntered();
    // Holds finger 0 at a world point on the plane z = 0 (applied on the next frame).
    void HoldFinger(engine::Vector3 world);
    void MoveFinger(engine::Vector3 world);
    void ReleaseFinger();
    engine::Vector2 Screen(engine::Vector3 world) const;
    engine::Transform* Part(const std::string& name) const;
    bool Playing(const std::string& clip) const { return player->IsPlaying(clip); }

    engine::HeadlessHarness harness;
    engine::GameObject* root = nullptr;
    engine::Animation* player = nullptr;
    game::CharacterAnimation* controller = nullptr;
    engine::Vector2 fingerAt{0.0f};
};

}  // namespace game::testing
