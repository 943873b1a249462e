/*
 * Builds a whole start scene from code, with no stored assets. Registering only stores a builder
 * under the scene's name; when that runs, it makes the camera, the street and shop front, the play
 * button and the cover, in that order. Each picture is gathered as coloured shapes in a
 * ShapeBuilder, which Draw turns into one mesh object. Depth comes from z: the camera stands at z
 * = 10, so larger values lie nearer and cover smaller ones.
 */
#include "tests/support/plain_start_screen.h"

#include <memory>

#include "content/art/palette.h"
#include "content/art/shape_builder.h"
#include "content/scenes/button_clips.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/box_collider.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/scenes/fade_in_start_scene.h"
#include "game/scenes/load_scene_button.h"
#include "game/scenes/services_overlay_host.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace pal = palette;

// Half the visible height in world units, so y runs from -2.6 to 2.6 and x to 2.6 times the
// aspect, about 4.6 at 16:9. The street's 12 units reach x = 6, enough for aspects up to about
// 2.3.
constexpr float kViewHalfHeight = 2.6f;

// Stands in for the portrait renderer: nothing to render, so the cover may lift; and the
// master volume follows the player's sound switch, as the real start screen sets it.
class NoPortraits : public engine::Component {
protected:
    void Start() override {
        // With nothing stored the default 1 gives full volume. The setting is read once, so a
        // later change does not reach the listener from here.
        engine::AudioListener::SetVolume(engine::Prefs::GetInt("sound_enabled", 1) ? 1.0f : 0.0f);
    }
    void Update() override {
        // The cover is looked up on this same object, so both components must sit together.
        if (auto* cover = GetComponent<game::FadeInStartScene>()) cover->keepFlash = false;
        // One update is enough; disabling itself ends the polling.
        SetEnabled(false);
    }
};

// Shapes drawn with the default position use scene coordinates directly; those meant to move or
// scale are drawn around their own origin and placed by the transform.
GameObject* Draw(const char* name, ShapeBuilder& shape,
                 const std::shared_ptr<engine::Material>& material, Vector3 at = Vector3(0.0f)) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetLocalPosition(at);
    g->AddComponent<engine::MeshFilter>()->mesh = shape.Finish(name);
    g->AddComponent<engine::MeshRenderer>()->material = material;
    return g;
}

void BuildStreet(const std::shared_ptr<engine::Material>& material) {
    ShapeBuilder street;
    // Pavement and road along the bottom, a kerb between them.
    street.RoundedRect({0.0f, -1.75f}, {12.0f, 0.5f}, 0.0f, pal::Lighten(pal::kGrey, 0.3f), -4.0f);
    street.RoundedRect({0.0f, -2.3f}, {12.0f, 0.7f}, 0.0f, pal::Darken(pal::kGrey, 0.15f), -4.0f);
    street.RoundedRect({0.0f, -1.5f}, {12.0f, 0.06f}, 0.03f, pal::Darken(pal::kGrey, 0.3f), -3.95f);
    // Lane dashes 0.5 long every 1.1 units, centred on x = 0: i = 1 runs from 0.85 to 1.35.
    for (int i = -5; i <= 5; ++i)
        street.Capsule({float(i) * 1.1f - 0.25f, -2.3f}, {float(i) * 1.1f + 0.25f, -2.3f}, 0.04f,
                       pal::kWhite, -3.9f);
    // Two soft clouds in the sky.
    for (Vector2 c : {Vector2(-3.2f, 2.0f), Vector2(3.4f, 1.7f)}) {
        street.Ellipse(c, {0.55f, 0.22f}, pal::kWhite, -4.5f);
        street.Ellipse(c + Vector2(0.3f, 0.12f), {0.35f, 0.22f}, pal::kWhite, -4.5f);
    }
    Draw("Street", street, material);

    ShapeBuilder shop;
    const Rim wallRim{0.05f, pal::kWallTrim};
    shop.RimmedRoundedRect({0.0f, 0.05f}, {5.2f, 3.0f}, 0.2f,
                           Fill(pal::kSalonWall, pal::Darken(pal::kSalonWall, 0.06f)), wallRim,
                           -3.5f);
    // The striped awning over the window.
    for (int i = 0; i < 8; ++i) {
        // Eight stripes 0.7 apart, centred from -2.45 to 2.45, so they meet edge to edge and
        // overhang the 5.2 wide wall by 0.2 on each side. The circles' radius is half a stripe,
        // which makes the scalloped hem.
        const float x = -2.45f + 0.7f * float(i);
        shop.RoundedRect({x, 1.45f}, {0.7f, 0.5f}, 0.08f, i % 2 ? pal::kWhite : pal::kAccentPink,
                         -3.3f);
        shop.Circle({x, 1.2f}, 0.35f, i % 2 ? pal::kWhite : pal::kAccentPink, -3.3f);
    }
    // Window with a golden frame, and the door.
    shop.RimmedRoundedRect({-0.9f, 0.0f}, {2.6f, 1.5f}, 0.25f,
                           Fill(pal::Lighten(pal::kTableRim, 0.5f), pal::kTableRim),
                           Rim{0.08f, pal::kMirrorFrame}, -3.2f);
    shop.Capsule({-1.7f, 0.45f}, {-1.35f, 0.7f}, 0.05f, pal::WithAlpha(pal::kWhite, 200), -3.1f);
    shop.RimmedRoundedRect({1.55f, -0.45f}, {0.9f, 1.9f}, 0.35f, pal::kAccentBlue,
                           Rim{0.05f, pal::Darken(pal::kAccentBlue, 0.25f)}, -3.2f);
    shop.Circle({1.82f, -0.45f}, 0.06f, pal::kMirrorFrame, -3.1f);
    Draw("ShopFront", shop, material);
}

void BuildPlayButton(const std::shared_ptr<engine::Material>& material) {
    ShapeBuilder shape;
    const float r = 0.75f;
    shape.RimmedEllipse({0.0f, 0.0f}, {r, r},
                        Fill(pal::Lighten(pal::kAccentGreen, 0.15f), pal::kAccentGreen),
                        Rim{0.08f, pal::Darken(pal::kAccentGreen, 0.3f)}, 0.0f);
    shape.Ellipse({-0.4f, 0.42f}, {0.14f, 0.07f}, pal::WithAlpha(pal::kWhite, 130), 0.02f);
    // The tip reaches further right than the back edge reaches left, which puts the triangle's
    // centroid at nearly x = 0: (-0.22 + 0.42 - 0.22) / 3.
    const Vector2 play[] = {{-0.22f, -0.38f}, {0.42f, 0.0f}, {-0.22f, 0.38f}};
    shape.RimmedPolygon(play, pal::kWhite, Rim{0.06f, pal::kWhite}, 0.05f);
    // The holder breathes gently to invite a tap; the button inside presses and pops.
    GameObject* holder = GameObject::Create("PlayButtonHolder");
    holder->transform()->SetLocalPosition({0.0f, -1.35f, 1.0f});
    auto* breathe = holder->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>("Breathe", engine::WrapMode::Loop);
    // First and last keys are equal, so the loop restarts without a jump.
    clip->Scale("", {{0.0f, {1, 1, 1}}, {0.8f, {1.05f, 1.05f, 1}}, {1.6f, {1, 1, 1}}});
    breathe->AddClip(clip);
    breathe->defaultClip = "Breathe";
    GameObject* button = Draw("PlayButton", shape, material, Vector3(0.0f));
    button->transform()->SetParent(holder->transform(), false);
    // The box encloses the disc, 1.5 units a side, so taps just outside the round edge near its
    // corners count too.
    button->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(2.0f * r, 2.0f * r, 0.3f));
    AddButtonClips(button);
    button->AddComponent<game::LoadSceneButton>()->sceneToLoad = "Salon";

    // A soft shadow on the pavement under it.
    ShapeBuilder shadow;
    shadow.Ellipse({0.0f, 0.0f}, {0.7f, 0.12f}, pal::kShadow, 0.0f);
    // Kept outside the holder, so the shadow stays still while the button breathes.
    Draw("PlayButtonShadow", shadow, material, {0.0f, -2.2f, 0.5f});
}

}  // namespace

void BuildPlainStartScreen() {
    // All four meshes share this material; their colours come with the shapes.
    auto material = std::make_shared<engine::Material>("StartScreen");
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kViewHalfHeight;
    // The clear colour is the sky; no mesh draws one.
    camera->backgroundColor = engine::Color(pal::Lighten(pal::kAccentBlue, 0.45f));

    BuildStreet(material);
    BuildPlayButton(material);

    GameObject* cover = GameObject::Create("PortraitRenderer");
    cover->AddComponent<game::FadeInStartScene>();
    cover->AddComponent<NoPortraits>();
    // The grown-ups' entries, in the top corners, once the cover has cleared.
    GameObject::Create("ServicesOverlayHost")->AddComponent<game::ServicesOverlayHost>();
}

void RegisterPlainStartScreen() {
    engine::SceneManager::Register(kStartScreenName, [] { BuildPlainStartScreen(); });
}

}  // namespace content
