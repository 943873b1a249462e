/*
 * Assembles a test character with named parts, short clips, sounds and a camera, and offers a
 * finger to poke it with. The options can leave out parts or clips, so tests can see how the
 * controller copes without them. The constructor puts shared state and resources in place first,
 * then the parts and clips, and the controller last. Finger calls merely queue input, so a test
 * has to step the harness afterwards for them to be seen.
 */
#include "tests/game/character/character_rig.h"

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/transform.h"
#include "game/character/character_animation.h"
#include "game/character/character_sounds.h"
#include "game/common/shared_game_state.h"
#include "tests/game/common/sound_test_clips.h"

namespace game::testing {

namespace {

using engine::AnimationClip;
using engine::Property;
using engine::WrapMode;

struct ClipSpec {
    const char* name;
    float length;
    WrapMode wrap;
};

// Wrap modes follow the role: the "_start" clips play once, and the clips they lead into loop.
constexpr ClipSpec kClips[] = {
    {"enter", CharacterRig::kEnterLength, WrapMode::Once},
    {"blink", 0.3f, WrapMode::Once},
    {"reaction1", 1.0f, WrapMode::Once},
    {"blowdry", 1.0f, WrapMode::Loop},
    {"razor_start", 0.5f, WrapMode::Once},
    {"razor", 1.0f, WrapMode::Loop},
    {"face_spray_start", 0.5f, WrapMode::Once},
    {"face_spray", 1.0f, WrapMode::Loop},
    {"shower_start", 0.5f, WrapMode::Once},
    {"shower", 1.0f, WrapMode::Loop},
    {"style_start", 0.5f, WrapMode::Once},
    {"style", 1.0f, WrapMode::Loop},
    {"photo_faces", 2.0f, WrapMode::Once},
};

engine::Transform* MakePart(const RigOptions& o, const char* name, engine::Transform* parent,
                            engine::Vector3 at) {
    // A part left out hands back its parent, so its children hang one level higher. Without "face"
    // the left eyeball sits under "head" at y = 0.1, rather than at -0.1 + 0.1 = 0.
    if (o.withoutParts.count(name)) return parent;
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go->transform();
}

// Each clip nods the neck a little, so it has a curve to play without touching the parts the
// offsets move.
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, float length, WrapMode wrap) {
    auto clip = std::make_shared<AnimationClip>(name, wrap);
    // The curve runs from 0 to 1 over the clip's full length, so a 2-second clip is at 0.5 after
    // one second.
    clip->Curve("neck", Property::LocalRotationZ, {{0.0f, 0.0f}, {length, 1.0f}});
    clip->SetLength(length);
    return clip;
}

}  // namespace

CharacterRig::CharacterRig(const RigOptions& o) {
    // The reset comes first, as it would otherwise undo the character name set next.
    SharedGameState::ResetForTests();
    SharedGameState::Instance().currentCharacterName = "Tester";
    for (const char* sound : {"hello", "pip", "giggle", "eek"})
        RegisterTestClip(std::string("Sounds/character_sounds/tester_") + sound, 1.5f);
    engine::Resources::RegisterPrefab("Characters/Tester_Sounds", [] {
        auto* go = engine::GameObject::Create("Tester_Sounds");
        auto* sounds = go->AddComponent<CharacterSounds>();
        // The middle column names the sounds registered above, without their folder; a name that
        // differs would find no clip.
        sounds->soundInformation = {{"enter", "tester_hello", 0.4f},
                                    {"blink", "tester_pip", 0.0f},
                                    {"reaction1", "tester_giggle", 0.1f},
                                    {"razor_start", "tester_eek", 0.0f}};
        return go;
    });

    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    cam->AddComponent<engine::Camera>();

    root = engine::GameObject::Create("Character");
    engine::Transform* r = root->transform();
    MakePart(o, "neck", r, {0.0f, -0.6f, 0.0f});
    engine::Transform* head = MakePart(o, "head", r, {0.0f, 0.0f, 0.0f});
    engine::Transform* face = MakePart(o, "face", head, {0.0f, -0.1f, 0.05f});
    for (const char* side : {"l", "r"}) {
        // The sides mirror each other about x = 0, with "l" on the negative side.
        const float x = side[0] == 'l' ? -0.2f : 0.2f;
        const std::string s(side);
        MakePart(o, (s + "_eyeball").c_str(), face, {x, 0.1f, 0.02f});
        MakePart(o, (s + "_eyebrow").c_str(), face, {x, 0.3f, 0.02f});
        MakePart(o, (s + "_over_eye").c_str(), face, {x, 0.15f, 0.03f});
        MakePart(o, (s + "_under_eye").c_str(), face, {x, 0.05f, 0.03f});
    }

    player = root->AddComponent<engine::Animation>();
    for (const ClipSpec& c : kClips)
        if (!o.withoutClips.count(c.name)) player->AddClip(MakeClip(c.name, c.length, c.wrap));
    for (int i = 1; i <= o.idleClips; ++i) {
        const std::string name = "idle" + std::to_string(i);
        // Left-out idle clips leave a gap rather than being renumbered: three idles without
        // "idle2" give "idle1" and "idle3". An idleClips of zero adds none.
        if (!o.withoutClips.count(name)) player->AddClip(MakeClip(name, 2.0f, WrapMode::Loop));
    }
    player->defaultClip = "enter";
    // Added last, when the parts, clips and default clip it works with are already there.
    controller = root->AddComponent<CharacterAnimation>();
}

void CharacterRig::StepUntilEntered() {
    // Gives up after 600 steps without reporting it, so a test that depends on the entrance having
    // ended should check canAnimate itself.
    for (int i = 0; i < 600 && !controller->canAnimate; ++i)
        harness.Step(1);
}

engine::Vector2 CharacterRig::Screen(engine::Vector3 world) const {
    // Goes through the main camera, which the constructor tagged; the depth is dropped.
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

void CharacterRig::HoldFinger(engine::Vector3 world) {
    // The position is remembered so that ReleaseFinger can lift the finger where it last was.
    fingerAt = Screen(world);
    engine::Input::QueueFingerDown(0, fingerAt);
}

void CharacterRig::MoveFinger(engine::Vector3 world) {
    fingerAt = Screen(world);
    // Expects a finger already held down by HoldFinger, as both use finger 0.
    engine::Input::QueueFingerMove(0, fingerAt);
}

void CharacterRig::ReleaseFinger() {
    engine::Input::QueueFingerUp(0, fingerAt);
}

engine::Transform* CharacterRig::Part(const std::string& name) const {
    // Looks the part up by name at each call; a part left out through the options gives nullptr,
    // so callers must be ready for it.
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->transform() : nullptr;
}

}  // namespace game::testing
