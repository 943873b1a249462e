#include "content/scenes/salon_scene.h"

#include <memory>

#include "content/accessories/accessory_box.h"
#include "content/art/palette.h"
#include "content/art/shape_builder.h"
#include "content/characters/register_characters.h"
#include "content/characters/voices.h"
#include "content/hair/hair_material.h"
#include "content/photobooth/wallpapers.h"
#include "content/scenes/salon_room.h"
#include "content/scenes/salon_way_home.h"
#include "content/scenes/scissors_objects.h"
#include "content/sounds/register_sounds.h"
#include "content/sounds/sound_names.h"
#include "content/tools/curl_steam_particle.h"
#include "content/tools/paint_page.h"
#include "content/tools/tools_table_layout.h"
#include "content/tools/wash_effects.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "game/salon/save_hair.h"
#include "game/salon/tool_sounds.h"
#include "game/salon_setup/setup_scene.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
namespace pal = palette;

// Layout in world units; the camera looks down -z from z = 10 at the origin. The rig sits at the
// character's head centre, so the character hangs at the rig's origin.
constexpr float kViewHalfHeight = 2.6f;            // orthographic: the view is 5.2 units tall
constexpr Vector3 kCharacterAt{0.0f, 0.8f, 0.0f};  // head centre; the body hangs below
constexpr int kToolAreaLayer = 10;

GameObject* Node(const char* name, Transform* parent = nullptr, Vector3 at = Vector3(0.0f)) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    return g;
}

GameObject* Area(const char* name, Transform* parent, Vector3 at, Vector3 size, int layer = 0) {
    GameObject* g = Node(name, parent, at);
    g->SetLayer(layer);
    g->AddComponent<engine::BoxCollider>(Vector3(0.0f), size);
    return g;
}

// One looping source per continuous tool.
struct ToolLoop {
    const char* name;
    const char* clip;
    engine::Ref<engine::AudioSource> game::ToolSounds::*slot;
};
constexpr ToolLoop kToolLoops[] = {
    {"razor", sounds::kShaverMotor, &game::ToolSounds::razor},
    {"blowDry", sounds::kBlowDryer, &game::ToolSounds::blowDry},
    {"shower", sounds::kRunningWater, &game::ToolSounds::shower},
    {"grow", sounds::kGrowTonic, &game::ToolSounds::grow},
    {"spray", sounds::kSpray, &game::ToolSounds::spray},
    {"curl", sounds::kCurlerSteam, &game::ToolSounds::curl},
    {"straighten", sounds::kStraightener, &game::ToolSounds::straighten},
    {"frizz", sounds::kFrizzTool, &game::ToolSounds::frizz},
    {"shampoo", sounds::kShampooLoop, &game::ToolSounds::shampoo},
    {"showerHitsHead", sounds::kWaterOnHead, &game::ToolSounds::showerHitsHead},
};

// The tool sounds.
void BuildSounds() {
    GameObject* sounds = Node("Sounds");
    auto* tools = sounds->AddComponent<game::ToolSounds>();
    for (const ToolLoop& loop : kToolLoops) {
        auto* source = Node(loop.name, sounds->transform())->AddComponent<engine::AudioSource>();
        source->SetClip(engine::Resources::Load<engine::AudioClip>(loop.clip));
        source->SetLoop(true);
        tools->*loop.slot = source;
    }
}

void BuildTable(const std::shared_ptr<engine::Material>& material) {
    AddToolsTable(material);
    AddAccessoryBox();
}

}  // namespace

void BuildSalonScene() {
    auto material = std::make_shared<engine::Material>("Salon");

    GameObject* rig = Node("CameraHolder", nullptr, kCharacterAt);
    GameObject* cameraObject =
        Node("Main Camera", rig->transform(), Vector3(0.0f, 0.0f, 10.0f) - kCharacterAt);
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kViewHalfHeight;
    camera->backgroundColor = engine::Color(pal::kSalonWall);
    camera->cacheBackground = true;  // the room, while it stands still

    // The room frames itself for the screen's shape; the character sits on its stage.
    Transform* stage = AddSalonRoom(rig->transform(), material);
    AddRadioShelf(rig->transform(), material);
    AddSalonWayHome();

    // Where tools act, and the head's areas for accessories; the head itself lets touch rays
    // through (the dispatcher moves it to the ignore-ray-cast layer).
    Transform* r = stage;
    const Vector3 c{0.0f};
    Area("UseToolCollider", rig->transform(), c + Vector3(0.0f, 0.1f, -0.5f), {3.6f, 3.5f, 0.1f},
         kToolAreaLayer);
    Area("HeadCollider", r, c, {1.35f, 1.35f, 0.4f});
    Area("FaceCollider", r, c + Vector3(0.0f, -0.15f, 0.0f), {0.9f, 0.7f, 1.0f});
    Area("HatsCollider", r, c + Vector3(0.0f, 0.7f, 0.0f), {1.5f, 0.55f, 1.0f});
    // The neck area reaches from under the collar up over the chin: a necklace let go anywhere
    // there goes round the neck.
    Area("NeckCollider", r, c + Vector3(0.0f, -0.72f, 0.0f), {0.8f, 0.66f, 1.0f});

    BuildSounds();
    Node("BubbleParticlesHolder");
    Node("Debug")->SetActive(game::SaveHair::developerSwitch);  // on only for the save tool
    BuildTable(material);
    AddScissorsObjects();
    AddCurlSteamParticle();
    AddSprayColorParticle();
    AddBlowdryParticles();

    // The character hangs on the stage under the rig, so it rides along with the camera.
    auto* setup = Node("SetupScene")->AddComponent<game::SetupScene>();
    setup->cameraHolder = stage->gameObject();
}

void RegisterSalonScene() {
    RegisterCharacters();
    RegisterSounds();
    RegisterCharacterVoices();
    HairMaterial::Register();
    RegisterWashEffects();
    RegisterSalonWayHome();
    RegisterWallpapers();
    engine::SceneManager::Register(kSalonSceneName, [] { BuildSalonScene(); });
}

void PrefetchSalonScene() {
    // The booth opens on its first wallpaper; decoding it is the longest load of the frame.
    engine::Resources::Prefetch<engine::Texture2D>(WallpaperPath(1));
    engine::Resources::Prefetch<engine::Texture2D>(kHomeIconPath);
    for (const ToolLoop& loop : kToolLoops)
        engine::Resources::Prefetch<engine::AudioClip>(loop.clip);
}

}  // namespace content
